<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>CTapedeckView</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Get help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;获取帮助&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A supplementary package for recording videos in MP4 format (Windows and Linux) is available. For more information, click &lt;span style=&quot; font-weight:600;&quot;&gt;Get help&lt;/span&gt; in this pane.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;提供用于录制 MP4 格式视频的补充软件包（Windows 和 Linux）。有关详细信息，请单击此窗格中的&lt;span style=&quot; font-weight:600;&quot;&gt;获取帮助&lt;/span&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>输出格式：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Record a frame every</source>
        <translation>每隔以下间隔录制一帧</translation>
    </message>
    <message>
        <source>Recording buffer size:</source>
        <translation>录制缓冲区大小：</translation>
    </message>
    <message>
        <source>Sequence of still images</source>
        <translation>静态图像序列</translation>
    </message>
    <message>
        <source>Set fixed playback speed:</source>
        <translation>设置固定播放速度：</translation>
    </message>
    <message>
        <source>Stop recording after</source>
        <translation>在此之后停止录制</translation>
    </message>
    <message>
        <source>Use Compression:</source>
        <translation>使用压缩：</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>frame(s)</source>
        <translation>帧</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::CTapedeckView</name>
    <message>
        <source>Frame(s)</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Millisecond(s)</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Recording folder</source>
        <translation>录制文件夹</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CDockPanelFactory</name>
    <message>
        <source>Recording Settings</source>
        <translation>录制设置</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CRecordingController</name>
    <message>
        <source>An error occurred during recording. Frame could not be placed into buffer. The recording was stopped.</source>
        <translation>录制过程中出错。无法将帧放入缓冲区。录制已停止。</translation>
    </message>
    <message>
        <source>An error occurred during recording. Frame could not be written from buffer to disk. The recording was stopped.</source>
        <translation>录制过程中出错。无法将帧从缓冲区写入磁盘。录制已停止。</translation>
    </message>
    <message>
        <source>An error occurred during recording. Maximum AVI file size has been reached. The recording was stopped.</source>
        <translation>录制过程中出错。已达到 AVI 文件的最大大小。录制已停止。</translation>
    </message>
    <message>
        <source>An error occurred during recording. The codec reported a fatal error. The recording was stopped.

Try another codec or change the pixel format or image size.</source>
        <translation>录制过程中出错。编解码器报告了严重错误。录制已停止。

请尝试其他编解码器，或更改像素格式或图像尺寸。</translation>
    </message>
    <message>
        <source>An unknown fatal error occurred during recording. The recording was stopped.</source>
        <translation>录制过程中发生未知的严重错误。录制已停止。</translation>
    </message>
    <message>
        <source>Recording could not be started because an unknown error occurred.</source>
        <translation>由于发生未知错误，无法开始录制。</translation>
    </message>
    <message>
        <source>The disk is full. The recording was stopped; the frames recorded until then have been kept.</source>
        <translation>磁盘已满。录制已停止；此前录制的帧已保留。</translation>
    </message>
    <message>
        <source>The output folder %1 could not be created.</source>
        <translation>无法创建输出文件夹 %1。</translation>
    </message>
    <message>
        <source>The recording %1 holds %2 frames. Of the %3 frames the camera delivered, %4 were dropped.</source>
        <translation>录制 %1 包含 %2 帧。相机提供的 %3 帧中，有 %4 帧被丢弃。</translation>
    </message>
    <message>
        <source>The recording file %1 could not be finished: %2</source>
        <translation>无法完成录制文件 %1：%2</translation>
    </message>
    <message>
        <source>The recording was stopped due to insufficient memory. Detail: %1</source>
        <translation>由于内存不足，录制已停止。详细信息：%1</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CTapedeckService</name>
    <message>
        <source>&lt;p&gt;To start recording, image compression has to be disabled first. If you click &lt;b&gt;Yes&lt;/b&gt;, image compression will be disabled automatically and recording will be started immediately. If you click &lt;b&gt;No&lt;/b&gt;, you have to disable image compression manually and then start recording again.&lt;/p&gt;&lt;p&gt;Do you want to disable image compression and start recording immediately?&lt;/p&gt;</source>
        <translation>&lt;p&gt;要开始录制，必须先禁用图像压缩。如果单击&lt;b&gt;是&lt;/b&gt;，将自动禁用图像压缩并立即开始录制。如果单击&lt;b&gt;否&lt;/b&gt;，则必须手动禁用图像压缩，然后再次开始录制。&lt;/p&gt;&lt;p&gt;是否禁用图像压缩并立即开始录制？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Video recording will be started with the current settings. To change them, open the Recording Settings pane via the Window menu.</source>
        <translation>&lt;p&gt;将使用当前设置开始视频录制。如需更改设置，请通过“窗口”菜单打开“录制设置”窗格。</translation>
    </message>
    <message>
        <source>Grabbing has stopped. The recording stops once the buffered images are written.</source>
        <translation>采集已停止。缓冲的图像写入完成后，录制将停止。</translation>
    </message>
    <message>
        <source>The camera was lost. The recording was stopped and its file closed: %1</source>
        <translation>相机已丢失。录制已停止，文件已关闭：%1</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>无法开始录制。</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>视频录制</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::RecordingStatusBar</name>
    <message>
        <source> Buffer usage %1 % </source>
        <translation> 缓冲区使用率 %1 % </translation>
    </message>
    <message>
        <source> Dropped frames %1 </source>
        <translation> 丢弃帧数 %1 </translation>
    </message>
    <message>
        <source> Recorded frames %1 </source>
        <translation> 已录制帧数 %1 </translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>录制已暂停</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>录制已停止</translation>
    </message>
    <message>
        <source>Stopped. Writing images remaining in buffer</source>
        <translation>已停止。正在写入缓冲区中剩余的图像</translation>
    </message>
</context>
</TS>
