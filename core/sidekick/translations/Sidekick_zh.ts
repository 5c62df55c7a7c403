<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>QObject</name>
    <message>
        <source>Static IP</source>
        <translation>静态 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>自动 IP</translation>
    </message>
    <message>
        <source>Vardek Product Documentation</source>
        <translation>Vardek 产品文档</translation>
    </message>
    <message>
        <source>Please open this file in a webbrowser:

%1</source>
        <translation>请在网页浏览器中打开此文件：

%1</translation>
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
</context>
</TS>
