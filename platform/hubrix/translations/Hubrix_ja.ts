<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Plugin::Hubrix::CHubrixPlugin</name>
    <message>
        <source>No plug-in initializer.</source>
        <translation>プラグイン初期化子がありません。</translation>
    </message>
</context>
<context>
    <name>Plugin::Hubrix::COptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
</TS>
