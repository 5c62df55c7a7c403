<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>QObject</name>
    <message>
        <source>&lt;p&gt;Error opening the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;Possible causes :&lt;ul&gt;&lt;li&gt;no internet connection&lt;/li&gt;&lt;li&gt;no browser installed&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Please check your system for any problems. If you can't determine the source of the problem, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;打开 Vardek 产品文档时出错。&lt;/p&gt;&lt;p&gt;可能的原因：&lt;ul&gt;&lt;li&gt;没有互联网连接&lt;/li&gt;&lt;li&gt;未安装浏览器&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;请检查您的系统是否存在问题。如果无法确定问题原因，请联系 Vardek 技术支持：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error opening the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;The page %1 is missing.&lt;/p&gt;&lt;p&gt;Please check your installation. If you can't determine the source of the problem, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;打开 Vardek 产品文档时出错。&lt;/p&gt;&lt;p&gt;页面 %1 不存在。&lt;/p&gt;&lt;p&gt;请检查您的安装。如果无法确定问题原因，请联系 Vardek 技术支持：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Opening the offline version of the Vardek Product Documentation.&lt;/p&gt; &lt;p&gt;An online version, which is updated regularly, is available as well. This offers the most up-to-date information.&lt;/p&gt;&lt;p&gt;Do you want to open the online version instead?&lt;/p&gt;&lt;p&gt;To change your preferences at a later stage, go to the &lt;b&gt;Options&lt;/b&gt; dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;正在打开 Vardek 产品文档的离线版本。&lt;/p&gt; &lt;p&gt;另有定期更新的在线版本，提供最新的信息。&lt;/p&gt;&lt;p&gt;是否改为打开在线版本？&lt;/p&gt;&lt;p&gt;以后如需更改此首选项，请转到&lt;b&gt;选项&lt;/b&gt;对话框。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This help topic has no page in the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;If you need help on it, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;此帮助主题在 Vardek 产品文档中没有页面。&lt;/p&gt;&lt;p&gt;如需有关帮助，请联系 Vardek 支持：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>自动 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Please open this PDF file:

%1</source>
        <translation>请打开此 PDF 文件：

%1</translation>
    </message>
    <message>
        <source>Please open this TXT file:

%1</source>
        <translation>请打开此 TXT 文件：

%1</translation>
    </message>
    <message>
        <source>Please open this file in a webbrowser:

%1</source>
        <translation>请在网页浏览器中打开此文件：

%1</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>静态 IP</translation>
    </message>
    <message>
        <source>Vardek Product Documentation</source>
        <translation>Vardek 产品文档</translation>
    </message>
</context>
</TS>
