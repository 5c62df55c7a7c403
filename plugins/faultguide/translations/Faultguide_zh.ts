<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Plugin::Faultguide::Internal::CProblemLog</name>
    <message>
        <source>Camera problems could not be listed: %1</source>
        <translation>无法列出相机问题：%1</translation>
    </message>
    <message>
        <source>Problem resolved: %1.</source>
        <translation>问题已解决：%1。</translation>
    </message>
    <message>
        <source>Problem: %1. %2</source>
        <translation>问题：%1。%2</translation>
    </message>
    <message>
        <source>Solved by the command &quot;%1&quot;.</source>
        <translation>可通过命令“%1”解决。</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultguide::Internal::FaultguideService</name>
    <message>
        <source>A problem with the ID &quot;%1&quot; has already been announced.</source>
        <translation>ID 为“%1”的问题已经公布。</translation>
    </message>
    <message>
        <source>Cannot add a problem with the ID &quot;%1&quot; because it has not been announced yet.</source>
        <translation>无法添加 ID 为“%1”的问题，因为它尚未公布。</translation>
    </message>
    <message>
        <source>No solution passed.</source>
        <translation>未传入解决方案。</translation>
    </message>
    <message>
        <source>The passed solution has no IDs.</source>
        <translation>传入的解决方案没有 ID。</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultguide::Problem</name>
    <message>
        <source>Cannot cast property with the name &quot;%1&quot; to the desired type. </source>
        <translation>无法将名为“%1”的属性转换为所需类型。</translation>
    </message>
    <message>
        <source>No property with the name &quot;%1&quot; was found in this problem instance.</source>
        <translation>在此问题实例中未找到名为“%1”的属性。</translation>
    </message>
</context>
</TS>
