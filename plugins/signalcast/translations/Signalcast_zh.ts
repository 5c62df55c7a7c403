<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>ActionCommandWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Settings you make here will be remembered between sessions. If you change cameras, you may have to reapply the settings.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您在此处所做的设置将在会话之间保留。如果更换相机，可能需要重新应用这些设置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Action Command Parameters</source>
        <translation>动作命令参数</translation>
    </message>
    <message>
        <source>Action Commands</source>
        <translation>动作命令</translation>
    </message>
    <message>
        <source>Auto-Configure</source>
        <translation>自动配置</translation>
    </message>
    <message>
        <source>Auto-Configure starts continuous image acquisition</source>
        <translation>自动配置会启动连续图像采集</translation>
    </message>
    <message>
        <source>Broadcast Address</source>
        <translation>广播地址</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Determine broadcast address and auto-configure cameras.</source>
        <translation>确定广播地址并自动配置相机。</translation>
    </message>
    <message>
        <source>Device Key</source>
        <translation>设备密钥</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Group Key</source>
        <translation>组密钥</translation>
    </message>
    <message>
        <source>Group Mask</source>
        <translation>组掩码</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Scheduled Action Commands</source>
        <translation>定时动作命令</translation>
    </message>
    <message>
        <source>Send Action Command</source>
        <translation>发送动作命令</translation>
    </message>
    <message>
        <source>Send action command to all cameras in the list.</source>
        <translation>向列表中的所有相机发送动作命令。</translation>
    </message>
    <message>
        <source>Using the broadcast address 255.255.255.255 includes all cameras that are connected to your network cards</source>
        <translation>使用广播地址 255.255.255.255 将包括连接到您网卡的所有相机</translation>
    </message>
</context>
<context>
    <name>Plugin::Signalcast::ActionCommandWidget</name>
    <message>
        <source>%1 of %2 cameras has executed the action command.</source>
        <translation>%2 台相机中有 %1 台已执行动作命令。</translation>
    </message>
    <message>
        <source>%1 of %2 cameras has executed the scheduled action command.</source>
        <translation>%2 台相机中有 %1 台已执行定时动作命令。</translation>
    </message>
    <message>
        <source>%1 of %2 cameras have executed the action command.</source>
        <translation>%2 台相机中有 %1 台已执行动作命令。</translation>
    </message>
    <message>
        <source>%1 of %2 cameras have executed the scheduled action command.</source>
        <translation>%2 台相机中有 %1 台已执行定时动作命令。</translation>
    </message>
    <message>
        <source>A scheduled action command has been sent.</source>
        <translation>已发送定时动作命令。</translation>
    </message>
    <message>
        <source>Action Command</source>
        <translation>动作命令</translation>
    </message>
    <message>
        <source>An action command has been sent.</source>
        <translation>已发送动作命令。</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Device Key</source>
        <translation>设备密钥</translation>
    </message>
    <message>
        <source>Error sending a scheduled action command.</source>
        <translation>发送定时动作命令时出错。</translation>
    </message>
    <message>
        <source>Error sending a scheduled action command: %1</source>
        <translation>发送定时动作命令时出错：%1</translation>
    </message>
    <message>
        <source>Error sending an action command.</source>
        <translation>发送动作命令时出错。</translation>
    </message>
    <message>
        <source>Error sending an action command: %1</source>
        <translation>发送动作命令时出错：%1</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>获取帮助</translation>
    </message>
    <message>
        <source>Group Key</source>
        <translation>组密钥</translation>
    </message>
    <message>
        <source>Group Mask</source>
        <translation>组掩码</translation>
    </message>
    <message>
        <source>Microsecond(s)</source>
        <translation>微秒</translation>
    </message>
    <message>
        <source>Millisecond(s)</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Nanosecond(s)</source>
        <translation>纳秒</translation>
    </message>
    <message>
        <source>No open cameras that support the &lt;b&gt;Action Command&lt;/b&gt; feature have been detected. Open cameras to populate the table.</source>
        <translation>未检测到支持&lt;b&gt;动作命令&lt;/b&gt;功能的已打开相机。请打开相机以填充表格。</translation>
    </message>
    <message>
        <source>Scheduled AC</source>
        <translation>定时 AC</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a 32-bit number (decimal, 0x hexadecimal or 0 octal).</source>
        <translation>%1“%2”不是 32 位数字（十进制、0x 十六进制或 0 八进制）。</translation>
    </message>
    <message>
        <source>The broadcast address &quot;%1&quot; is not an IPv4 address.</source>
        <translation>广播地址“%1”不是 IPv4 地址。</translation>
    </message>
    <message>
        <source>The camera is not synchronized to a master clock and therefore has no time reference.</source>
        <translation>相机未与主时钟同步，因此没有时间基准。</translation>
    </message>
    <message>
        <source>The cameras are not synchronized to a master clock and therefore has no time reference.</source>
        <translation>相机未与主时钟同步，因此没有时间基准。</translation>
    </message>
    <message>
        <source>The delay &quot;%1&quot; is not a whole number.</source>
        <translation>延迟“%1”不是整数。</translation>
    </message>
</context>
<context>
    <name>Plugin::Signalcast::Internal::CDockWidgetFactory</name>
    <message>
        <source>Action Commands</source>
        <translation>动作命令</translation>
    </message>
</context>
</TS>
