<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
</context>
</TS>
