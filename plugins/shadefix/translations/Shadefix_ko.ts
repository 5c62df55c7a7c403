<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Plugin::Shadefix::CShadefixPlugin</name>
    <message>
        <source>Vignetting Correction</source>
        <translation>비네팅 보정</translation>
    </message>
</context>
<context>
    <name>Plugin::Shadefix::Internal::CShadefix</name>
    <message>
        <source>Vignetting correction could not restore %1: %2</source>
        <translation>비네팅 보정에서 %1을(를) 복원하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Vignetting correction failed to determine parameters: %1</source>
        <translation>비네팅 보정에서 매개변수를 결정하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Vignetting correction failed to upload the correction data to the camera.</source>
        <translation>비네팅 보정에서 보정 데이터를 카메라에 업로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Vignetting correction has completed successfully with an error value of %1.</source>
        <translation>비네팅 보정이 완료되었습니다. 오차 값은 %1입니다.</translation>
    </message>
    <message>
        <source>Vignetting correction: Failed to activate vignetting correction.</source>
        <translation>비네팅 보정: 비네팅 보정을 활성화하지 못했습니다.</translation>
    </message>
</context>
</TS>
