<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ActionCommandWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Settings you make here will be remembered between sessions. If you change cameras, you may have to reapply the settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;여기서 지정한 설정은 세션 간에 유지됩니다. 카메라를 바꾸면 설정을 다시 적용해야 할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Action Command Parameters</source>
        <translation>액션 명령 매개변수</translation>
    </message>
    <message>
        <source>Action Commands</source>
        <translation>액션 명령</translation>
    </message>
    <message>
        <source>Auto-Configure</source>
        <translation>자동 구성</translation>
    </message>
    <message>
        <source>Auto-Configure starts continuous image acquisition</source>
        <translation>자동 구성은 연속 이미지 획득을 시작합니다</translation>
    </message>
    <message>
        <source>Broadcast Address</source>
        <translation>브로드캐스트 주소</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Determine broadcast address and auto-configure cameras.</source>
        <translation>브로드캐스트 주소를 결정하고 카메라를 자동 구성합니다.</translation>
    </message>
    <message>
        <source>Device Key</source>
        <translation>장치 키</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Group Key</source>
        <translation>그룹 키</translation>
    </message>
    <message>
        <source>Group Mask</source>
        <translation>그룹 마스크</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Scheduled Action Commands</source>
        <translation>예약 액션 명령</translation>
    </message>
    <message>
        <source>Send Action Command</source>
        <translation>액션 명령 보내기</translation>
    </message>
    <message>
        <source>Send action command to all cameras in the list.</source>
        <translation>목록의 모든 카메라에 액션 명령을 보냅니다.</translation>
    </message>
    <message>
        <source>Using the broadcast address 255.255.255.255 includes all cameras that are connected to your network cards</source>
        <translation>브로드캐스트 주소 255.255.255.255를 사용하면 네트워크 카드에 연결된 모든 카메라가 포함됩니다</translation>
    </message>
</context>
<context>
    <name>Plugin::Signalcast::ActionCommandWidget</name>
    <message>
        <source>%1 of %2 cameras has executed the action command.</source>
        <translation>카메라 %2대 중 %1대가 액션 명령을 실행했습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 cameras has executed the scheduled action command.</source>
        <translation>카메라 %2대 중 %1대가 예약 액션 명령을 실행했습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 cameras have executed the action command.</source>
        <translation>카메라 %2대 중 %1대가 액션 명령을 실행했습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 cameras have executed the scheduled action command.</source>
        <translation>카메라 %2대 중 %1대가 예약 액션 명령을 실행했습니다.</translation>
    </message>
    <message>
        <source>A scheduled action command has been sent.</source>
        <translation>예약 액션 명령을 보냈습니다.</translation>
    </message>
    <message>
        <source>Action Command</source>
        <translation>액션 명령</translation>
    </message>
    <message>
        <source>An action command has been sent.</source>
        <translation>액션 명령을 보냈습니다.</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Device Key</source>
        <translation>장치 키</translation>
    </message>
    <message>
        <source>Error sending a scheduled action command.</source>
        <translation>예약 액션 명령을 보내는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Error sending a scheduled action command: %1</source>
        <translation>예약 액션 명령을 보내는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>Error sending an action command.</source>
        <translation>액션 명령을 보내는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Error sending an action command: %1</source>
        <translation>액션 명령을 보내는 중 오류가 발생했습니다: %1</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>도움말 보기</translation>
    </message>
    <message>
        <source>Group Key</source>
        <translation>그룹 키</translation>
    </message>
    <message>
        <source>Group Mask</source>
        <translation>그룹 마스크</translation>
    </message>
    <message>
        <source>Microsecond(s)</source>
        <translation>마이크로초</translation>
    </message>
    <message>
        <source>Millisecond(s)</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Nanosecond(s)</source>
        <translation>나노초</translation>
    </message>
    <message>
        <source>No open cameras that support the &lt;b&gt;Action Command&lt;/b&gt; feature have been detected. Open cameras to populate the table.</source>
        <translation>&lt;b&gt;액션 명령&lt;/b&gt; 기능을 지원하는 열린 카메라가 없습니다. 표를 채우려면 카메라를 여십시오.</translation>
    </message>
    <message>
        <source>Scheduled AC</source>
        <translation>예약 AC</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>초</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a 32-bit number (decimal, 0x hexadecimal or 0 octal).</source>
        <translation>%1 &quot;%2&quot;은(는) 32비트 숫자(10진수, 0x 16진수 또는 0 8진수)가 아닙니다.</translation>
    </message>
    <message>
        <source>The broadcast address &quot;%1&quot; is not an IPv4 address.</source>
        <translation>브로드캐스트 주소 &quot;%1&quot;은(는) IPv4 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The camera is not synchronized to a master clock and therefore has no time reference.</source>
        <translation>카메라가 마스터 클록에 동기화되지 않아 시간 기준이 없습니다.</translation>
    </message>
    <message>
        <source>The cameras are not synchronized to a master clock and therefore has no time reference.</source>
        <translation>카메라가 마스터 클록에 동기화되지 않아 시간 기준이 없습니다.</translation>
    </message>
    <message>
        <source>The delay &quot;%1&quot; is not a whole number.</source>
        <translation>지연 &quot;%1&quot;은(는) 정수가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Signalcast::Internal::CDockWidgetFactory</name>
    <message>
        <source>Action Commands</source>
        <translation>액션 명령</translation>
    </message>
</context>
</TS>
