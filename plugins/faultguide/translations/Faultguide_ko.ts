<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Plugin::Faultguide::Internal::CProblemLog</name>
    <message>
        <source>Camera problems could not be listed: %1</source>
        <translation>카메라 문제를 나열할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Problem resolved: %1.</source>
        <translation>문제가 해결되었습니다: %1.</translation>
    </message>
    <message>
        <source>Problem: %1. %2</source>
        <translation>문제: %1. %2</translation>
    </message>
    <message>
        <source>Solved by the command &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 명령으로 해결할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultguide::Internal::FaultguideService</name>
    <message>
        <source>A problem with the ID &quot;%1&quot; has already been announced.</source>
        <translation>ID &quot;%1&quot;인 문제는 이미 등록되었습니다.</translation>
    </message>
    <message>
        <source>Cannot add a problem with the ID &quot;%1&quot; because it has not been announced yet.</source>
        <translation>ID &quot;%1&quot;인 문제는 아직 등록되지 않아 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>No solution passed.</source>
        <translation>해결책이 전달되지 않았습니다.</translation>
    </message>
    <message>
        <source>The passed solution has no IDs.</source>
        <translation>전달된 해결책에 ID가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultguide::Problem</name>
    <message>
        <source>Cannot cast property with the name &quot;%1&quot; to the desired type. </source>
        <translation>이름이 &quot;%1&quot;인 속성을 원하는 형식으로 변환할 수 없습니다. </translation>
    </message>
    <message>
        <source>No property with the name &quot;%1&quot; was found in this problem instance.</source>
        <translation>이 문제 인스턴스에서 이름이 &quot;%1&quot;인 속성을 찾을 수 없습니다.</translation>
    </message>
</context>
</TS>
