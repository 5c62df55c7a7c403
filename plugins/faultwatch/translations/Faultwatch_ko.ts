<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Plugin::Faultwatch::Catalogue</name>
    <message>
        <source>Buffer Underrun Detected</source>
        <translation>버퍼 언더런이 감지됨</translation>
    </message>
    <message>
        <source>Buffer(s) Grabbed Incompletely</source>
        <translation>버퍼가 불완전하게 수집됨</translation>
    </message>
    <message>
        <source>Currently, you will not be able to use the device. Make sure that the IP address of the device is in the same subnet as the adapter that the device is connected to.</source>
        <translation>현재 이 장치를 사용할 수 없습니다. 장치의 IP 주소가 장치가 연결된 네트워크 어댑터와 같은 서브넷에 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Device Doesn't Support USB 2.0 High-Speed</source>
        <translation>장치가 USB 2.0 High-Speed를 지원하지 않음</translation>
    </message>
    <message>
        <source>Failed Buffer(s) Detected</source>
        <translation>실패한 버퍼가 감지됨</translation>
    </message>
    <message>
        <source>GigE Device Unreachable</source>
        <translation>GigE 장치에 연결할 수 없음</translation>
    </message>
    <message>
        <source>If the host gets out of sync within the streaming process, it initiates a resynchronization, and the camera's internal buffer is flushed. This may occur when the connection between the camera and the host is faulty. A host being out of sync results in massive image loss.&lt;/br&gt;Check whether you're using a suitable host controller or hub. For a list of accessories recommended by Vardek, see the &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt; (RW583920) application note, which is available on the Vardek website.&lt;/br&gt;Also check whether the host controller driver is up-to-date and whether the cable is USB 3.0-compatible and connected correctly.</source>
        <translation>스트리밍 중에 호스트의 동기화가 어긋나면 호스트가 재동기화를 시작하고 카메라의 내부 버퍼가 비워집니다. 이는 카메라와 호스트 사이의 연결에 결함이 있을 때 발생할 수 있습니다. 호스트의 동기화가 어긋나면 대량의 이미지가 손실됩니다.&lt;/br&gt;적합한 호스트 컨트롤러나 허브를 사용하고 있는지 확인하십시오. Vardek 권장 액세서리 목록은 애플리케이션 노트 &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt;(RW583920)를 참조하십시오. 이 문서는 Vardek 웹사이트에서 받을 수 있습니다.&lt;/br&gt;또한 호스트 컨트롤러 드라이버가 최신인지, 케이블이 USB 3.0과 호환되고 올바르게 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Missed Frame(s) Detected</source>
        <translation>누락된 프레임이 감지됨</translation>
    </message>
    <message>
        <source>One or more buffers with the status &quot;Failed&quot; have been detected.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; camera parameter.&lt;/br&gt;If this doesn't fix the problem, check whether you're using a suitable host controller or hub. For a list of accessories recommended by Vardek, see the &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt; (RW583920) application note, which is available on the Vardek website.Also check whether the host controller driver is up-to-date and whether the cable is USB 3.0-compatible and connected correctly.</source>
        <translation>상태가 &quot;Failed&quot;인 버퍼가 하나 이상 감지되었습니다.&lt;/br&gt;대역폭 관리자를 사용하여 카메라 대역폭을 낮추십시오. 이는 카메라 파라미터 &lt;b&gt;Device Link Throughput Limit&lt;/b&gt;에 영향을 줍니다.&lt;/br&gt;그래도 문제가 해결되지 않으면 적합한 호스트 컨트롤러나 허브를 사용하고 있는지 확인하십시오. Vardek 권장 액세서리 목록은 애플리케이션 노트 &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt;(RW583920)를 참조하십시오. 이 문서는 Vardek 웹사이트에서 받을 수 있습니다. 또한 호스트 컨트롤러 드라이버가 최신인지, 케이블이 USB 3.0과 호환되고 올바르게 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>One or more frames were lost due to insufficient buffers in the input grabbing queue.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; and &lt;b&gt;Packet Size&lt;/b&gt; camera parameters in the &lt;b&gt;Transport Layer&lt;/b&gt; category.</source>
        <translation>입력 수집 대기열의 버퍼가 부족하여 하나 이상의 프레임이 손실되었습니다.&lt;/br&gt;대역폭 관리자를 사용하여 카메라 대역폭을 낮추십시오. 이는 &lt;b&gt;Transport Layer&lt;/b&gt; 범주의 카메라 파라미터 &lt;b&gt;Inter-Packet Delay&lt;/b&gt; 및 &lt;b&gt;Packet Size&lt;/b&gt;에 영향을 줍니다.</translation>
    </message>
    <message>
        <source>One or more incompletely grabbed buffers with at least one failed packet have been detected. This can be caused by performance problems of the network hardware used, i.e., network adapter, switch, or ethernet cable.&lt;/br&gt;Use the Bandwidth Manager to optimize the &lt;b&gt;Packet Size&lt;/b&gt; and the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; camera parameters.</source>
        <translation>하나 이상의 패킷이 실패하여 불완전하게 수집된 버퍼가 하나 이상 감지되었습니다. 사용 중인 네트워크 하드웨어(네트워크 어댑터, 스위치, 이더넷 케이블)의 성능 문제가 원인일 수 있습니다.&lt;/br&gt;대역폭 관리자를 사용하여 카메라 파라미터 &lt;b&gt;Packet Size&lt;/b&gt; 및 &lt;b&gt;Inter-Packet Delay&lt;/b&gt;를 최적화하십시오.</translation>
    </message>
    <message>
        <source>One or more missed frames have been detected. The xHCI host controller used may not support the bandwidth of the camera or may not retrieve the acquired images in time. &lt;br&gt;Increasing the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; camera parameter may fix this.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; camera parameter.</source>
        <translation>누락된 프레임이 하나 이상 감지되었습니다. 사용 중인 xHCI 호스트 컨트롤러가 카메라의 대역폭을 지원하지 않거나 수집된 이미지를 제때 가져오지 못할 수 있습니다.&lt;br&gt;카메라 파라미터 &lt;b&gt;Maximum Transfer Size&lt;/b&gt;를 늘리면 해결될 수 있습니다.&lt;/br&gt;대역폭 관리자를 사용하여 카메라 대역폭을 낮추십시오. 이는 카메라 파라미터 &lt;b&gt;Device Link Throughput Limit&lt;/b&gt;에 영향을 줍니다.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Packet Size&lt;/b&gt; parameter should always be set to the maximum value that your network hardware can handle.&lt;/br&gt;For most configurations, a packet size of 1500 bytes is sufficient. If required, you can increase the packet size to reduce Ethernet overhead load and improve network efficiency. Vardek recommends increasing the packet size to a maximum of 9014 bytes.</source>
        <translation>&lt;b&gt;Packet Size&lt;/b&gt; 파라미터는 항상 네트워크 하드웨어가 처리할 수 있는 최댓값으로 설정해야 합니다.&lt;/br&gt;대부분의 구성에서는 1500바이트의 패킷 크기로 충분합니다. 필요하면 패킷 크기를 늘려 이더넷 오버헤드 부하를 줄이고 네트워크 효율을 높일 수 있습니다. Vardek은 패킷 크기를 최대 9014바이트까지 늘리는 것을 권장합니다.</translation>
    </message>
    <message>
        <source>The camera is configured for triggered image acquisition. You can use hardware or software trigger signals to trigger image captures at desired points in time.</source>
        <translation>카메라가 트리거 방식 이미지 수집으로 설정되어 있습니다. 하드웨어 또는 소프트웨어 트리거 신호를 사용하여 원하는 시점에 이미지 촬영을 트리거할 수 있습니다.</translation>
    </message>
    <message>
        <source>The device can't be used when connected to a USB 2.0 port. Check whether the host controller or hub that the device is connected to is USB 3.x-compatible. Also check whether the cable is USB 3.x-compatible and connected correctly.</source>
        <translation>USB 2.0 포트에 연결된 상태에서는 이 장치를 사용할 수 없습니다. 장치가 연결된 호스트 컨트롤러나 허브가 USB 3.x와 호환되는지 확인하십시오. 또한 케이블이 USB 3.x와 호환되고 올바르게 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Tip: Optimize Maximum Transfer Size</source>
        <translation>팁: 최대 전송 크기 최적화</translation>
    </message>
    <message>
        <source>Tip: Optimize Packet Size</source>
        <translation>팁: 패킷 크기 최적화</translation>
    </message>
    <message>
        <source>Trigger Mode is &quot;On&quot;</source>
        <translation>트리거 모드가 &quot;켜짐&quot;임</translation>
    </message>
    <message>
        <source>USB Stream Resynchronization Detected</source>
        <translation>USB 스트림 재동기화가 감지됨</translation>
    </message>
    <message>
        <source>Use the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; parameter to specify the maximum USB data transfer size in bytes. Generally, the higher the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; value, the lower the CPU load.</source>
        <translation>&lt;b&gt;Maximum Transfer Size&lt;/b&gt; 파라미터로 USB 데이터 전송의 최대 크기를 바이트 단위로 지정합니다. 일반적으로 &lt;b&gt;Maximum Transfer Size&lt;/b&gt; 값이 클수록 CPU 부하가 낮아집니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultwatch::Internal::CFaultwatch</name>
    <message>
        <source>Camera problem detection failed: %1</source>
        <translation>카메라 문제 감지에 실패했습니다: %1</translation>
    </message>
</context>
</TS>
