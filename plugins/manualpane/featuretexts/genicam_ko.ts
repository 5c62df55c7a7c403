<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>GenICam</name>
    <message>
        <source>ZeltoNodeName</source>
        <translation>노드 이름</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>인터페이스 유형</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>C++ 열거형</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>C++ 샘플 코드</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>가능한 값</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>기호 이름</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>C++ 열거값</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>장치가 제공하는 이미지의 너비(픽셀)입니다.</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>선택한 게인을 절대값으로 조정합니다.</translation>
    </message>
</context>
</TS>
