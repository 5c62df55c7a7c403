<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CTapedeckView</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;Get help&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;ヘルプを表示&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A supplementary package for recording videos in MP4 format (Windows and Linux) is available. For more information, click &lt;span style=&quot; font-weight:600;&quot;&gt;Get help&lt;/span&gt; in this pane.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;MP4 形式でビデオを録画するための追加パッケージ（Windows および Linux）があります。詳細については、このペインの &lt;span style=&quot; font-weight:600;&quot;&gt;ヘルプを表示&lt;/span&gt; をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>出力フォルダー：</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>出力形式：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>Record a frame every</source>
        <translation>録画するフレームの間隔</translation>
    </message>
    <message>
        <source>Recording buffer size:</source>
        <translation>録画バッファー サイズ：</translation>
    </message>
    <message>
        <source>Sequence of still images</source>
        <translation>静止画像のシーケンス</translation>
    </message>
    <message>
        <source>Set fixed playback speed:</source>
        <translation>固定再生速度を設定：</translation>
    </message>
    <message>
        <source>Stop recording after</source>
        <translation>録画を停止するまで</translation>
    </message>
    <message>
        <source>Use Compression:</source>
        <translation>圧縮を使用：</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>frame(s)</source>
        <translation>フレーム</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::CRecordingOptions</name>
    <message>
        <source>The recording settings of &quot;%1&quot; held values that cannot be used, replaced were: %2.</source>
        <translation>「%1」の録画設定に使用できない値が含まれていたため、次を置き換えました: %2。</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::CTapedeckView</name>
    <message>
        <source>Frame(s)</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Millisecond(s)</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Recording folder</source>
        <translation>録画フォルダー</translation>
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
        <translation>録画設定</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CRecordingController</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more were written but may be missing.</source>
        <translation>
            <numerusform>ほかに %n フレームが書き込まれましたが、失われている可能性があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were dropped</source>
        <translation>
            <numerusform>%n フレームが破棄</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk failed</source>
        <translation>
            <numerusform>%n フレームがディスク障害で消失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the disk was full</source>
        <translation>
            <numerusform>%n フレームがディスクの空き不足で消失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the file could not be finished</source>
        <translation>
            <numerusform>%n フレームがファイルを完了できず消失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were lost when the recording failed</source>
        <translation>
            <numerusform>%n フレームが録画失敗で消失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n were skipped by the chosen sampling</source>
        <translation>
            <numerusform>%n フレームが選択したサンプリングによりスキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>A frame could not be written to %1%2</source>
        <translation>フレームを %1 に書き込めませんでした%2</translation>
    </message>
    <message>
        <source>An error occurred during recording. Frame could not be placed into buffer. The recording was stopped.</source>
        <translation>録画中にエラーが発生しました。フレームをバッファーに格納できませんでした。録画を停止しました。</translation>
    </message>
    <message>
        <source>An error occurred during recording. Maximum AVI file size has been reached. The recording was stopped.</source>
        <translation>録画中にエラーが発生しました。AVI ファイルの最大サイズに達しました。録画を停止しました。</translation>
    </message>
    <message>
        <source>An error occurred during recording. The codec reported a fatal error. The recording was stopped.

Try another codec or change the pixel format or image size.</source>
        <translation>録画中にエラーが発生しました。コーデックが致命的なエラーを報告しました。録画を停止しました。

