<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>GreeterHeaderBar</name>
    <message>
        <source>Welcome to zelto</source>
        <translation>zelto에 오신 것을 환영합니다</translation>
    </message>
</context>
</TS>
