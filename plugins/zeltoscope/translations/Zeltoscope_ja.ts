<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CGeneralOptionPage</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Show verbose &amp;tooltips</source>
        <translation>詳細なツールチップを表示(&amp;T)</translation>
    </message>
    <message>
        <source>Use online &amp;help (instead of offline help)</source>
        <translation>オンライン ヘルプを使用（オフライン ヘルプの代わり）(&amp;H)</translation>
    </message>
</context>
<context>
    <name>CLanguageOptionPage</name>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>言語オプション</translation>
    </message>
    <message>
        <source>This changes the language of the Zeltoscope. Restart the Zeltoscope for the change to take effect.</source>
        <translation>Zeltoscope の言語を変更します。変更を有効にするには Zeltoscope を再起動してください。</translation>
    </message>
</context>
<context>
    <name>CMirroxOptionsPage</name>
    <message>
        <source>Camera Emulation</source>
        <translation>カメラ エミュレーション</translation>
    </message>
    <message>
        <source>Camera emulation devices allow you to try out basic camera features and to develop applications even if no physical camera is available. 

Note: Changes made here only affect the Zeltoscope and not the Zelto API.
For information about how to enable camera emulation system-wide, including the Zelto API, press F1.</source>
        <translation>カメラ エミュレーション デバイスを使用すると、実際のカメラがなくても基本的なカメラ機能を試したり、アプリケーションを開発したりできます。

注意：ここでの変更は Zeltoscope にのみ適用され、Zelto API には適用されません。
Zelto API を含めシステム全体でカメラ エミュレーションを有効にする方法については、F1 キーを押してください。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Number of camera emulation devices</source>
        <translation>カメラ エミュレーション デバイスの数</translation>
    </message>
</context>
<context>
    <name>CameraIpDialog</name>
    <message>
        <source>Add Remote GigE Camera</source>
        <translation>リモート GigE カメラの追加</translation>
    </message>
    <message>
        <source>An address from 0.0.0.0 to 0.0.0.255 is no camera's address.</source>
        <translation>0.0.0.0 から 0.0.0.255 までのアドレスはカメラのアドレスではありません。</translation>
    </message>
    <message>
        <source>Camera's IP Address:</source>
        <translation>カメラの IP アドレス：</translation>
    </message>
    <message>
        <source>Ok waits for a whole address: four numbers from 0 to 255 separated by dots, for example 192.168.1.10.</source>
        <translation>「OK」には完全なアドレスが必要です。0 から 255 までの 4 つの数をドットで区切って入力してください（例: 192.168.1.10）。</translation>
    </message>
    <message>
        <source>That key was refused: an IPv4 address is four numbers from 0 to 255 separated by dots.</source>
        <translation>そのキーは受け付けられませんでした: IPv4 アドレスは 0 から 255 までの 4 つの数値をドットで区切ったものです。</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginDetailsView</name>
    <message>
        <source> (optional)</source>
        <translation>（オプション）</translation>
    </message>
    <message>
        <source>Name: %1
Version: %2
Compatibility version: %3
Vendor: %4
Copyright: %5
License: %6
URL: %7
Location: %8
Description: %9
Dependencies: %10</source>
        <translation>名前：%1
