<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ActionCommandWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Settings you make here will be remembered between sessions. If you change cameras, you may have to reapply the settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ここで行った設定はセッション間で保持されます。カメラを変更した場合は、設定を再適用する必要があることがあります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Action Command Parameters</source>
        <translation>アクション コマンド パラメーター</translation>
    </message>
    <message>
        <source>Action Commands</source>
        <translation>アクション コマンド</translation>
    </message>
    <message>
        <source>Auto-Configure</source>
        <translation>自動構成</translation>
    </message>
    <message>
        <source>Auto-Configure starts continuous image acquisition</source>
        <translation>自動構成を行うと連続画像取得が開始されます</translation>
    </message>
    <message>
        <source>Broadcast Address</source>
        <translation>ブロードキャスト アドレス</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Determine broadcast address and auto-configure cameras.</source>
        <translation>ブロードキャスト アドレスを決定し、カメラを自動構成します。</translation>
    </message>
    <message>
        <source>Device Key</source>
        <translation>デバイス キー</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Group Key</source>
        <translation>グループ キー</translation>
    </message>
    <message>
        <source>Group Mask</source>
        <translation>グループ マスク</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Scheduled Action Commands</source>
        <translation>スケジュール アクション コマンド</translation>
    </message>
    <message>
        <source>Send Action Command</source>
        <translation>アクション コマンドを送信</translation>
    </message>
    <message>
        <source>Send action command to all cameras in the list.</source>
        <translation>一覧のすべてのカメラにアクション コマンドを送信します。</translation>
    </message>
    <message>
        <source>Using the broadcast address 255.255.255.255 includes all cameras that are connected to your network cards</source>
        <translation>ブロードキャスト アドレス 255.255.255.255 を使用すると、ネットワーク カードに接続されたすべてのカメラが対象になります</translation>
    </message>
</context>
<context>
    <name>Plugin::Signalcast::ActionCommandWidget</name>
    <message>
        <source>%1 of %2 cameras has executed the action command.</source>
        <translation>%2 台中 %1 台のカメラがアクション コマンドを実行しました。</translation>
    </message>
    <message>
        <source>%1 of %2 cameras has executed the scheduled action command.</source>
        <translation>%2 台中 %1 台のカメラがスケジュール アクション コマンドを実行しました。</translation>
    </message>
    <message>
        <source>%1 of %2 cameras have executed the action command.</source>
        <translation>%2 台中 %1 台のカメラがアクション コマンドを実行しました。</translation>
    </message>
    <message>
        <source>%1 of %2 cameras have executed the scheduled action command.</source>
        <translation>%2 台中 %1 台のカメラがスケジュール アクション コマンドを実行しました。</translation>
    </message>
    <message>
        <source>A scheduled action command has been sent.</source>
        <translation>スケジュール アクション コマンドを送信しました。</translation>
    </message>
    <message>
        <source>Action Command</source>
        <translation>アクション コマンド</translation>
    </message>
    <message>
        <source>An action command has been sent.</source>
        <translation>アクション コマンドを送信しました。</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Device Key</source>
        <translation>デバイス キー</translation>
    </message>
    <message>
        <source>Error sending a scheduled action command.</source>
        <translation>スケジュール アクション コマンドの送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error sending a scheduled action command: %1</source>
        <translation>スケジュール アクション コマンドの送信中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Error sending an action command.</source>
        <translation>アクション コマンドの送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Error sending an action command: %1</source>
        <translation>アクション コマンドの送信中にエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>ヘルプを表示</translation>
    </message>
    <message>
        <source>Group Key</source>
        <translation>グループ キー</translation>
    </message>
    <message>
        <source>Group Mask</source>
        <translation>グループ マスク</translation>
    </message>
    <message>
        <source>Microsecond(s)</source>
        <translation>マイクロ秒</translation>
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
        <source>Nanosecond(s)</source>
        <translation>ナノ秒</translation>
    </message>
    <message>
        <source>No open cameras that support the &lt;b&gt;Action Command&lt;/b&gt; feature have been detected. Open cameras to populate the table.</source>
        <translation>&lt;b&gt;アクション コマンド&lt;/b&gt; 機能に対応した、開いているカメラが検出されません。テーブルに表示するにはカメラを開いてください。</translation>
    </message>
    <message>
        <source>Scheduled AC</source>
        <translation>スケジュール AC</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a 32-bit number (decimal, 0x hexadecimal or 0 octal).</source>
        <translation>%1「%2」は 32 ビットの数値（10 進数、0x で始まる 16 進数、0 で始まる 8 進数）ではありません。</translation>
    </message>
    <message>
        <source>The broadcast address &quot;%1&quot; is not an IPv4 address.</source>
        <translation>ブロードキャスト アドレス「%1」は IPv4 アドレスではありません。</translation>
    </message>
    <message>
        <source>The camera is not synchronized to a master clock and therefore has no time reference.</source>
        <translation>カメラがマスター クロックに同期していないため、時刻の基準がありません。</translation>
    </message>
    <message>
        <source>The cameras are not synchronized to a master clock and therefore has no time reference.</source>
        <translation>カメラがマスター クロックに同期していないため、時刻の基準がありません。</translation>
    </message>
    <message>
        <source>The delay &quot;%1&quot; is not a whole number.</source>
        <translation>遅延「%1」は整数ではありません。</translation>
    </message>
</context>
<context>
    <name>Plugin::Signalcast::Internal::CDockWidgetFactory</name>
    <message>
        <source>Action Commands</source>
        <translation>アクション コマンド</translation>
    </message>
</context>
</TS>
