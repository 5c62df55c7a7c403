<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Plugin::Detailpane::CDetailpaneFactory</name>
    <message>
        <source>Feature Properties</source>
        <translation>特征属性</translation>
    </message>
</context>
<context>
    <name>PropertiesWindow</name>
    <message>
        <source>Property</source>
        <comment>FeaturePropertiesHeaderProperty</comment>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>FeaturePropertiesHeaderValue</comment>
        <translation>值</translation>
    </message>
</context>
</TS>
