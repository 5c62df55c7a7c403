<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Plugin::DeviceRoster::IInterface</name>
    <message>
        <source>The interface could not be opened: its transport layer gives no access to it.</source>
        <translation>无法打开接口：其传输层不提供对该接口的访问。</translation>
    </message>
    <message>
        <source>The interface is open already.</source>
        <translation>接口已打开。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CCamera</name>
    <message>
        <source>&quot;%1&quot; is grabbing, but no image has arrived for %2 seconds. The camera may have stopped sending, or its images do not reach this computer.</source>
        <translation>“%1”正在采集，但已有 %2 秒未收到图像。相机可能已停止发送，或其图像未到达此计算机。</translation>
    </message>
    <message>
        <source>Grabbing in monitor mode: images come only while the application that controls the camera streams to this viewer.</source>
        <translation>正在以监视模式采集：只有当控制相机的应用程序向此查看器传输图像流时，才会收到图像。</translation>
    </message>
    <message>
        <source>Images from &quot;%1&quot; arrive again.</source>
        <translation>“%1”的图像重新到达。</translation>
    </message>
    <message>
        <source>Invalid compression descriptor hash size found.</source>
        <translation>发现无效的压缩描述符哈希大小。</translation>
    </message>
    <message>
        <source>Invalid compression descriptor size found.</source>
        <translation>发现无效的压缩描述符大小。</translation>
    </message>
    <message>
        <source>Invalid image size for decompression found.</source>
        <translation>发现用于解压缩的图像尺寸无效。</translation>
    </message>
    <message>
        <source>The grab settings in %1 ask for %2 buffers of %3 bytes, more than a grab may use. The grab uses %4.</source>
        <translation>%1 中的采集设置要求 %2 个 %3 字节的缓冲区，超出了一次采集可使用的数量。采集将使用 %4 个。</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>发现未知的压缩模式。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CDeviceRoster</name>
    <message>
        <source>&quot;%1&quot; is not a valid IPv4 address. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.10.</source>
        <translation>“%1”不是有效的 IPv4 地址。请输入四个 0 到 255 之间、以点分隔的数字，例如 192.168.1.10。</translation>
    </message>
    <message>
        <source>%1 is a multicast address: it names a group of receivers and is no camera's address. Enter the camera's own IP address.</source>
        <translation>%1 是多播地址：它指向一组接收方，不是相机的地址。请输入相机本身的 IP 地址。</translation>
    </message>
    <message>
        <source>%1 is the broadcast address: it reaches every device of a network and is no camera's address. Enter the camera's own IP address.</source>
        <translation>%1 是广播地址：它到达网络中的每台设备，不是相机的地址。请输入相机本身的 IP 地址。</translation>
    </message>
    <message>
        <source>No GigE transport layer found.</source>
        <translation>未找到 GigE 传输层。</translation>
    </message>
    <message>
        <source>No active camera available at the moment.</source>
        <translation>当前没有可用的活动相机。</translation>
    </message>
    <message>
        <source>No camera answered at %1. Check the IP configuration of the camera and of this computer.</source>
        <translation>%1 处没有相机应答。请检查相机和此计算机的 IP 配置。</translation>
    </message>
    <message>
        <source>No camera found for the provided camera info.</source>
        <translation>未找到与所提供相机信息对应的相机。</translation>
    </message>
    <message>
        <source>The camera with the provided info is not available because it has been opened in exclusive mode.</source>
        <translation>所提供信息对应的相机已以独占模式打开，因此不可用。</translation>
    </message>
    <message>
        <source>The image grab failed.</source>
        <translation>图像采集失败。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CImageDecompressorService</name>
    <message>
        <source>Invalid compression descriptor size found.</source>
        <translation>发现无效的压缩描述符大小。</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>发现未知的压缩模式。</translation>
    </message>
</context>
</TS>