バージョン：%2
互換バージョン：%3
ベンダー：%4
著作権：%5
ライセンス：%6
URL：%7
場所：%8
説明：%9
依存関係：%10</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginErrorView</name>
    <message>
        <source>No error.</source>
        <translation>エラーはありません。</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginView</name>
    <message>
        <source>%1 is required and cannot be disabled.</source>
        <translation>%1 は必須のため無効にできません。</translation>
    </message>
    <message>
        <source>A checked plug-in is enabled. Changes are stored with Close and take effect at the next start; required plug-ins cannot be disabled.</source>
        <translation>チェックされたプラグインは有効です。変更は「閉じる」で保存され、次回の起動時に有効になります。必須のプラグインは無効にできません。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>読み込み済み</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>ベンダー</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>FileAccessDialog</name>
    <message>
        <source>%1 could not be written to the camera.</source>
        <translation>%1 をカメラに書き込めませんでした。</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Camera File Download</source>
        <translation>カメラ ファイルのダウンロード</translation>
    </message>
    <message>
        <source>Camera File Upload</source>
        <translation>カメラ ファイルのアップロード</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Please select a camera file to download.</source>
        <translation>ダウンロードするカメラ ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a camera file to upload.</source>
        <translation>アップロードするカメラ ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Reading it failed after %L1 bytes: %2.</source>
        <translation>%L1 バイト読み込んだ後に読み込みが失敗しました: %2。</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>名前を付けてファイルを保存</translation>
    </message>
    <message>
        <source>The camera did not close its file %1, so it may not have taken it.</source>
        <translation>カメラがファイル %1 を閉じなかったため、ファイルを受け取っていない可能性があります。</translation>
    </message>
    <message>
        <source>The camera does not let its file %1 be written now.</source>
        <translation>カメラは現在ファイル %1 への書き込みを許可していません。</translation>
    </message>
    <message>
        <source>The camera refused the data (the file holds %L1 bytes): its file %2 may not hold a file this large, or the camera does not take this file.</source>
        <translation>カメラがデータを拒否しました（ファイルは %L1 バイト）。カメラのファイル %2 にこの大きさのファイルが収まらないか、カメラがこのファイルを受け付けません。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened for writing: %2</source>
        <translation>ファイル %1 を書き込み用に開けませんでした: %2</translation>
    </message>
    <message>
        <source>The selected file could not be complete written.</source>
        <translation>選択したファイルを最後まで書き込めませんでした。</translation>
    </message>
    <message>
        <source>The selected file could not be read from disk.</source>
        <translation>選択したファイルをディスクから読み取れませんでした。</translation>
    </message>
    <message>
        <source>The transfer failed after %L1 bytes: %2</source>
        <translation>%L1 バイト転送した後に転送が失敗しました: %2</translation>
    </message>
    <message>
        <source>The transfer was cancelled after %L1 bytes.</source>
        <translation>%L1 バイト転送した後に転送がキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>FileAccessDialogClass</name>
    <message>
        <source>Camera File Access</source>
        <translation>カメラ ファイル アクセス</translation>
    </message>
    <message>
        <source>Camera File:</source>
        <translation>カメラ ファイル：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CLoggingDockWidgetFactory</name>
    <message>
        <source>Message Log</source>
        <translation>メッセージ ログ</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CLoggingWidget</name>
    <message>
        <source>The stored number of messages to keep is not usable; the message log keeps %1.</source>
        <translation>保存されているメッセージの保持数は使用できません。メッセージログは %1 件を保持します。</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CZeltoscopeApp</name>
    <message>
        <source>%1 %2 %3-Bit has been started.</source>
        <translation>%1 %2 %3 ビットを起動しました。</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>カメラ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&lt;p&gt;This action restores the default window layout. Current window layout settings will not be saved.&lt;p/&gt;Do you want to continue?</source>
        <translation>&lt;p&gt;この操作により既定のウィンドウ レイアウトに戻ります。現在のウィンドウ レイアウト設定は保存されません。&lt;p/&gt;続行しますか？</translation>
    </message>
    <message>
        <source>About Zeltoscope</source>
        <translation>Zeltoscope について</translation>
    </message>
    <message>
        <source>Clear Message Log</source>
        <translation>メッセージ ログを消去</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+P</source>
        <translation>Ctrl+Alt+Shift+P</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Edit options</source>
        <translation>オプションの編集</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>アプリケーションを終了します</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>インストール済みプラグイン</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>ウィンドウ レイアウトのリセット</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: the settings changed in this run are not kept.</source>
        <translation>設定ファイル %1 に書き込めません: この実行中に変更した設定は保存されません。</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CZeltoscopeCameraHandler</name>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>&quot;%1&quot; を開けませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened. %2</source>
        <translation>「%1」を開けませんでした。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: the camera stopped answering while it was opened.</source>
        <translation>&quot;%1&quot; を開けませんでした: 開いている間にカメラが応答しなくなりました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been closed.</source>
        <translation>「%1」を閉じました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been detected.</source>
        <translation>「%1」を検出しました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been opened.</source>
        <translation>「%1」を開きました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed.</source>
        <translation>「%1」が取り外されました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer emulated (Number of camera emulation devices: %2): it has left the Devices pane, and it goes on until it is closed.</source>
        <translation>「%1」はエミュレートされなくなりました（カメラ エミュレーション デバイスの数: %2）。デバイス ペインから消えましたが、閉じるまで動作を続けます。</translation>
    </message>
    <message>
        <source>%1 holds no camera settings; nothing was changed.</source>
        <translation>%1 にはカメラの設定が含まれていません。何も変更されませんでした。</translation>
    </message>
    <message>
        <source>%1 is larger than a feature file of this camera can be; nothing was changed.</source>
        <translation>%1 は、このカメラの機能ファイルとして許される大きさを超えています。何も変更していません。</translation>
    </message>
    <message>
        <source>%1 is no feature file, or it is damaged; nothing was changed.</source>
        <translation>%1 は機能ファイルではないか、破損しています。何も変更していません。</translation>
    </message>
    <message>
        <source>%1, ... and %L2 more</source>
        <translation>%1, ... ほか %L2 件</translation>
    </message>
    <message>
        <source>Add Remote GigE Camera...</source>
        <translation>リモート GigE カメラの追加...</translation>
    </message>
    <message>
        <source>Adjusting image quality on &quot;%1&quot;.</source>
        <translation>「%1」の画質を調整しています。</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Automatic Image Adjustment</source>
        <translation>自動画像調整</translation>
    </message>
    <message>
        <source>Close Device</source>
        <translation>デバイスを閉じる</translation>
    </message>
    <message>
        <source>Connection lost &quot;%1&quot;</source>
        <translation>接続が失われました「%1」</translation>
    </message>
    <message>
        <source>Continuous Shot</source>
        <translation>連続撮影</translation>
    </message>
    <message>
        <source>Continuous shot on &quot;%1&quot; has been started.</source>
        <translation>「%1」の連続撮影を開始しました。</translation>
    </message>
    <message>
        <source>Continuous shot on &quot;%1&quot; has been stopped.</source>
        <translation>「%1」の連続撮影を停止しました。</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+L</source>
        <translation>Ctrl+Alt+Shift+L</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error while adjusting image quality on &quot;%1&quot;.</source>
        <translation>「%1」の画質の調整中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Features could not be saved to %1.</source>
        <translation>機能を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Features were not saved to %1: the camera names none of its settings as savable, so the file would hold no settings.</source>
        <translation>機能を %1 に保存しませんでした: カメラは保存できる設定を一つも示していないため、ファイルには設定が含まれません。</translation>
    </message>
    <message>
        <source>File Access ...</source>
        <translation>ファイル アクセス...</translation>
    </message>
    <message>
        <source>File Access...</source>
        <translation>ファイル アクセス...</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed %2 more times in the last second. Last error: &quot;%3&quot;</source>
        <translation>「%1」の画像取得が直近 1 秒間にさらに %2 回失敗しました。最後のエラー：「%3」</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed once more in the last second. Error: &quot;%2&quot;</source>
        <translation>「%1」の画像取得が直近 1 秒間にもう 1 回失敗しました。エラー：「%2」</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed! Error: &quot;%2&quot;</source>
        <translation>「%1」の画像取得に失敗しました！エラー：「%2」</translation>
    </message>
    <message>
        <source>Load Features</source>
        <translation>機能の読み込み</translation>
    </message>
    <message>
        <source>Load Features ...</source>
        <translation>機能の読み込み...</translation>
    </message>
    <message>
        <source>Load Features...</source>
        <translation>機能の読み込み...</translation>
    </message>
    <message>
        <source>Loading the features from %1 into %2 ...</source>
        <translation>%1 から %2 に機能を読み込んでいます...</translation>
    </message>
    <message>
        <source>Monitor Mode</source>
        <translation>モニター モード</translation>
    </message>
    <message>
        <source>Open Device</source>
        <translation>デバイスを開く</translation>
    </message>
    <message>
        <source>Open Device...</source>
        <translation>デバイスを開く...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Playback frame rate set to &quot;%1&quot;.</source>
        <translation>再生フレーム レートを「%1」に設定しました。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Recording Error</source>
        <translation>録画エラー</translation>
    </message>
    <message>
        <source>Recording has been continued.</source>
        <translation>録画を再開しました。</translation>
    </message>
    <message>
        <source>Recording has been paused.</source>
        <translation>録画を一時停止しました。</translation>
    </message>
    <message>
        <source>Recording has been started.</source>
        <translation>録画を開始しました。</translation>
    </message>
    <message>
        <source>Recording has been stopped.</source>
        <translation>録画を停止しました。</translation>
    </message>
    <message>
        <source>Save Features ...</source>
        <translation>機能の保存...</translation>
    </message>
    <message>
        <source>Save Features...</source>
        <translation>機能の保存...</translation>
    </message>
    <message>
        <source>Saved the camera's settings to %1 (values saved: %2).</source>
        <translation>カメラの設定を %1 に保存しました (保存した値: %2)。</translation>
    </message>
    <message>
        <source>Set the camera's settings from %1 (values set: %2): %3</source>
        <translation>%1 からカメラの設定を適用しました (設定した値: %2): %3</translation>
    </message>
    <message>
        <source>Single Shot</source>
        <translation>シングル ショット</translation>
    </message>
    <message>
        <source>Single shot on &quot;%1&quot; has been started.</source>
        <translation>「%1」のシングル ショットを開始しました。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The camera did not take the features from %1.</source>
        <translation>カメラは %1 の機能を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The feature file %1 could not be read; nothing was changed.</source>
        <translation>機能ファイル %1 を読み取れませんでした。何も変更していません。</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>録画を開始できませんでした。</translation>
    </message>
    <message>
        <source>Zelto Feature Stream</source>
        <translation>Zelto 機能ストリーム</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CGeneralOptionPage</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CLanguageOptionPage</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CMirroxOptionsPage</name>
    <message>
        <source>Camera Emulation</source>
        <translation>カメラ エミュレーション</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::PluginDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>エラーの詳細</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>インストール済みプラグイン</translation>
    </message>
    <message>
        <source>Plugin Details of %1</source>
        <translation>%1 のプラグインの詳細</translation>
    </message>
    <message>
        <source>Plugin Errors of %1</source>
        <translation>%1 のプラグイン エラー</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Clear Message Log</source>
        <translation>メッセージ ログを消去</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>重大</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Type	Time	Source	Message
</source>
        <translation>種類	時刻	ソース	メッセージ
</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
</TS>
