<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidgetFactory</name>
    <message>
        <source>Features</source>
        <translation>特征</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidget</name>
    <message>
        <source>Copy Camera Features</source>
        <translation>复制相机特征</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>特征</translation>
    </message>
    <message>
        <source>My tab </source>
        <translation>我的选项卡 </translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeWidget</name>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>编辑特征选项卡</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>轮询</translation>
    </message>
    <message>
        <source>No use case</source>
        <translation>无用例</translation>
    </message>
</context>
</TS>
