<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidget</name>
    <message>
        <source>&lt;i&gt;Select any open camera in the Devices pane to display its features.&lt;/i&gt;</source>
        <translation>&lt;i&gt;在“设备”窗格中选择任一已打开的相机以显示其特征。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copy Camera Features</source>
        <translation>复制相机特征</translation>
    </message>
    <message>
        <source>Event Grabber Parameters</source>
        <translation>事件采集器参数</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>特征</translation>
    </message>
    <message>
        <source>Host Transport Layer</source>
        <translation>主机传输层</translation>
    </message>
    <message>
        <source>Image Format Conversion</source>
        <translation>图像格式转换</translation>
    </message>
    <message>
        <source>My tab </source>
        <translation>我的选项卡 </translation>
    </message>
    <message>
        <source>Stream Parameters</source>
        <translation>流参数</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidgetFactory</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>特征</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Internal::Model::CFeatureTableModel</name>
    <message>
        <source>&lt;missing&gt;</source>
        <translation>&lt;缺失&gt;</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>特征</translation>
    </message>
    <message>
        <source>This camera has no feature %1.</source>
        <translation>此相机没有特征 %1。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeWidget</name>
    <message>
        <source>&lt;not available&gt;</source>
        <translation>&lt;不可用&gt;</translation>
    </message>
    <message>
        <source>&lt;not implemented&gt;</source>
        <translation>&lt;未实现&gt;</translation>
    </message>
    <message>
        <source>&lt;not readable&gt;</source>
        <translation>&lt;不可读&gt;</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>编辑特征选项卡</translation>
    </message>
    <message>
        <source>No use case</source>
        <translation>无用例</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>轮询</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Images: %1; Errors: %2</source>
        <translation>图像：%1；错误：%2</translation>
    </message>
</context>
<context>
    <name>nodetreeoptionmenu</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete this tab</source>
        <translation>删除此选项卡</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>编辑特征选项卡</translation>
    </message>
    <message>
        <source>Features (drag them here from a feature table)</source>
        <translation>特征（从特征表拖到此处）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Name of the tab</source>
        <translation>选项卡名称</translation>
    </message>
    <message>
        <source>No features yet.</source>
        <translation>尚无特征。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open a camera first.</source>
        <translation>请先打开相机。</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>选项卡 %1</translation>
    </message>
</context>
</TS>
