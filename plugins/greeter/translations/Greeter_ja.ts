<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>GreeterHeaderBar</name>
    <message>
        <source>Welcome to zelto</source>
        <translation>zelto へようこそ</translation>
    </message>
</context>
</TS>
