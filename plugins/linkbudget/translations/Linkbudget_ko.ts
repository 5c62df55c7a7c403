<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BandwidthDialog</name>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>통계 재설정(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start Analysis</source>
        <translation>분석 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Bandwidth Manager</source>
        <translation>대역폭 관리자</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>분</translation>
    </message>
    <message>
        <source>S&amp;top Analysis</source>
        <translation>분석 중지(&amp;T)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Stop analysis &amp;after</source>
        <translation>다음 시간 후 분석 중지(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthCameraConfigureDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Features %1</source>
        <translation>기능 %1</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthDialog</name>
    <message>
        <source>&lt;b&gt;Device Link Throughput Limit&lt;/b&gt;</source>
        <translation>&lt;b&gt;장치 링크 처리량 제한&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frame Transmission Delay&lt;/b&gt;</source>
        <translation>&lt;b&gt;프레임 전송 지연&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inter-Packet Delay&lt;/b&gt;</source>
        <translation>&lt;b&gt;패킷 간 지연&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Packet Size&lt;/b&gt;</source>
        <translation>&lt;b&gt;패킷 크기&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Currently, there are too many cameras connected to your network adapter. The Bandwidth Manager can't optimize the performance under these conditions. Try disconnecting one or more cameras to resolve this.</source>
        <translation>&lt;br&gt;현재 네트워크 어댑터에 연결된 카메라가 너무 많습니다. 이 상태에서는 대역폭 관리자가 성능을 최적화할 수 없습니다. 카메라를 한 대 이상 분리해 보십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting could not be checked: the camera did not complete the probe. The message log tells why.</source>
        <translation>&lt;br&gt;&lt;b&gt;패킷 크기&lt;/b&gt; 설정을 확인할 수 없습니다: 카메라가 프로브를 완료하지 않았습니다. 이유는 메시지 로그에 있습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting could not be optimized. A default value of 1500 has been set.</source>
        <translation>&lt;br&gt;&lt;b&gt;패킷 크기&lt;/b&gt; 설정을 최적화할 수 없어 기본값 1500을 설정했습니다.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting has not been checked because the camera is grabbing images. Stop the analysis and the camera's image acquisition, then click &lt;b&gt;Optimize&lt;/b&gt; again.</source>
        <translation>&lt;br&gt;카메라가 이미지를 취득 중이므로 &lt;b&gt;패킷 크기&lt;/b&gt; 설정은 확인하지 않았습니다. 분석과 카메라의 이미지 취득을 중지한 다음 &lt;b&gt;최적화&lt;/b&gt;를 다시 클릭하십시오.</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting is at the largest value the network carries. If you want to increase performance further, enable jumbo frames on your network adapter.</source>
        <translation>&lt;br&gt;&lt;b&gt;패킷 크기&lt;/b&gt; 설정이 네트워크가 전달할 수 있는 최댓값입니다. 성능을 더 높이려면 네트워크 어댑터에서 점보 프레임을 활성화하십시오.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zelto has detected one or more GigE camera(s). The transport layer settings &lt;strong&gt;Inter-Packet Delay&lt;/strong&gt; and &lt;strong&gt;Packet Size&lt;/strong&gt; can have an impact on the performance of your GigE camera(s).&lt;/p&gt;&lt;p&gt;To automatically optimize these settings for all cameras in your environment, click the &lt;strong&gt;Optimize GigE Bandwidth&lt;/strong&gt; button in this dialog. This ensures optimum performance of your GigE cameras.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zelto가 하나 이상의 GigE 카메라를 감지했습니다. 전송 계층 설정인 &lt;strong&gt;패킷 간 지연&lt;/strong&gt;과 &lt;strong&gt;패킷 크기&lt;/strong&gt;는 GigE 카메라의 성능에 영향을 줄 수 있습니다.&lt;/p&gt;&lt;p&gt;환경의 모든 카메라에 대해 이 설정을 자동으로 최적화하려면 이 대화 상자에서 &lt;strong&gt;GigE 대역폭 최적화&lt;/strong&gt; 버튼을 클릭하십시오. 이렇게 하면 GigE 카메라가 최적의 성능을 냅니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>All GigE cameras are being optimized.</source>
        <translation>모든 GigE 카메라를 최적화하는 중입니다.</translation>
    </message>
    <message>
        <source>Analyzing bandwidth.&lt;br/&gt;You can limit the amount of bandwidth used by a camera using the controls in the &lt;b&gt;Bandwidth (MB/s)&lt;/b&gt; column.&lt;br/&gt;Click &lt;b&gt;Stop Analysis&lt;/b&gt; to stop the analysis.</source>
        <translation>대역폭을 분석하는 중입니다.&lt;br/&gt;&lt;b&gt;대역폭(MB/s)&lt;/b&gt; 열의 컨트롤로 카메라가 사용하는 대역폭을 제한할 수 있습니다.&lt;br/&gt;분석을 중지하려면 &lt;b&gt;분석 중지&lt;/b&gt;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>Bandwidth Manager</source>
        <translation>대역폭 관리자</translation>
    </message>
    <message>
        <source>Bandwidth analysis has been started.</source>
        <translation>대역폭 분석을 시작했습니다.</translation>
    </message>
    <message>
        <source>Connection lost &quot;%1&quot;</source>
        <translation>연결 끊김 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Hardware trigger enabled on %1!</source>
        <translation>%1에서 하드웨어 트리거가 활성화되어 있습니다!</translation>
    </message>
    <message>
        <source>No camera connected!&lt;br/&gt;Connect at least one USB camera to the computer. After the camera has been detected by the Zeltoscope, you are ready to use the Bandwidth Manager.</source>
        <translation>연결된 카메라가 없습니다!&lt;br/&gt;USB 카메라를 한 대 이상 컴퓨터에 연결하십시오. Zeltoscope가 카메라를 감지하면 대역폭 관리자를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>No changes have been made.</source>
        <translation>변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Optimize GigE Bandwidth</source>
        <translation>GigE 대역폭 최적화</translation>
    </message>
    <message>
        <source>Selected GigE cameras are being optimized.</source>
        <translation>선택한 GigE 카메라를 최적화하는 중입니다.</translation>
    </message>
    <message>
        <source>Settings have been checked and are ok. No changes have been made.</source>
        <translation>설정을 확인했으며 문제가 없습니다. 변경한 내용은 없습니다.</translation>
    </message>
    <message>
        <source>Software trigger enabled on %1!</source>
        <translation>%1에서 소프트웨어 트리거가 활성화되어 있습니다!</translation>
    </message>
    <message>
        <source>Stop Bandwidth analysis.</source>
        <translation>대역폭 분석을 중지합니다.</translation>
    </message>
    <message>
        <source>The %1 and %2 settings have been optimized.</source>
        <translation>%1 및 %2 설정이 최적화되었습니다.</translation>
    </message>
    <message>
        <source>The %1 setting has been optimized.</source>
        <translation>%1 설정이 최적화되었습니다.</translation>
    </message>
    <message>
        <source>The %1, %2 and %3 settings have been optimized.</source>
        <translation>%1, %2 및 %3 설정이 최적화되었습니다.</translation>
    </message>
    <message>
        <source>The %1, %2, %3 and %4 settings have been optimized.</source>
        <translation>%1, %2, %3 및 %4 설정이 최적화되었습니다.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Bandwidth (MB/s)&lt;/b&gt; value of GigE cameras shows the approximate bandwidth that is available for the individual network adapter. It is influenced by the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; and &lt;b&gt;Packet Size&lt;/b&gt; settings in the &lt;b&gt;Transport Layer&lt;/b&gt; category.&lt;br/&gt;If you enable jumbo frames on your network adapter and increase the packet size of your camera you can increase the overall performance of your system.&lt;br/&gt;&lt;br/&gt;The &lt;b&gt;Bandwidth (MB/s)&lt;/b&gt; value of USB cameras corresponds to the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; value in the &lt;b&gt;Device Control&lt;/b&gt; category.&lt;br/&gt;&lt;br/&gt;Select the cameras whose bandwidth you want to analyze.&lt;br/&gt;Click &lt;b&gt;Start Analysis&lt;/b&gt; to start the analysis.&lt;br/&gt;&lt;br/&gt;Tip: If you want to preserve the current camera settings, save them to a user set.&lt;br/&gt;</source>
        <translation>GigE 카메라의 &lt;b&gt;대역폭(MB/s)&lt;/b&gt; 값은 개별 네트워크 어댑터에서 사용할 수 있는 대략적인 대역폭을 나타냅니다. 이 값은 &lt;b&gt;전송 계층&lt;/b&gt; 범주의 &lt;b&gt;패킷 간 지연&lt;/b&gt; 및 &lt;b&gt;패킷 크기&lt;/b&gt; 설정의 영향을 받습니다.&lt;br/&gt;네트워크 어댑터에서 점보 프레임을 활성화하고 카메라의 패킷 크기를 늘리면 시스템 전체 성능을 높일 수 있습니다.&lt;br/&gt;&lt;br/&gt;USB 카메라의 &lt;b&gt;대역폭(MB/s)&lt;/b&gt; 값은 &lt;b&gt;장치 제어&lt;/b&gt; 범주의 &lt;b&gt;장치 링크 처리량 제한&lt;/b&gt; 값에 해당합니다.&lt;br/&gt;&lt;br/&gt;대역폭을 분석할 카메라를 선택하십시오.&lt;br/&gt;분석을 시작하려면 &lt;b&gt;분석 시작&lt;/b&gt;을 클릭하십시오.&lt;br/&gt;&lt;br/&gt;팁: 현재 카메라 설정을 유지하려면 사용자 세트에 저장하십시오.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>The camera has left the list; its figures are no longer measured.</source>
        <translation>카메라가 목록에서 빠졌습니다. 해당 수치는 더 이상 측정되지 않습니다.</translation>
    </message>
    <message>
        <source>The cameras have left the list; their figures are no longer measured.</source>
        <translation>카메라들이 목록에서 빠졌습니다. 해당 수치는 더 이상 측정되지 않습니다.</translation>
    </message>
    <message>
        <source>The current value for &lt;b&gt;%1&lt;/b&gt; is: &lt;b&gt;%2&lt;/b&gt; (%3)&lt;br/&gt;Tip: If you want to preserve the current camera settings, save them to a user set.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;의 현재 값: &lt;b&gt;%2&lt;/b&gt; (%3)&lt;br/&gt;팁: 현재 카메라 설정을 유지하려면 사용자 세트에 저장하십시오.</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthLimiterInterPacketDelay</name>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthTreeWidget</name>
    <message>
        <source>Bandwidth (MB/s)</source>
        <translation>대역폭(MB/s)</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Error accessing camera!</source>
        <translation>카메라에 액세스하는 중 오류가 발생했습니다!</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>최적화</translation>
    </message>
    <message>
        <source>Optimizes transport layer settings of cameras connected to this network adapter.</source>
        <translation>이 네트워크 어댑터에 연결된 카메라의 전송 계층 설정을 최적화합니다.</translation>
    </message>
    <message>
        <source>Payload Received (MB/s)</source>
        <translation>수신 페이로드(MB/s)</translation>
    </message>
    <message>
        <source>The camera refused the optimized %1; the previous value was restored.</source>
        <translation>카메라가 최적화된 %1을(를) 거부하여 이전 값을 복원했습니다.</translation>
    </message>
    <message>
        <source>The optimization failed: %1</source>
        <translation>최적화에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>The packet size could not be probed: %1</source>
        <translation>패킷 크기를 프로브할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>fps Received</source>
        <translation>수신 fps</translation>
    </message>
    <message>
        <source>fps Sent</source>
        <translation>송신 fps</translation>
    </message>
    <message>
        <source>frame transmission delay</source>
        <translation>프레임 전송 지연</translation>
    </message>
    <message>
        <source>packet size</source>
        <translation>패킷 크기</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::CBandwidthMeasuringCameraGigE</name>
    <message>
        <source>The camera's stream grabber has no packet-size probe.</source>
        <translation>카메라의 스트림 그래버에 패킷 크기 프로브가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::CLinkbudgetPlugin</name>
    <message>
        <source>&lt;p&gt;To use the Bandwidth Manager, you have to stop continuous image acquisition as well as any recordings on all cameras.&lt;p/&gt;Do you want to stop all cameras and start using the Bandwidth Manager?</source>
        <translation>&lt;p&gt;대역폭 관리자를 사용하려면 모든 카메라의 연속 이미지 획득과 모든 녹화를 중지해야 합니다.&lt;p/&gt;모든 카메라를 중지하고 대역폭 관리자를 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Bandwidth Manager</source>
        <translation>대역폭 관리자</translation>
    </message>
    <message>
        <source>Bandwidth Manager&lt;br&gt;The &lt;a href=&quot;#&quot;&gt;Bandwidth Manager&lt;/a&gt; helps you to optimize your network settings for optimum camera performance.</source>
        <translation>대역폭 관리자&lt;br&gt;&lt;a href=&quot;#&quot;&gt;대역폭 관리자&lt;/a&gt;는 최적의 카메라 성능을 위해 네트워크 설정을 최적화하도록 도와줍니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::CameraConfigurationEditor</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Configure Camera</source>
        <translation>카메라 구성</translation>
    </message>
    <message>
        <source>Invalid!</source>
        <translation>잘못된 값입니다!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Could not start grab.</source>
        <translation>캡처를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>네트워크 인터페이스</translation>
    </message>
</context>
</TS>
