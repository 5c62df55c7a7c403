<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>CGeneralOptionPage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Show verbose &amp;tooltips</source>
        <translation>显示详细工具提示(&amp;T)</translation>
    </message>
    <message>
        <source>Use online &amp;help (instead of offline help)</source>
        <translation>使用在线帮助（而非离线帮助）(&amp;H)</translation>
    </message>
</context>
<context>
    <name>CLanguageOptionPage</name>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>语言选项</translation>
    </message>
    <message>
        <source>This changes the language of the Zeltoscope. Restart the Zeltoscope for the change to take effect.</source>
        <translation>此设置更改 Zeltoscope 的语言。重新启动 Zeltoscope 后更改生效。</translation>
    </message>
</context>
<context>
    <name>CMirroxOptionsPage</name>
    <message>
        <source>Camera Emulation</source>
        <translation>相机仿真</translation>
    </message>
    <message>
        <source>Camera emulation devices allow you to try out basic camera features and to develop applications even if no physical camera is available. 

Note: Changes made here only affect the Zeltoscope and not the Zelto API.
For information about how to enable camera emulation system-wide, including the Zelto API, press F1.</source>
        <translation>借助相机仿真设备，即使没有实体相机，也可以试用基本的相机功能并开发应用程序。

注意：此处所做的更改仅影响 Zeltoscope，不影响 Zelto API。
有关如何在整个系统（包括 Zelto API）中启用相机仿真的信息，请按 F1。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Number of camera emulation devices</source>
        <translation>相机仿真设备数量</translation>
    </message>
</context>
<context>
    <name>CameraIpDialog</name>
    <message>
        <source>Add Remote GigE Camera</source>
        <translation>添加远程 GigE 相机</translation>
    </message>
    <message>
        <source>An address from 0.0.0.0 to 0.0.0.255 is no camera's address.</source>
        <translation>0.0.0.0 到 0.0.0.255 之间的地址不是相机的地址。</translation>
    </message>
    <message>
        <source>Camera's IP Address:</source>
        <translation>相机的 IP 地址：</translation>
    </message>
    <message>
        <source>Ok waits for a whole address: four numbers from 0 to 255 separated by dots, for example 192.168.1.10.</source>
        <translation>“确定”需要完整的地址：用点分隔的四个 0 到 255 之间的数字，例如 192.168.1.10。</translation>
    </message>
    <message>
        <source>That key was refused: an IPv4 address is four numbers from 0 to 255 separated by dots.</source>
        <translation>该按键被拒绝：IPv4 地址是四个 0 到 255 之间、以点分隔的数字。</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginDetailsView</name>
    <message>
        <source> (optional)</source>
        <translation>（可选）</translation>
    </message>
    <message>
        <source>Name: %1
Version: %2
Compatibility version: %3
Vendor: %4
Copyright: %5
License: %6
URL: %7
Location: %8
Description: %9
Dependencies: %10</source>
        <translation>名称：%1
版本：%2
兼容版本：%3
供应商：%4
版权：%5
许可证：%6
URL：%7
位置：%8
说明：%9
依赖项：%10</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginErrorView</name>
    <message>
        <source>No error.</source>
        <translation>没有错误。</translation>
    </message>
</context>
<context>
    <name>Core::Plugin::PluginView</name>
    <message>
        <source>%1 is required and cannot be disabled.</source>
        <translation>%1 为必需插件，无法禁用。</translation>
    </message>
    <message>
        <source>A checked plug-in is enabled. Changes are stored with Close and take effect at the next start; required plug-ins cannot be disabled.</source>
        <translation>已勾选的插件为启用状态。更改在单击“关闭”时保存，并在下次启动时生效；必需的插件无法禁用。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>已加载</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>FileAccessDialog</name>
    <message>
        <source>%1 could not be written to the camera.</source>
        <translation>无法将 %1 写入相机。</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Camera File Download</source>
        <translation>相机文件下载</translation>
    </message>
    <message>
        <source>Camera File Upload</source>
        <translation>相机文件上传</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Please select a camera file to download.</source>
        <translation>请选择要下载的相机文件。</translation>
    </message>
    <message>
        <source>Please select a camera file to upload.</source>
        <translation>请选择要上传的相机文件。</translation>
    </message>
    <message>
        <source>Reading it failed after %L1 bytes: %2.</source>
        <translation>读取 %L1 字节后读取失败：%2。</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>文件另存为</translation>
    </message>
    <message>
        <source>The camera did not close its file %1, so it may not have taken it.</source>
        <translation>相机未关闭其文件 %1，因此可能未接收该文件。</translation>
    </message>
    <message>
        <source>The camera does not let its file %1 be written now.</source>
        <translation>相机当前不允许写入其文件 %1。</translation>
    </message>
    <message>
        <source>The camera refused the data (the file holds %L1 bytes): its file %2 may not hold a file this large, or the camera does not take this file.</source>
        <translation>相机拒绝了数据（该文件有 %L1 字节）：其文件 %2 可能无法容纳这么大的文件，或相机不接受此文件。</translation>
    </message>
    <message>
        <source>The file %1 could not be opened for writing: %2</source>
        <translation>无法打开文件 %1 进行写入：%2</translation>
    </message>
    <message>
        <source>The selected file could not be complete written.</source>
        <translation>无法完整写入所选文件。</translation>
    </message>
    <message>
        <source>The selected file could not be read from disk.</source>
        <translation>无法从磁盘读取所选文件。</translation>
    </message>
    <message>
        <source>The transfer failed after %L1 bytes: %2</source>
        <translation>传输 %L1 字节后失败：%2</translation>
    </message>
    <message>
        <source>The transfer was cancelled after %L1 bytes.</source>
        <translation>传输 %L1 字节后已取消。</translation>
    </message>
