<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>Static IP</source>
        <translation>固定 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>自動 IP</translation>
    </message>
    <message>
        <source>Vardek Product Documentation</source>
        <translation>Vardek 製品ドキュメント</translation>
    </message>
    <message>
        <source>Please open this file in a webbrowser:

%1</source>
        <translation>このファイルを Web ブラウザーで開いてください:

%1</translation>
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
</context>
</TS>
