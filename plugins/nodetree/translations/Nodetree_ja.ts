<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Plugin::Nodetree::CNodetreeWidget</name>
    <message>
        <source>&lt;i&gt;Select any open camera in the Devices pane to display its features.&lt;/i&gt;</source>
        <translation>&lt;i&gt;機能を表示するには、デバイス ペインで開いているカメラを選択してください。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copy Camera Features</source>
        <translation>カメラ機能のコピー</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodetree::CNodetreeWidgetFactory</name>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
</context>
</TS>
