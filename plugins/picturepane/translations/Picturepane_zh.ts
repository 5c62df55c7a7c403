<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CCrosshairOptionsPage</name>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>线宽：</translation>
    </message>
    <message>
        <source>X Offset:</source>
        <translation>X 偏移：</translation>
    </message>
    <message>
        <source>Y Offset:</source>
        <translation>Y 偏移：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>CGridOptionsPage</name>
    <message>
        <source>Coarse</source>
        <translation>粗</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>细</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::CPicturepanePlugin</name>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>保存图像...</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>显示十字线</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>缩放 100%</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>缩放至适合</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::CPicturepaneWidget</name>
    <message>
        <source>%1 was not saved: Save Image writes BMP (.bmp), TIFF (.tif, .tiff), PNG (.png) and raw (.raw) files. End the name with one of these.</source>
        <translation>%1 未保存：“保存图像”可写入 BMP (.bmp)、TIFF (.tif, .tiff)、PNG (.png) 和 raw (.raw) 文件。请以其中一种扩展名结束文件名。</translation>
    </message>
    <message>
        <source>Could not save the image to %1: %2.</source>
        <translation>无法将图像保存到 %1：%2。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Hide Crosshair</source>
        <translation>隐藏十字线</translation>
    </message>
    <message>
        <source>Hide Grid</source>
        <translation>隐藏网格</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>保存图像...</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>显示十字线</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Do you want to overwrite it?</source>
        <translation>文件 %1 已存在。
是否覆盖？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>缩放 100%</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom To Fit</source>
        <translation>缩放至适合</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>you have no permission to write to the folder %1</source>
        <translation>您没有写入文件夹 %1 的权限</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::CRenderWidget</name>
    <message>
        <source>&lt;span style=&quot;font-family: sans; font-size: 24px; color: white;&quot;&gt;You are now in full-screen mode. Press &lt;strong&gt;Esc&lt;/strong&gt; to exit.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family: sans; font-size: 24px; color: white;&quot;&gt;现在处于全屏模式。按 &lt;strong&gt;Esc&lt;/strong&gt; 退出。&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Center Crosshair</source>
        <translation>十字线居中</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Lock Crosshair</source>
        <translation>锁定十字线</translation>
    </message>
    <message>
        <source>Move Crosshair</source>
        <translation>移动十字线</translation>
    </message>
    <message>
        <source>Reset Sharpness ROI to Default</source>
        <translation>将清晰度 ROI 重置为默认值</translation>
    </message>
    <message>
        <source>Screen #1</source>
        <translation>屏幕 #1</translation>
    </message>
    <message>
        <source>Screen #2</source>
        <translation>屏幕 #2</translation>
    </message>
    <message>
        <source>Screen #3</source>
        <translation>屏幕 #3</translation>
    </message>
    <message>
        <source>Screen #4</source>
        <translation>屏幕 #4</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::ImageStatisticStatusBar</name>
    <message>
        <source> %1 shown </source>
        <translation> 已显示 %1 </translation>
    </message>
    <message>
        <source> In use by another tool </source>
        <translation> 正被其他工具使用 </translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>Bayer B:</source>
        <translation>Bayer B：</translation>
    </message>
    <message>
        <source>Bayer G:</source>
        <translation>Bayer G：</translation>
    </message>
    <message>
        <source>Bayer R:</source>
        <translation>Bayer R：</translation>
    </message>
    <message>
        <source>Frames painted per second, when fewer than the camera delivers</source>
        <translation>每秒绘制的帧数（少于相机提供的帧数时显示）</translation>
    </message>
    <message>
        <source>Mono:</source>
        <translation>黑白：</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB：</translation>
    </message>
    <message>
        <source>RGBA:</source>
        <translation>RGBA：</translation>
    </message>
    <message>
        <source>YUV:</source>
        <translation>YUV：</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compression ratio: %0 % (min.: %1 %; max.: %2 %)</source>
        <translation>压缩比：%0 %（最小：%1 %；最大：%2 %）</translation>
    </message>
    <message>
        <source>Images: %1; Errors: %2</source>
        <translation>图像：%1；错误：%2</translation>
    </message>
    <message>
        <source>Lossless: %0 Lossy: %1 Failed: %2</source>
        <translation>无损：%0 有损：%1 失败：%2</translation>
    </message>
</context>
</TS>
