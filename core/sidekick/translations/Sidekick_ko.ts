<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>Static IP</source>
        <translation>고정 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>자동 IP</translation>
    </message>
    <message>
        <source>Vardek Product Documentation</source>
        <translation>Vardek 제품 설명서</translation>
    </message>
    <message>
        <source>Please open this file in a webbrowser:

%1</source>
        <translation>이 파일을 웹 브라우저에서 여십시오:

%1</translation>
    </message>
    <message>
        <source>Please open this PDF file:

%1</source>
        <translation>이 PDF 파일을 여십시오:

%1</translation>
    </message>
    <message>
        <source>Please open this TXT file:

%1</source>
        <translation>이 TXT 파일을 여십시오:

%1</translation>
    </message>
</context>
</TS>
