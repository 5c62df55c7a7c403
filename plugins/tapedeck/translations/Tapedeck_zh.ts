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
    <name>Plugin::Tapedeck::CRecordingOptions</name>
    <message>
        <source>The recording settings of &quot;%1&quot; held values that cannot be used, replaced were: %2.</source>
        <translation>“%1”的录制设置包含无法使用的值，已替换：%2。</translation>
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
        <source>%1 and %2</source>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more were written but may be missing.</source>
        <translation>
            <numerusform>另有 %n 帧已写入，但可能缺失。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were dropped</source>
        <translation>
            <numerusform>%n 帧被丢弃</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk failed</source>
        <translation>
            <numerusform>%n 帧在磁盘故障时丢失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk was full</source>
        <translation>
            <numerusform>%n 帧在磁盘已满时丢失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the file could not be finished</source>
        <translation>
            <numerusform>%n 帧因文件无法完成而丢失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the recording failed</source>
        <translation>
            <numerusform>%n 帧在录制失败时丢失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were skipped by the chosen sampling</source>
        <translation>
            <numerusform>%n 帧因所选采样而被跳过</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>A frame could not be written to %1%2</source>
        <translation>无法将帧写入 %1%2</translation>
    </message>
    <message>
        <source>An error occurred during recording. Frame could not be placed into buffer. The recording was stopped.</source>
        <translation>录制过程中出错。无法将帧放入缓冲区。录制已停止。</translation>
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
    <message numerus="yes">
        <source>Of the %n frames the camera delivered, %1.</source>
        <translation>
            <numerusform>相机提供的 %n 帧中：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full. %1 MiB are free in %2; a recording keeps at least %3 MiB free to finish its file.</source>
        <translation>磁盘已满。%2 中剩余 %1 MiB 可用空间；录制会保留至少 %3 MiB 的可用空间以完成其文件。</translation>
    </message>
    <message>
        <source>The disk of the folder %1 can take no more files: it has no free file entries (inodes) left.</source>
        <translation>文件夹 %1 所在的磁盘无法再容纳更多文件：已没有可用的文件条目（inode）。</translation>
    </message>
    <message numerus="yes">
        <source>The disk of the folder %1 does not answer: a write to it has not returned for %n seconds. The frames chosen for the recording are dropped while its queue is full; the recording goes on when the disk answers again.</source>
        <translation>
            <numerusform>文件夹 %1 所在的磁盘没有响应：一次写入已有 %n 秒未返回。队列已满期间，为录制选取的帧将被丢弃；磁盘恢复响应后录制将继续。</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk of the folder %1 fails: it refuses to write (input/output error).</source>
        <translation>文件夹 %1 所在的磁盘出现故障：拒绝写入（输入/输出错误）。</translation>
    </message>
    <message>
        <source>The disk of the folder %1 is read-only.</source>
        <translation>文件夹 %1 所在的磁盘为只读。</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>无法创建文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>无法创建文件 %1：%2</translation>
    </message>
    <message>
        <source>The output folder %1 could not be created.</source>
        <translation>无法创建输出文件夹 %1。</translation>
    </message>
    <message>
        <source>The partial file %1 of the image being written could not be removed from the disk.</source>
        <translation>正在写入的图像的不完整文件 %1 无法从磁盘删除。</translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 could not be finished: a write to its disk has not returned. It holds %n frames so far. The file is closed once the write returns.</source>
        <translation>
            <numerusform>无法完成录制 %1：对其磁盘的写入尚未返回。目前已包含 %n 帧。写入返回后将关闭该文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 holds %n frames.</source>
        <translation>
            <numerusform>录制 %1 包含 %n 帧。</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording %1 received no frames. No file was kept.</source>
        <translation>录制 %1 未收到任何帧。未保留文件。</translation>
    </message>
    <message>
        <source>The recording %1 received no frames; its file could not be removed.</source>
        <translation>录制 %1 未收到任何帧；其文件无法删除。</translation>
    </message>
    <message>
        <source>The recording cannot keep up with the camera: the frames chosen for it come faster than they can be written, and those that find the queue full are dropped. A longer sampling interval or a smaller image keeps them all.</source>
        <translation>录制跟不上相机：为录制选取的帧到达速度快于写入速度，遇到队列已满的帧将被丢弃。延长采样间隔或减小图像尺寸即可保留所有帧。</translation>
    </message>
    <message>
        <source>The recording could not be started. %1</source>
        <translation>无法开始录制。%1</translation>
    </message>
    <message>
        <source>The recording file %1 could not be finished: %2</source>
        <translation>无法完成录制文件 %1：%2</translation>
    </message>
    <message>
        <source>The recording was stopped: there was not enough memory to queue the next frame.</source>
        <translation>录制已停止：内存不足，无法将下一帧加入队列。</translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; its file %1 keeps the %n frames written until then and plays with them.</source>
        <translation>
            <numerusform>录制已停止；其文件 %1 保留了此前写入的 %n 帧，可以播放这些帧。</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording was stopped; no frame had been written to its file %1, which could not be removed.</source>
        <translation>录制已停止；其文件 %1 尚未写入任何帧，且该文件无法删除。</translation>
    </message>
    <message>
        <source>The recording was stopped; no frame had been written, and no file was left.</source>
        <translation>录制已停止；尚未写入任何帧，未留下文件。</translation>
    </message>
    <message>
        <source>The recording was stopped; no image had been written.</source>
        <translation>录制已停止；尚未写入任何图像。</translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n frames written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>录制已停止；写入的 %n 帧无法在磁盘上确认，可能缺失。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>录制已停止；写入的 %n 幅图像无法在磁盘上确认，可能缺失。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written until then have been kept.</source>
        <translation>
            <numerusform>录制已停止；此前写入的 %n 幅图像已保留。</numerusform>
        </translation>
    </message>
    <message>
        <source>Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and a recording keeps %3 MiB free to finish its file, beside room for the next frames (%4 MiB).</source>
        <translation>文件夹 %1 所在磁盘的剩余空间不足以进行录制：可用空间为 %2 MiB，而录制会保留 %3 MiB 的可用空间以完成其文件，此外还需为接下来的帧留出空间（%4 MiB）。</translation>
    </message>
    <message>
        <source>Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and a recording keeps at least %3 MiB free to finish its file.</source>
        <translation>文件夹 %1 所在磁盘的剩余空间不足以进行录制：可用空间为 %2 MiB，而录制会保留至少 %3 MiB 的可用空间以完成其文件。</translation>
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
    <message numerus="yes">
        <source>Finishing the recordings before the viewer closes: %n frames left to write.</source>
        <translation>
            <numerusform>正在查看器关闭前完成录制：还有 %n 帧待写入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Grabbing has stopped. The recording stops once the buffered images are written.</source>
        <translation>采集已停止。缓冲的图像写入完成后，录制将停止。</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>无法开始录制。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because %2. Its file is finished with the frames written until then.</source>
        <translation>“%1”的录制因%2而结束。其文件将以此前已写入的帧完成。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because %2. Its files keep the frames written until then.</source>
        <translation>由于%2，“%1”的录制结束。其文件保留此前已写入的帧。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because the viewer is closing. Its file is finished with the frames written until then.</source>
        <translation>“%1”的录制因查看器正在关闭而结束。其文件将以此前已写入的帧完成。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because the viewer is closing. Its files keep the frames written until then.</source>
        <translation>由于查看器正在关闭，“%1”的录制结束。其文件保留此前已写入的帧。</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>the camera is being closed</source>
        <translation>相机正在关闭</translation>
    </message>
    <message>
        <source>the camera was removed</source>
        <translation>相机已被移除</translation>
    </message>
    <message>
        <source>the camera's connection was lost</source>
        <translation>相机连接已断开</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::RecordingStatusBar</name>
    <message>
        <source> Buffer %1 % </source>
        <translation> 缓冲区 %1 % </translation>
    </message>
    <message>
        <source> Buffer usage %1 % </source>
        <translation> 缓冲区使用率 %1 % </translation>
    </message>
    <message>
        <source> Dropped %1 </source>
        <translation> 丢弃 %1 </translation>
    </message>
    <message>
        <source> Dropped frames %1 </source>
        <translation> 丢弃帧数 %1 </translation>
    </message>
    <message>
        <source> Recorded %1 </source>
        <translation> 已录制 %1 </translation>
    </message>
    <message>
        <source> Recorded frames %1 </source>
        <translation> 已录制帧数 %1 </translation>
    </message>
    <message>
        <source> Skipped %1 </source>
        <translation> 跳过 %1 </translation>
    </message>
    <message>
        <source> Skipped by sampling %1 </source>
        <translation> 采样跳过帧数 %1 </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n frames left)</source>
        <translation>
            <numerusform>%1（剩余 %n 帧）</numerusform>
        </translation>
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
