<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Plugin::Nodetree::CNodetreeWidget</name>
    <message>
        <source>&lt;i&gt;Select any open camera in the Devices pane to display its features.&lt;/i&gt;</source>
        <translation>&lt;i&gt;在设备窗格中选择任一已打开的相机以显示其特征。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copy Camera Features</source>
        <translation>复制相机特征</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodetree::CNodetreeWidgetFactory</name>
    <message>
        <source>Features</source>
        <translation>特征</translation>
    </message>
</context>
</TS>
