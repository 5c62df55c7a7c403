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
        <source>Grabbing in monitor mode: images come only while the application that controls the camera streams to this viewer.</source>
        <translation>正在以监视模式采集：只有当控制相机的应用程序向此查看器传输图像流时，才会收到图像。</translation>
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
        <source>The grab settings in %1 ask for %2 buffers of %3 bytes, more memory than a grab may use. The grab uses %4.</source>
        <translation>%1 中的采集设置要求 %2 个 %3 字节的缓冲区，超出采集可用的内存；采集使用 %4 个。</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>发现未知的压缩模式。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CDeviceRoster</name>
    <message>
        <source>Failed to find camera. Check the IP configuration.</source>
        <translation>找不到相机。请检查 IP 配置。</translation>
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
