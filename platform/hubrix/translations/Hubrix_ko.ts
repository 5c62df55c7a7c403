<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Plugin::Hubrix::CHubrixPlugin</name>
    <message>
        <source>No plug-in initializer.</source>
        <translation>플러그인 초기화자가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::Hubrix::COptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
</TS>