</context>
<context>
    <name>FileAccessDialogClass</name>
    <message>
        <source>Camera File Access</source>
        <translation>相机文件访问</translation>
    </message>
    <message>
        <source>Camera File:</source>
        <translation>相机文件：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CLoggingDockWidgetFactory</name>
    <message>
        <source>Message Log</source>
        <translation>消息日志</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CLoggingWidget</name>
    <message>
        <source>The stored number of messages to keep is not usable; the message log keeps %1.</source>
        <translation>保存的消息保留数量不可用；消息日志保留 %1 条。</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CZeltoscopeApp</name>
    <message>
        <source>%1 %2 %3-Bit has been started.</source>
        <translation>%1 %2 %3 位已启动。</translation>
    </message>
    <message>
        <source>&amp;Camera</source>
        <translation>相机(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&lt;p&gt;This action restores the default window layout. Current window layout settings will not be saved.&lt;p/&gt;Do you want to continue?</source>
        <translation>&lt;p&gt;此操作将恢复默认窗口布局，当前的窗口布局设置不会被保存。&lt;p/&gt;是否继续？</translation>
    </message>
    <message>
        <source>About Zeltoscope</source>
        <translation>关于 Zeltoscope</translation>
    </message>
    <message>
        <source>Clear Message Log</source>
        <translation>清除消息日志</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+P</source>
        <translation>Ctrl+Alt+Shift+P</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Edit options</source>
        <translation>编辑选项</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>已安装的插件</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Reset Window Layout</source>
        <translation>重置窗口布局</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: the settings changed in this run are not kept.</source>
        <translation>无法写入设置文件 %1: 本次运行中更改的设置不会被保存。</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::CZeltoscopeCameraHandler</name>
    <message>
        <source>&quot;%1&quot; could not be opened.</source>
        <translation>无法打开“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened. %2</source>
        <translation>无法打开“%1”。%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: the camera stopped answering while it was opened.</source>
        <translation>无法打开“%1”：打开过程中相机停止了响应。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been closed.</source>
        <translation>“%1”已关闭。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been detected.</source>
        <translation>已检测到“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been opened.</source>
        <translation>“%1”已打开。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed.</source>
        <translation>“%1”已移除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer emulated (Number of camera emulation devices: %2): it has left the Devices pane, and it goes on until it is closed.</source>
        <translation>“%1”不再被仿真（相机仿真设备数量：%2）：它已从设备窗格中移除，但在关闭之前会继续运行。</translation>
    </message>
    <message>
        <source>%1 holds no camera settings; nothing was changed.</source>
        <translation>%1 不包含任何相机设置；未做任何更改。</translation>
    </message>
    <message>
        <source>%1 is larger than a feature file of this camera can be; nothing was changed.</source>
        <translation>%1 大于此相机的特征文件可有的大小；未做任何更改。</translation>
    </message>
    <message>
        <source>%1 is no feature file, or it is damaged; nothing was changed.</source>
        <translation>%1 不是特征文件，或已损坏；未做任何更改。</translation>
    </message>
    <message>
        <source>%1, ... and %L2 more</source>
        <translation>%1, ... 以及另外 %L2 个</translation>
    </message>
    <message>
        <source>Add Remote GigE Camera...</source>
        <translation>添加远程 GigE 相机...</translation>
    </message>
    <message>
        <source>Adjusting image quality on &quot;%1&quot;.</source>
        <translation>正在调整“%1”的图像质量。</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Automatic Image Adjustment</source>
        <translation>自动图像调整</translation>
    </message>
    <message>
        <source>Close Device</source>
        <translation>关闭设备</translation>
    </message>
    <message>
        <source>Connection lost &quot;%1&quot;</source>
        <translation>连接丢失“%1”</translation>
    </message>
    <message>
        <source>Continuous Shot</source>
        <translation>连续采集</translation>
    </message>
    <message>
        <source>Continuous shot on &quot;%1&quot; has been started.</source>
        <translation>“%1”上的连续采集已开始。</translation>
    </message>
    <message>
        <source>Continuous shot on &quot;%1&quot; has been stopped.</source>
        <translation>“%1”上的连续采集已停止。</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Shift+L</source>
        <translation>Ctrl+Alt+Shift+L</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error while adjusting image quality on &quot;%1&quot;.</source>
        <translation>调整“%1”的图像质量时出错。</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Features could not be saved to %1.</source>
        <translation>无法将特征保存到 %1。</translation>
    </message>
    <message>
        <source>Features were not saved to %1: the camera names none of its settings as savable, so the file would hold no settings.</source>
        <translation>未将功能保存到 %1：相机没有标明任何可保存的设置，因此文件中不会包含任何设置。</translation>
    </message>
    <message>
        <source>File Access ...</source>
        <translation>文件访问...</translation>
    </message>
    <message>
        <source>File Access...</source>
        <translation>文件访问...</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed %2 more times in the last second. Last error: &quot;%3&quot;</source>
        <translation>“%1”上的图像采集在过去一秒内又失败了 %2 次。最后一个错误：“%3”</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed once more in the last second. Error: &quot;%2&quot;</source>
        <translation>“%1”上的图像采集在过去一秒内又失败了一次。错误：“%2”</translation>
    </message>
    <message>
        <source>Image acquisition on &quot;%1&quot; failed! Error: &quot;%2&quot;</source>
        <translation>“%1”上的图像采集失败！错误：“%2”</translation>
    </message>
    <message>
        <source>Load Features</source>
        <translation>加载特征</translation>
    </message>
    <message>
        <source>Load Features ...</source>
        <translation>加载特征...</translation>
    </message>
    <message>
        <source>Load Features...</source>
        <translation>加载特征...</translation>
    </message>
    <message>
        <source>Loading the features from %1 into %2 ...</source>
        <translation>正在将特征从 %1 加载到 %2 ...</translation>
    </message>
    <message>
        <source>Monitor Mode</source>
        <translation>监视模式</translation>
    </message>
    <message>
        <source>Open Device</source>
        <translation>打开设备</translation>
    </message>
    <message>
        <source>Open Device...</source>
        <translation>打开设备...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Playback frame rate set to &quot;%1&quot;.</source>
        <translation>播放帧率已设置为“%1”。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Recording Error</source>
        <translation>录制错误</translation>
    </message>
    <message>
        <source>Recording has been continued.</source>
        <translation>录制已继续。</translation>
    </message>
    <message>
        <source>Recording has been paused.</source>
        <translation>录制已暂停。</translation>
    </message>
    <message>
        <source>Recording has been started.</source>
        <translation>录制已开始。</translation>
    </message>
    <message>
        <source>Recording has been stopped.</source>
        <translation>录制已停止。</translation>
    </message>
    <message>
        <source>Save Features ...</source>
        <translation>保存特征...</translation>
    </message>
    <message>
        <source>Save Features...</source>
        <translation>保存特征...</translation>
    </message>
    <message>
        <source>Saved the camera's settings to %1 (values saved: %2).</source>
        <translation>已将相机设置保存到 %1（已保存的值：%2）。</translation>
    </message>
    <message>
        <source>Set the camera's settings from %1 (values set: %2): %3</source>
        <translation>已从 %1 应用相机设置（已设置的值：%2）：%3</translation>
    </message>
    <message>
        <source>Single Shot</source>
        <translation>单帧采集</translation>
    </message>
    <message>
        <source>Single shot on &quot;%1&quot; has been started.</source>
        <translation>“%1”上的单帧采集已开始。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The camera did not take the features from %1.</source>
        <translation>相机未接受来自 %1 的特征。</translation>
    </message>
    <message>
        <source>The feature file %1 could not be read; nothing was changed.</source>
        <translation>无法读取特征文件 %1；未做任何更改。</translation>
    </message>
    <message>
        <source>The recording could not be started.</source>
        <translation>无法开始录制。</translation>
    </message>
    <message>
        <source>Zelto Feature Stream</source>
        <translation>Zelto 特征流</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CGeneralOptionPage</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CLanguageOptionPage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::Internal::CMirroxOptionsPage</name>
    <message>
        <source>Camera Emulation</source>
        <translation>相机仿真</translation>
    </message>
</context>
<context>
    <name>Plugin::Zeltoscope::PluginDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>错误详细信息</translation>
    </message>
    <message>
        <source>Installed Plugins</source>
        <translation>已安装的插件</translation>
    </message>
    <message>
        <source>Plugin Details of %1</source>
        <translation>%1 的插件详细信息</translation>
    </message>
    <message>
        <source>Plugin Errors of %1</source>
        <translation>%1 的插件错误</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Clear Message Log</source>
        <translation>清除消息日志</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Type	Time	Source	Message
</source>
        <translation>类型	时间	来源	消息
</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
</TS>
