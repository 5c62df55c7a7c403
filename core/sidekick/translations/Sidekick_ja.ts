<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>&lt;p&gt;Error opening the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;Possible causes :&lt;ul&gt;&lt;li&gt;no internet connection&lt;/li&gt;&lt;li&gt;no browser installed&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Please check your system for any problems. If you can't determine the source of the problem, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vardek 製品ドキュメントを開く際にエラーが発生しました。&lt;/p&gt;&lt;p&gt;考えられる原因：&lt;ul&gt;&lt;li&gt;インターネットに接続されていない&lt;/li&gt;&lt;li&gt;ブラウザーがインストールされていない&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;システムに問題がないか確認してください。原因を特定できない場合は、Vardek サポートにお問い合わせください：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error opening the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;The page %1 is missing.&lt;/p&gt;&lt;p&gt;Please check your installation. If you can't determine the source of the problem, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vardek 製品ドキュメントを開く際にエラーが発生しました。&lt;/p&gt;&lt;p&gt;ページ %1 がありません。&lt;/p&gt;&lt;p&gt;インストールを確認してください。原因を特定できない場合は、Vardek サポートにお問い合わせください：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Opening the offline version of the Vardek Product Documentation.&lt;/p&gt; &lt;p&gt;An online version, which is updated regularly, is available as well. This offers the most up-to-date information.&lt;/p&gt;&lt;p&gt;Do you want to open the online version instead?&lt;/p&gt;&lt;p&gt;To change your preferences at a later stage, go to the &lt;b&gt;Options&lt;/b&gt; dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vardek 製品ドキュメントのオフライン版を開きます。&lt;/p&gt; &lt;p&gt;定期的に更新されるオンライン版もあり、最新の情報を提供しています。&lt;/p&gt;&lt;p&gt;代わりにオンライン版を開きますか？&lt;/p&gt;&lt;p&gt;後で設定を変更するには、&lt;b&gt;オプション&lt;/b&gt; ダイアログを使用してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This help topic has no page in the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;If you need help on it, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;このヘルプ トピックには Vardek 製品ドキュメントのページがありません。&lt;/p&gt;&lt;p&gt;この件でヘルプが必要な場合は、Vardek サポートにお問い合わせください：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>自動 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Please open this PDF file:

%1</source>
        <translation>この PDF ファイルを開いてください:

%1</translation>
    </message>
    <message>
        <source>Please open this TXT file:

%1</source>
        <translation>この TXT ファイルを開いてください:

%1</translation>
    </message>
    <message>
        <source>Please open this file in a webbrowser:

%1</source>
        <translation>このファイルを Web ブラウザーで開いてください:

%1</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>固定 IP</translation>
    </message>
    <message>
        <source>Vardek Product Documentation</source>
        <translation>Vardek 製品ドキュメント</translation>
    </message>
</context>
</TS>