別のコーデックを試すか、ピクセル フォーマットまたは画像サイズを変更してください。</translation>
    </message>
    <message>
        <source>An unknown fatal error occurred during recording. The recording was stopped.</source>
        <translation>録画中に不明な致命的エラーが発生しました。録画を停止しました。</translation>
    </message>
    <message numerus="yes">
        <source>Of the %n frames the camera delivered, %1.</source>
        <translation>
            <numerusform>カメラが送出した %n フレームの内訳：%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full. %1 MiB are free in %2; a recording keeps at least %3 MiB free to finish its file.</source>
        <translation>ディスクがいっぱいです。%2 の空き容量は %1 MiB です。録画はファイルを完了するために少なくとも %3 MiB の空き容量を確保します。</translation>
    </message>
    <message>
        <source>The disk of the folder %1 can take no more files: it has no free file entries (inodes) left.</source>
        <translation>フォルダー %1 のディスクにはこれ以上ファイルを作成できません。空きファイル エントリ（inode）が残っていません。</translation>
    </message>
    <message numerus="yes">
        <source>The disk of the folder %1 does not answer: a write to it has not returned for %n seconds. The frames chosen for the recording are dropped while its queue is full; the recording goes on when the disk answers again.</source>
        <translation>
            <numerusform>フォルダー %1 のディスクが応答しません：書き込みが %n 秒間戻っていません。キューがいっぱいの間、録画用に選ばれたフレームは破棄されます。ディスクが再び応答すると録画は続行します。</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk of the folder %1 fails: it refuses to write (input/output error).</source>
        <translation>フォルダー %1 のディスクに障害があります：書き込みを受け付けません（入出力エラー）。</translation>
    </message>
    <message>
        <source>The disk of the folder %1 is read-only.</source>
        <translation>フォルダー %1 のディスクは読み取り専用です。</translation>
    </message>
    <message>
        <source>The file %1 could not be created.</source>
        <translation>ファイル %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>ファイル %1 を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>The output folder %1 could not be created.</source>
        <translation>出力フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The partial file %1 of the image being written could not be removed from the disk.</source>
        <translation>書き込み中だった画像の不完全なファイル %1 をディスクから削除できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 could not be finished: a write to its disk has not returned. It holds %n frames so far. The file is closed once the write returns.</source>
        <translation>
            <numerusform>録画 %1 を完了できませんでした：ディスクへの書き込みが戻っていません。現在 %n フレームが含まれています。書き込みが戻るとファイルを閉じます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording %1 holds %n frames.</source>
        <translation>
            <numerusform>録画 %1 には %n フレームが含まれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording %1 received no frames. No file was kept.</source>
        <translation>録画 %1 はフレームを受信しませんでした。ファイルは保持されていません。</translation>
    </message>
    <message>
        <source>The recording %1 received no frames; its file could not be removed.</source>
        <translation>録画 %1 はフレームを受信しませんでした。ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>The recording cannot keep up with the camera: the frames chosen for it come faster than they can be written, and those that find the queue full are dropped. A longer sampling interval or a smaller image keeps them all.</source>
        <translation>録画がカメラに追いつけません：録画用に選ばれたフレームが書き込みより速く届き、キューがいっぱいのときに届いたフレームは破棄されます。サンプリング間隔を長くするか画像を小さくすると、すべてのフレームを保持できます。</translation>
    </message>
    <message>
        <source>The recording could not be started. %1</source>
        <translation>録画を開始できませんでした。%1</translation>
    </message>
    <message>
        <source>The recording file %1 could not be finished: %2</source>
        <translation>録画ファイル %1 を完了できませんでした：%2</translation>
    </message>
    <message>
        <source>The recording was stopped: there was not enough memory to queue the next frame.</source>
        <translation>録画を停止しました: 次のフレームをキューに入れるためのメモリが足りませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; its file %1 keeps the %n frames written until then and plays with them.</source>
        <translation>
            <numerusform>録画を停止しました。ファイル %1 にはそれまでに書き込まれた %n フレームが保持され、再生できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording was stopped; no frame had been written to its file %1, which could not be removed.</source>
        <translation>録画を停止しました。ファイル %1 にはフレームが書き込まれておらず、ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>The recording was stopped; no frame had been written, and no file was left.</source>
        <translation>録画を停止しました。フレームは書き込まれておらず、ファイルは残っていません。</translation>
    </message>
    <message>
        <source>The recording was stopped; no image had been written.</source>
        <translation>録画を停止しました。画像は書き込まれていません。</translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n frames written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>録画を停止しました。書き込まれた %n フレームはディスク上で確認できず、失われている可能性があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written could not be confirmed on the disk and may be missing.</source>
        <translation>
            <numerusform>録画を停止しました。書き込まれた %n 枚の画像はディスク上で確認できず、失われている可能性があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The recording was stopped; the %n images written until then have been kept.</source>
        <translation>
            <numerusform>録画を停止しました。それまでに書き込まれた %n 枚の画像は保持されています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and a recording keeps %3 MiB free to finish its file, beside room for the next frames (%4 MiB).</source>
        <translation>フォルダー %1 のディスクには録画に必要な空き容量が残っていません。空き容量は %2 MiB ですが、録画はファイルを完了するために %3 MiB の空き容量を確保し、さらに次のフレームのための領域（%4 MiB）を必要とします。</translation>
    </message>
    <message>
        <source>Too little space is left on the disk of the folder %1 for the recording: %2 MiB are free, and a recording keeps at least %3 MiB free to finish its file.</source>
        <translation>フォルダー %1 のディスクには録画に必要な空き容量が残っていません。空き容量は %2 MiB ですが、録画はファイルを完了するために少なくとも %3 MiB の空き容量を確保します。</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::CTapedeckService</name>
    <message>
        <source>&lt;p&gt;To start recording, image compression has to be disabled first. If you click &lt;b&gt;Yes&lt;/b&gt;, image compression will be disabled automatically and recording will be started immediately. If you click &lt;b&gt;No&lt;/b&gt;, you have to disable image compression manually and then start recording again.&lt;/p&gt;&lt;p&gt;Do you want to disable image compression and start recording immediately?&lt;/p&gt;</source>
        <translation>&lt;p&gt;録画を開始するには、まず画像圧縮を無効にする必要があります。&lt;b&gt;はい&lt;/b&gt; をクリックすると、画像圧縮が自動的に無効になり、すぐに録画が開始されます。&lt;b&gt;いいえ&lt;/b&gt; をクリックした場合は、画像圧縮を手動で無効にしてから、もう一度録画を開始する必要があります。&lt;/p&gt;&lt;p&gt;画像圧縮を無効にしてすぐに録画を開始しますか？&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Video recording will be started with the current settings. To change them, open the Recording Settings pane via the Window menu.</source>
        <translation>&lt;p&gt;現在の設定でビデオ録画を開始します。設定を変更するには、ウィンドウ メニューから録画設定ペインを開いてください。</translation>
    </message>
    <message numerus="yes">
        <source>Finishing the recordings before the viewer closes: %n frames left to write.</source>
        <translation>
            <numerusform>ビューアーを閉じる前に録画を完了しています：書き込み待ちのフレームは残り %n です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Grabbing has stopped. The recording stops once the buffered images are written.</source>
        <translation>取得が停止しました。バッファー内の画像の書き込みが終わると録画が停止します。</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>録画を開始できませんでした。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because %2. Its file is finished with the frames written until then.</source>
        <translation>%2ため、「%1」の録画を終了します。ファイルはそれまでに書き込まれたフレームで完了します。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because %2. Its files keep the frames written until then.</source>
        <translation>%2ため、「%1」の録画を終了します。ファイルにはそれまでに書き込まれたフレームが残ります。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because the viewer is closing. Its file is finished with the frames written until then.</source>
        <translation>ビューアーを閉じているため、「%1」の録画を終了します。ファイルはそれまでに書き込まれたフレームで完了します。</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; ends because the viewer is closing. Its files keep the frames written until then.</source>
        <translation>ビューアーを閉じているため、「%1」の録画を終了します。ファイルにはそれまでに書き込まれたフレームが残ります。</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>ビデオ録画</translation>
    </message>
    <message>
        <source>the camera is being closed</source>
        <translation>カメラを閉じている</translation>
    </message>
    <message>
        <source>the camera was removed</source>
        <translation>カメラが取り外された</translation>
    </message>
    <message>
        <source>the camera's connection was lost</source>
        <translation>カメラの接続が失われた</translation>
    </message>
