<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Plugin::Faultwatch::Catalogue</name>
    <message>
        <source>Buffer Underrun Detected</source>
        <translation>检测到缓冲区不足</translation>
    </message>
    <message>
        <source>Buffer(s) Grabbed Incompletely</source>
        <translation>缓冲区采集不完整</translation>
    </message>
    <message>
        <source>Currently, you will not be able to use the device. Make sure that the IP address of the device is in the same subnet as the adapter that the device is connected to.</source>
        <translation>目前无法使用该设备。请确保设备的 IP 地址与设备所连接的网络适配器处于同一子网中。</translation>
    </message>
    <message>
        <source>Device Doesn't Support USB 2.0 High-Speed</source>
        <translation>设备不支持 USB 2.0 高速模式</translation>
    </message>
    <message>
        <source>Failed Buffer(s) Detected</source>
        <translation>检测到失败的缓冲区</translation>
    </message>
    <message>
        <source>GigE Device Unreachable</source>
        <translation>无法访问 GigE 设备</translation>
    </message>
    <message>
        <source>If the host gets out of sync within the streaming process, it initiates a resynchronization, and the camera's internal buffer is flushed. This may occur when the connection between the camera and the host is faulty. A host being out of sync results in massive image loss.&lt;/br&gt;Check whether you're using a suitable host controller or hub. For a list of accessories recommended by Vardek, see the &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt; (RW583920) application note, which is available on the Vardek website.&lt;/br&gt;Also check whether the host controller driver is up-to-date and whether the cable is USB 3.0-compatible and connected correctly.</source>
        <translation>如果主机在流传输过程中失去同步，它会发起重新同步，相机的内部缓冲区将被清空。当相机与主机之间的连接有故障时，可能会出现这种情况。主机失去同步会导致大量图像丢失。&lt;/br&gt;请检查所用的主机控制器或集线器是否合适。Vardek 推荐的配件列表请参阅应用说明 &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt;（RW583920），可在 Vardek 网站上获取。&lt;/br&gt;另请检查主机控制器驱动程序是否为最新版本，以及线缆是否兼容 USB 3.0 并已正确连接。</translation>
    </message>
    <message>
        <source>Missed Frame(s) Detected</source>
        <translation>检测到丢失的帧</translation>
    </message>
    <message>
        <source>One or more buffers with the status &quot;Failed&quot; have been detected.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; camera parameter.&lt;/br&gt;If this doesn't fix the problem, check whether you're using a suitable host controller or hub. For a list of accessories recommended by Vardek, see the &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt; (RW583920) application note, which is available on the Vardek website.Also check whether the host controller driver is up-to-date and whether the cable is USB 3.0-compatible and connected correctly.</source>
        <translation>检测到一个或多个状态为“失败”的缓冲区。&lt;/br&gt;请使用带宽管理器降低相机带宽。这会影响相机参数 &lt;b&gt;Device Link Throughput Limit&lt;/b&gt;。&lt;/br&gt;如果这样仍无法解决问题，请检查所用的主机控制器或集线器是否合适。Vardek 推荐的配件列表请参阅应用说明 &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt;（RW583920），可在 Vardek 网站上获取。另请检查主机控制器驱动程序是否为最新版本，以及线缆是否兼容 USB 3.0 并已正确连接。</translation>
    </message>
    <message>
        <source>One or more frames were lost due to insufficient buffers in the input grabbing queue.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; and &lt;b&gt;Packet Size&lt;/b&gt; camera parameters in the &lt;b&gt;Transport Layer&lt;/b&gt; category.</source>
        <translation>由于输入采集队列中的缓冲区不足，丢失了一个或多个帧。&lt;/br&gt;请使用带宽管理器降低相机带宽。这会影响 &lt;b&gt;Transport Layer&lt;/b&gt; 类别中的相机参数 &lt;b&gt;Inter-Packet Delay&lt;/b&gt; 和 &lt;b&gt;Packet Size&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>One or more incompletely grabbed buffers with at least one failed packet have been detected. This can be caused by performance problems of the network hardware used, i.e., network adapter, switch, or ethernet cable.&lt;/br&gt;Use the Bandwidth Manager to optimize the &lt;b&gt;Packet Size&lt;/b&gt; and the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; camera parameters.</source>
        <translation>检测到一个或多个采集不完整的缓冲区，其中至少有一个数据包失败。这可能是由所用网络硬件（即网络适配器、交换机或以太网线缆）的性能问题引起的。&lt;/br&gt;请使用带宽管理器优化相机参数 &lt;b&gt;Packet Size&lt;/b&gt; 和 &lt;b&gt;Inter-Packet Delay&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>One or more missed frames have been detected. The xHCI host controller used may not support the bandwidth of the camera or may not retrieve the acquired images in time. &lt;br&gt;Increasing the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; camera parameter may fix this.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; camera parameter.</source>
        <translation>检测到一个或多个丢失的帧。所用的 xHCI 主机控制器可能不支持相机的带宽，或者可能无法及时取回采集到的图像。&lt;br&gt;增大相机参数 &lt;b&gt;Maximum Transfer Size&lt;/b&gt; 可能会解决此问题。&lt;/br&gt;请使用带宽管理器降低相机带宽。这会影响相机参数 &lt;b&gt;Device Link Throughput Limit&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Packet Size&lt;/b&gt; parameter should always be set to the maximum value that your network hardware can handle.&lt;/br&gt;For most configurations, a packet size of 1500 bytes is sufficient. If required, you can increase the packet size to reduce Ethernet overhead load and improve network efficiency. Vardek recommends increasing the packet size to a maximum of 9014 bytes.</source>
        <translation>参数 &lt;b&gt;Packet Size&lt;/b&gt; 应始终设为网络硬件所能处理的最大值。&lt;/br&gt;对于大多数配置，1500 字节的数据包大小就足够了。如有需要，可以增大数据包大小，以降低以太网开销负载并提高网络效率。Vardek 建议将数据包大小最多增大到 9014 字节。</translation>
    </message>
    <message>
        <source>The camera is configured for triggered image acquisition. You can use hardware or software trigger signals to trigger image captures at desired points in time.</source>
        <translation>相机已配置为触发式图像采集。您可以使用硬件或软件触发信号在所需的时间点触发图像拍摄。</translation>
    </message>
    <message>
        <source>The device can't be used when connected to a USB 2.0 port. Check whether the host controller or hub that the device is connected to is USB 3.x-compatible. Also check whether the cable is USB 3.x-compatible and connected correctly.</source>
        <translation>设备连接到 USB 2.0 端口时无法使用。请检查设备所连接的主机控制器或集线器是否兼容 USB 3.x。另请检查线缆是否兼容 USB 3.x 并已正确连接。</translation>
    </message>
    <message>
        <source>Tip: Optimize Maximum Transfer Size</source>
        <translation>提示：优化最大传输大小</translation>
    </message>
    <message>
        <source>Tip: Optimize Packet Size</source>
        <translation>提示：优化数据包大小</translation>
    </message>
    <message>
        <source>Trigger Mode is &quot;On&quot;</source>
        <translation>触发模式为“开”</translation>
    </message>
    <message>
        <source>USB Stream Resynchronization Detected</source>
        <translation>检测到 USB 流重新同步</translation>
    </message>
    <message>
        <source>Use the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; parameter to specify the maximum USB data transfer size in bytes. Generally, the higher the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; value, the lower the CPU load.</source>
        <translation>使用参数 &lt;b&gt;Maximum Transfer Size&lt;/b&gt; 指定 USB 数据传输的最大大小（以字节为单位）。通常，&lt;b&gt;Maximum Transfer Size&lt;/b&gt; 的值越大，CPU 负载越低。</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultwatch::Internal::CFaultwatch</name>
    <message>
        <source>Camera problem detection failed: %1</source>
        <translation>相机问题检测失败：%1</translation>
    </message>
</context>
</TS>
