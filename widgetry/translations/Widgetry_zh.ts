<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>ComboSlider</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>范围：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>范围：%1..%2（增量：%3）</translation>
    </message>
</context>
<context>
    <name>Core::Logging</name>
    <message>
        <source>%1 ... (%2 characters in all)</source>
        <translation>%1 ...（共 %2 个字符）</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>发生了意外错误</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>未给出原因</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>DoubleComboSlider</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>范围：%1..%2</translation>
    </message>
</context>
<context>
    <name>DoubleSpinBox</name>
    <message>
        <source>Range: %1..%2</source>
        <translation>范围：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>范围：%1..%2（增量：%3）</translation>
    </message>
</context>
<context>
    <name>FavoritesData</name>
    <message>
        <source>Favorites added here could not be kept, as another viewer saved a full list (%1 features, the most it can hold): %2.</source>
        <translation>在此添加的收藏无法保留，因为另一个查看器保存了已满的列表（%1 个功能，这是其上限）：%2。</translation>
    </message>
    <message>
        <source>The favorites hold %1 features, the most they can. Remove a favorite to add another.</source>
        <translation>收藏夹已有 %1 个功能，这是其上限。请先移除一个收藏再添加新的。</translation>
    </message>
</context>
<context>
    <name>FloatEditor</name>
    <message>
        <source>Dynamic cast on pNode has gone wrong!</source>
        <translation>pNode 的动态类型转换失败！</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>范围：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>范围：%1..%2（增量：%3）</translation>
    </message>
    <message>
        <source>The minimum value is larger than the maximum value!</source>
        <translation>最小值大于最大值！</translation>
    </message>
    <message>
        <source>The minimum value is larger than the to be set node value or the maximum value is smaller than the to be set node value!</source>
        <translation>最小值大于要设置的节点值，或最大值小于要设置的节点值！</translation>
    </message>
</context>
<context>
    <name>FloatSliderEditor</name>
    <message>
        <source>Could not retrieve an alias node on pNode</source>
        <translation>无法获取 pNode 的别名节点</translation>
    </message>
    <message>
        <source>Dynamic cast on pNode has gone wrong!</source>
        <translation>pNode 的动态类型转换失败！</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>范围：%1..%2</translation>
    </message>
    <message>
        <source>Range: %1..%2 (Increment: %3)</source>
        <translation>范围：%1..%2（增量：%3）</translation>
    </message>
    <message>
        <source>The alias increment cannot be '0'!</source>
        <translation>别名增量不能为“0”！</translation>
    </message>
    <message>
        <source>The given range or increment information of the given pNode is not valid</source>
        <translation>给定 pNode 的范围或增量信息无效</translation>
    </message>
    <message>
        <source>The minimum allowed value is larger than the to be set node value or the maximum allowed value is smaller than the to be set node value!</source>
        <translation>允许的最小值大于要设置的节点值，或允许的最大值小于要设置的节点值！</translation>
    </message>
    <message>
        <source>The minimum value is larger than the maximum value!</source>
        <translation>最小值大于最大值！</translation>
    </message>
</context>
<context>
    <name>IntEditor</name>
    <message>
        <source>&lt;not readable&gt;</source>
        <translation>&lt;不可读&gt;</translation>
    </message>
    <message>
        <source>Range: %1..%2</source>
        <translation>范围：%1..%2</translation>
    </message>
    <message>
        <source>Range: 0x%1..0x%2</source>
        <translation>范围：0x%1..0x%2</translation>
    </message>
