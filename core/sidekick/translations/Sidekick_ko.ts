<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>&lt;p&gt;Error opening the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;Possible causes :&lt;ul&gt;&lt;li&gt;no internet connection&lt;/li&gt;&lt;li&gt;no browser installed&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;Please check your system for any problems. If you can't determine the source of the problem, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vardek 제품 문서를 여는 중 오류가 발생했습니다.&lt;/p&gt;&lt;p&gt;가능한 원인:&lt;ul&gt;&lt;li&gt;인터넷 연결 없음&lt;/li&gt;&lt;li&gt;브라우저가 설치되지 않음&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;시스템에 문제가 없는지 확인하십시오. 문제의 원인을 찾을 수 없으면 Vardek 지원팀에 문의하십시오:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Error opening the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;The page %1 is missing.&lt;/p&gt;&lt;p&gt;Please check your installation. If you can't determine the source of the problem, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vardek 제품 문서를 여는 중 오류가 발생했습니다.&lt;/p&gt;&lt;p&gt;페이지 %1이(가) 없습니다.&lt;/p&gt;&lt;p&gt;설치를 확인하십시오. 문제의 원인을 찾을 수 없으면 Vardek 지원팀에 문의하십시오:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Opening the offline version of the Vardek Product Documentation.&lt;/p&gt; &lt;p&gt;An online version, which is updated regularly, is available as well. This offers the most up-to-date information.&lt;/p&gt;&lt;p&gt;Do you want to open the online version instead?&lt;/p&gt;&lt;p&gt;To change your preferences at a later stage, go to the &lt;b&gt;Options&lt;/b&gt; dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vardek 제품 문서의 오프라인 버전을 엽니다.&lt;/p&gt; &lt;p&gt;정기적으로 업데이트되는 온라인 버전도 있으며 최신 정보를 제공합니다.&lt;/p&gt;&lt;p&gt;대신 온라인 버전을 여시겠습니까?&lt;/p&gt;&lt;p&gt;나중에 기본 설정을 변경하려면 &lt;b&gt;옵션&lt;/b&gt; 대화 상자로 이동하십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This help topic has no page in the Vardek Product Documentation.&lt;/p&gt;&lt;p&gt;If you need help on it, please contact the Vardek support:&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 도움말 항목에는 Vardek 제품 설명서 페이지가 없습니다.&lt;/p&gt;&lt;p&gt;이에 대한 도움이 필요하면 Vardek 지원팀에 문의하십시오:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto IP</source>
        <translation>자동 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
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
    <message>
        <source>Please open this file in a webbrowser:

%1</source>
        <translation>이 파일을 웹 브라우저에서 여십시오:

%1</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>고정 IP</translation>
    </message>
    <message>
        <source>Vardek Product Documentation</source>
        <translation>Vardek 제품 설명서</translation>
    </message>
</context>
</TS>
