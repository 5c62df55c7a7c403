<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>GreeterHeaderBar</name>
    <message>
        <source>Welcome to zelto</source>
        <translation>欢迎使用 zelto</translation>
    </message>
</context>
</TS>
