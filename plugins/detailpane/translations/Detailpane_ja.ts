<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Plugin::Detailpane::CDetailpaneFactory</name>
    <message>
        <source>Feature Properties</source>
        <translation>機能のプロパティ</translation>
    </message>
</context>
<context>
    <name>PropertiesWindow</name>
    <message>
        <source>Property</source>
        <comment>FeaturePropertiesHeaderProperty</comment>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>FeaturePropertiesHeaderValue</comment>
        <translation>値</translation>
    </message>
</context>
</TS>
