<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;p style=&quot;font-size:14pt&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; %3 %4&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:14pt&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; %3 %4&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
</context>
</TS>
