<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Plugin::Nodetree::CNodetreeWidget</name>
    <message>
        <source>&lt;i&gt;Select any open camera in the Devices pane to display its features.&lt;/i&gt;</source>
        <translation>&lt;i&gt;기능을 표시하려면 장치 창에서 열려 있는 카메라를 선택하십시오.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copy Camera Features</source>
        <translation>카메라 기능 복사</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodetree::CNodetreeWidgetFactory</name>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
</context>
</TS>
