<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CTapedeckView</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Get help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;도움말 보기&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A supplementary package for recording videos in MP4 format (Windows and Linux) is available. For more information, click &lt;span style=&quot; font-weight:600;&quot;&gt;Get help&lt;/span&gt; in this pane.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;MP4 형식으로 비디오를 녹화하기 위한 추가 패키지(Windows 및 Linux)가 있습니다. 자세한 내용은 이 창에서 &lt;span style=&quot; font-weight:600;&quot;&gt;도움말 보기&lt;/span&gt;를 클릭하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>출력 폴더:</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>출력 형식:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>Record a frame every</source>
        <translation>다음 간격마다 프레임 녹화</translation>
    </message>
    <message>
        <source>Recording buffer size:</source>
        <translation>녹화 버퍼 크기:</translation>
    </message>
    <message>
        <source>Sequence of still images</source>
        <translation>정지 이미지 시퀀스</translation>
    </message>
    <message>
        <source>Set fixed playback speed:</source>
        <translation>고정 재생 속도 설정:</translation>
    </message>
    <message>
        <source>Stop recording after</source>
        <translation>다음 이후 녹화 중지</translation>
    </message>
    <message>
        <source>Use Compression:</source>
        <translation>압축 사용:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>frame(s)</source>
        <translation>프레임</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::CRecordingOptions</name>
    <message>
        <source>The recording settings of &quot;%1&quot; held values that cannot be used, replaced were: %2.</source>
        <translation>&quot;%1&quot;의 녹화 설정에 사용할 수 없는 값이 있어 다음을 대체했습니다: %2.</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::CTapedeckView</name>
    <message>
        <source>Frame(s)</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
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
        <source>Recording folder</source>
        <translation>녹화 폴더</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>초</translation>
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
        <translation>녹화 설정</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CRecordingController</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more were written but may be missing.</source>
        <translation>
            <numerusform>그 밖에 %n개가 기록되었지만 누락되었을 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were dropped</source>
        <translation>
            <numerusform>%n개 누락</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk failed</source>
        <translation>
            <numerusform>디스크 오류로 %n개 손실</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk was full</source>
        <translation>
            <numerusform>디스크가 가득 차서 %n개 손실</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the file could not be finished</source>
        <translation>
            <numerusform>파일을 완료하지 못해 %n개 손실</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the recording failed</source>
        <translation>
            <numerusform>녹화 실패로 %n개 손실</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were skipped by the chosen sampling</source>
        <translation>
            <numerusform>선택한 샘플링에 따라 %n개 건너뜀</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>A frame could not be written to %1%2</source>
        <translation>%1에 프레임을 쓸 수 없습니다%2</translation>
    </message>
    <message>
        <source>An error occurred during recording. Frame could not be placed into buffer. The recording was stopped.</source>
        <translation>녹화 중 오류가 발생했습니다. 프레임을 버퍼에 넣을 수 없습니다. 녹화를 중지했습니다.</translation>
    </message>
    <message>
        <source>An error occurred during recording. Maximum AVI file size has been reached. The recording was stopped.</source>
        <translation>녹화 중 오류가 발생했습니다. AVI 파일의 최대 크기에 도달했습니다. 녹화를 중지했습니다.</translation>
    </message>
    <message>
        <source>An error occurred during recording. The codec reported a fatal error. The recording was stopped.

Try another codec or change the pixel format or image size.</source>
        <translation>녹화 중 오류가 발생했습니다. 코덱에서 심각한 오류를 보고했습니다. 녹화를 중지했습니다.