</context>
<context>
    <name>Plugin::Tapedeck::Internal::RecordingStatusBar</name>
    <message>
        <source> Buffer %1 % </source>
        <translation> バッファー %1 % </translation>
    </message>
    <message>
        <source> Buffer usage %1 % </source>
        <translation> バッファー使用率 %1 % </translation>
    </message>
    <message>
        <source> Dropped %1 </source>
        <translation> 破棄 %1 </translation>
    </message>
    <message>
        <source> Dropped frames %1 </source>
        <translation> 破棄フレーム数 %1 </translation>
    </message>
    <message>
        <source> Recorded %1 </source>
        <translation> 録画 %1 </translation>
    </message>
    <message>
        <source> Recorded frames %1 </source>
        <translation> 録画フレーム数 %1 </translation>
    </message>
    <message>
        <source> Skipped %1 </source>
        <translation> スキップ %1 </translation>
    </message>
    <message>
        <source> Skipped by sampling %1 </source>
        <translation> サンプリング スキップ数 %1 </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n frames left)</source>
        <translation>
            <numerusform>%1（残り %n フレーム）</numerusform>
        </translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>Recording paused</source>
        <translation>録画一時停止中</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>録画停止</translation>
    </message>
    <message>
        <source>Stopped. Writing images remaining in buffer</source>
        <translation>停止しました。バッファーに残っている画像を書き込んでいます</translation>
    </message>
</context>
</TS>
