<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Plugin::Hubrix::CHubrixPlugin</name>
    <message>
        <source>No plug-in initializer.</source>
        <translation>没有插件初始化器。</translation>
    </message>
</context>
<context>
    <name>Plugin::Hubrix::COptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
</TS>