다른 코덱을 사용하거나 픽셀 형식 또는 이미지 크기를 변경해 보십시오.</translation>
    </message>
    <message>
        <source>An unknown fatal error occurred during recording. The recording was stopped.</source>
        <translation>녹화 중 알 수 없는 심각한 오류가 발생했습니다. 녹화를 중지했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n frames the camera delivered, %1.</source>
        <translation>
            <numerusform>카메라가 전달한 %n개의 프레임 중: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full. %1 MiB are free in %2; a recording keeps at least %3 MiB free to finish its file.</source>
        <translation>디스크가 가득 찼습니다. %2의 여유 공간은 %1 MiB입니다. 녹화는 파일을 완료하기 위해 최소 %3 MiB의 여유 공간을 남겨 둡니다.</translation>
    </message>
    <message>
        <source>The disk of the folder %1 can take no more files: it has no free file entries (inodes) left.</source>
        <translation>폴더 %1의 디스크에 더 이상 파일을 만들 수 없습니다. 사용 가능한 파일 항목(inode)이 남아 있지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The disk of the folder %1 does not answer: a write to it has not returned for %n seconds. The frames chosen for the recording are dropped while its queue is full; the recording goes on when the disk answers again.</source>
        <translation>
            <numerusform>폴더 %1의 디스크가 응답하지 않습니다: 쓰기가 %n초 동안 반환되지 않았습니다. 대기열이 가득 찬 동안 녹화용으로 선택된 프레임은 삭제되며, 디스크가 다시 응답하면 녹화가 계속됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk of the folder %1 fails: it refuses to write (input/output error).</source>
        <translation>폴더 %1의 디스크에 오류가 있습니다: 쓰기를 거부합니다(입출력 오류).</translation>
    </message>
    <message>
        <source>The disk of the folder %1 is read-only.</source>
        <translation>폴더 %1의 디스크는 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>파일 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>파일 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The output folder %1 could not be created.</source>
        <translation>출력 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The partial file %1 of the image being written could not be removed from the disk.</source>
        <translation>기록 중이던 이미지의 불완전한 파일 %1을(를) 디스크에서 삭제할 수 없었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 could not be finished: a write to its disk has not returned. It holds %n frames so far. The file is closed once the write returns.</source>
        <translation>
            <numerusform>녹화 %1을(를) 완료할 수 없습니다: 디스크 쓰기가 반환되지 않았습니다. 지금까지 %n개의 프레임이 있습니다. 쓰기가 반환되면 파일을 닫습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 holds %n frames.</source>
        <translation>
            <numerusform>녹화 %1에는 %n개의 프레임이 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording %1 received no frames. No file was kept.</source>
        <translation>녹화 %1에서 프레임을 받지 못했습니다. 파일을 보존하지 않았습니다.</translation>
    </message>
    <message>
        <source>The recording %1 received no frames; its file could not be removed.</source>
        <translation>녹화 %1에서 프레임을 받지 못했습니다. 해당 파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording cannot keep up with the camera: the frames chosen for it come faster than they can be written, and those that find the queue full are dropped. A longer sampling interval or a smaller image keeps them all.</source>
        <translation>녹화가 카메라를 따라가지 못합니다: 녹화용으로 선택된 프레임이 쓰는 속도보다 빠르게 들어오며, 대기열이 가득 찼을 때 들어온 프레임은 누락됩니다. 샘플링 간격을 늘리거나 이미지를 작게 하면 모든 프레임을 유지할 수 있습니다.</translation>
    </message>
    <message>
        <source>The recording could not be started. %1</source>
        <translation>녹화를 시작할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>The recording file %1 could not be finished: %2</source>
        <translation>녹화 파일 %1을(를) 완료할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The recording was stopped: there was not enough memory to queue the next frame.</source>
        <translation>녹화가 중지되었습니다: 다음 프레임을 대기열에 넣을 메모리가 부족했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; its file %1 keeps the %n frames written until then and plays with them.</source>
        <translation>
            <numerusform>녹화가 중지되었습니다. 파일 %1에 그때까지 기록된 %n개 프레임이 보존되며 재생할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording was stopped; no frame had been written to its file %1, which could not be removed.</source>
        <translation>녹화가 중지되었습니다. 파일 %1에 기록된 프레임이 없으며 해당 파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording was stopped; no frame had been written, and no file was left.</source>
        <translation>녹화가 중지되었습니다. 기록된 프레임이 없으며 남은 파일도 없습니다.</translation>
    </message>
    <message>
        <source>The recording was stopped; no image had been written.</source>
        <translation>녹화가 중지되었습니다. 기록된 이미지가 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n frames written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>녹화가 중지되었습니다. 기록된 %n개 프레임을 디스크에서 확인할 수 없어 누락되었을 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>녹화가 중지되었습니다. 기록된 %n개 이미지를 디스크에서 확인할 수 없어 누락되었을 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written until then have been kept.</source>
        <translation>
            <numerusform>녹화가 중지되었습니다. 그때까지 기록된 %n개 이미지가 보존되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and a recording keeps %3 MiB free to finish its file, beside room for the next frames (%4 MiB).</source>
        <translation>폴더 %1의 디스크에 녹화에 필요한 공간이 부족합니다. 여유 공간은 %2 MiB이며, 녹화는 파일을 완료하기 위해 %3 MiB의 여유 공간을 남겨 두고, 그 외에 다음 프레임을 위한 공간(%4 MiB)이 필요합니다.</translation>
    </message>
    <message>
        <source>Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and a recording keeps at least %3 MiB free to finish its file.</source>
        <translation>폴더 %1의 디스크에 녹화에 필요한 공간이 부족합니다. 여유 공간은 %2 MiB이며, 녹화는 파일을 완료하기 위해 최소 %3 MiB의 여유 공간을 남겨 둡니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CTapedeckService</name>
    <message>
        <source>&lt;p&gt;To start recording, image compression has to be disabled first. If you click &lt;b&gt;Yes&lt;/b&gt;, image compression will be disabled automatically and recording will be started immediately. If you click &lt;b&gt;No&lt;/b&gt;, you have to disable image compression manually and then start recording again.&lt;/p&gt;&lt;p&gt;Do you want to disable image compression and start recording immediately?&lt;/p&gt;</source>
        <translation>&lt;p&gt;녹화를 시작하려면 먼저 이미지 압축을 비활성화해야 합니다. &lt;b&gt;예&lt;/b&gt;를 클릭하면 이미지 압축이 자동으로 비활성화되고 녹화가 즉시 시작됩니다. &lt;b&gt;아니요&lt;/b&gt;를 클릭하면 이미지 압축을 직접 비활성화한 후 녹화를 다시 시작해야 합니다.&lt;/p&gt;&lt;p&gt;이미지 압축을 비활성화하고 바로 녹화를 시작하시겠습니까?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Video recording will be started with the current settings. To change them, open the Recording Settings pane via the Window menu.</source>
        <translation>&lt;p&gt;현재 설정으로 비디오 녹화를 시작합니다. 설정을 변경하려면 창 메뉴에서 녹화 설정 창을 여십시오.</translation>
    </message>
    <message numerus="yes">
        <source>Finishing the recordings before the viewer closes: %n frames left to write.</source>
        <translation>
            <numerusform>뷰어를 닫기 전에 녹화를 완료하는 중입니다: 쓸 프레임이 %n개 남았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Grabbing has stopped. The recording stops once the buffered images are written.</source>
        <translation>캡처가 중지되었습니다. 버퍼의 이미지를 모두 쓰면 녹화가 중지됩니다.</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>녹화를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because %2. Its file is finished with the frames written until then.</source>
        <translation>&quot;%1&quot;의 녹화가 종료됩니다(사유: %2). 파일은 그때까지 쓴 프레임으로 완료됩니다.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because %2. Its files keep the frames written until then.</source>
        <translation>%2 때문에 &quot;%1&quot;의 녹화가 끝납니다. 파일에는 그때까지 기록된 프레임이 남습니다.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because the viewer is closing. Its file is finished with the frames written until then.</source>
        <translation>뷰어가 닫히고 있으므로 &quot;%1&quot;의 녹화가 종료됩니다. 파일은 그때까지 쓴 프레임으로 완료됩니다.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because the viewer is closing. Its files keep the frames written until then.</source>
        <translation>뷰어가 닫히고 있으므로 &quot;%1&quot;의 녹화가 끝납니다. 파일에는 그때까지 기록된 프레임이 남습니다.</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>비디오 녹화</translation>
    </message>
    <message>
        <source>the camera is being closed</source>
        <translation>카메라를 닫는 중</translation>
    </message>
    <message>
        <source>the camera was removed</source>
        <translation>카메라가 제거됨</translation>
    </message>
    <message>
        <source>the camera's connection was lost</source>
        <translation>카메라 연결이 끊어짐</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::RecordingStatusBar</name>
    <message>
        <source> Buffer %1 % </source>
        <translation> 버퍼 %1 % </translation>
    </message>
    <message>
        <source> Buffer usage %1 % </source>
        <translation> 버퍼 사용률 %1 % </translation>
    </message>
    <message>
        <source> Dropped %1 </source>
        <translation> 버림 %1 </translation>
    </message>
    <message>
        <source> Dropped frames %1 </source>
        <translation> 버린 프레임 %1 </translation>
    </message>
    <message>
        <source> Recorded %1 </source>
        <translation> 녹화 %1 </translation>
    </message>
    <message>
        <source> Recorded frames %1 </source>
        <translation> 녹화한 프레임 %1 </translation>
    </message>
    <message>
        <source> Skipped %1 </source>
        <translation> 건너뜀 %1 </translation>
    </message>
    <message>
        <source> Skipped by sampling %1 </source>
        <translation> 샘플링으로 건너뛴 프레임 %1 </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n frames left)</source>
        <translation>
            <numerusform>%1(%n개 프레임 남음)</numerusform>
        </translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>녹화 일시 중지됨</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>녹화 중지됨</translation>
    </message>
    <message>
        <source>Stopped. Writing images remaining in buffer</source>
        <translation>중지되었습니다. 버퍼에 남은 이미지를 쓰는 중</translation>
    </message>
</context>
</TS>