</context>
<context>
    <name>IpAddressWidgetClass</name>
    <message>
        <source>&amp;MAC Address:</source>
        <translation>MAC 地址(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Subnet Mask:</source>
        <translation>子网掩码(&amp;S)：</translation>
    </message>
    <message>
        <source>Default &amp;Gateway:</source>
        <translation>默认网关(&amp;G)：</translation>
    </message>
    <message>
        <source>IP &amp;Address:</source>
        <translation>IP 地址(&amp;A)：</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Please specify an IP address.</source>
        <translation>请指定 IP 地址。</translation>
    </message>
</context>
<context>
    <name>NodetreeINodeItem</name>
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
        <source>Locked while the camera streams; stop grabbing to change it.</source>
        <translation>相机传输图像时已锁定；停止采集后即可更改。</translation>
    </message>
</context>
<context>
    <name>NodetreeModel</name>
    <message>
        <source>%1 %2 (%3 are unavailable for the current camera)</source>
        <translation>%1 %2（其中 %3 个不适用于当前相机）</translation>
    </message>
    <message>
        <source>%1 %2 (%3 is unavailable for the current camera)</source>
        <translation>%1 %2（其中 %3 个不适用于当前相机）</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Favorites&lt;/h3&gt;&lt;b&gt;This node contains a list of features selected by the user&lt;/b&gt;&lt;br&gt;&lt;br&gt;To add a feature, right-click the feature and choose 'Add to Favorites' from the context menu. You can also use drag and drop to add features to your favorites.&lt;br&gt;Favorites can be moved up and down within the list as well as removed from the list by right-clicking an item and choosing the appropriate option from the context menu.</source>
        <translation>&lt;h3&gt;收藏夹&lt;/h3&gt;&lt;b&gt;此节点包含用户选择的特征列表&lt;/b&gt;&lt;br&gt;&lt;br&gt;要添加特征，请右键单击该特征，然后从上下文菜单中选择“添加到收藏夹”。也可以通过拖放将特征添加到收藏夹。&lt;br&gt;右键单击某项并从上下文菜单中选择相应选项，可在列表中上下移动收藏项或将其从列表中删除。</translation>
    </message>
    <message>
        <source>Add favorites by right-clicking a feature below.</source>
        <translation>右键单击下方的特征即可添加收藏。</translation>
    </message>
    <message>
        <source>Failed to get a feature value</source>
        <translation>获取特征值失败</translation>
    </message>
    <message>
        <source>Failed to get the node 'Root' from the node map</source>
        <translation>无法从节点映射中获取节点“Root”</translation>
    </message>
    <message>
        <source>Failed to set a feature value.</source>
        <translation>设置特征值失败。</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>特征</translation>
    </message>
    <message>
        <source>To add a feature, right-click the feature and choose 'Add to Favorites' from the context menu. You can also use drag and drop to add features to your favorites.</source>
        <translation>要添加特征，请右键单击该特征，然后从上下文菜单中选择“添加到收藏夹”。也可以通过拖放将特征添加到收藏夹。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>NodetreeView</name>
    <message>
        <source>No search results found.</source>
        <translation>未找到搜索结果。</translation>
    </message>
</context>
<context>
    <name>NodetreeWidget</name>
    <message>
        <source>&lt;B&gt;%1 search results (%2 of them visible at higher user level)&lt;/B&gt;</source>
        <translation>&lt;B&gt;%1 个搜索结果（其中 %2 个在更高用户级别下可见）&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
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
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>轮询</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Search (%1)</source>
        <translation>搜索 (%1)</translation>
    </message>
</context>
<context>
    <name>NodetreeWidgetClass</name>
    <message>
        <source>NodetreeWidget</source>
        <translation>NodetreeWidget</translation>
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
        <translation>刷新特征树</translation>
    </message>
    <message>
        <source>Show Unavailable Favorites</source>
        <translation>显示不可用的收藏项</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Don't show this dialog again</source>
        <translation>不再显示此对话框(&amp;D)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Node is empty.</source>
        <translation>节点为空。</translation>
    </message>
    <message>
        <source>Node not readable.</source>
        <translation>节点不可读。</translation>
    </message>
    <message>
        <source>Node not writable.</source>
        <translation>节点不可写。</translation>
    </message>
    <message>
        <source>Unexpected exception occurred</source>
        <translation>发生意外异常</translation>
    </message>
</context>
<context>
    <name>ToolButtonEditor</name>
    <message>
        <source>Execute</source>
        <translation>执行</translation>
    </message>
</context>
<context>
    <name>ZeltoQtSpinBox</name>
    <message>
        <source>&quot;%1&quot; is not a whole number: allowed are %2 to %3. The value was not changed.</source>
        <translation>“%1”不是整数：允许的范围是 %2 到 %3。值未更改。</translation>
    </message>
    <message>
        <source>%1 is not a step of the increment: allowed are %2 to %3 in steps of %4. The value was not changed.</source>
        <translation>%1 不符合增量步长：允许的范围是 %2 到 %3，步长为 %4。值未更改。</translation>
    </message>
    <message>
        <source>%1 is out of range: allowed are %2 to %3. The value was not changed.</source>
        <translation>%1 超出范围：允许的范围是 %2 到 %3。值未更改。</translation>
    </message>
</context>
</TS>
