<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>EditTabName</name>
    <message>
        <source>New feature tab</source>
        <translation>新功能选项卡</translation>
    </message>
</context>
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
        <source>Failed to set a feature value.</source>
        <translation>设置功能值失败。</translation>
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
    <name>Plugin::Nodeseeker::Legacy::NodetreeModel</name>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeView</name>
    <message>
        <source>No parameters match favorite selection.</source>
        <translation>没有与收藏选择匹配的参数。</translation>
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
        <source>Beginner</source>
        <translation>初级</translation>
    </message>
    <message>
        <source>Common Tasks</source>
        <translation>常见任务</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>编辑特征选项卡</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Guru</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>P&amp;olling</source>
        <translation>轮询(&amp;O)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refreshes the  feature tree</source>
        <translation>刷新功能树</translation>
    </message>
    <message>
        <source>Search for parameters</source>
        <translation>搜索参数</translation>
    </message>
    <message>
        <source>Show Unavailable Features</source>
        <translation>显示不可用的功能</translation>
    </message>
    <message>
        <source>User level: the features shown</source>
        <translation>用户级别：显示的功能</translation>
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
        <source>Add features by drag and drop</source>
        <translation>通过拖放添加功能</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>编辑特征选项卡</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
