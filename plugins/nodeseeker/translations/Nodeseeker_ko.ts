<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidgetFactory</name>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidget</name>
    <message>
        <source>Copy Camera Features</source>
        <translation>카메라 기능 복사</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>My tab </source>
        <translation>내 탭 </translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeWidget</name>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>기능 탭 편집</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>폴링</translation>
    </message>
    <message>
        <source>No use case</source>
        <translation>사용 사례 없음</translation>
    </message>
</context>
</TS>
