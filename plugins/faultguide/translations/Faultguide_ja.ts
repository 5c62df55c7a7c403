<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Plugin::Faultguide::Internal::CProblemLog</name>
    <message>
        <source>Camera problems could not be listed: %1</source>
        <translation>カメラの問題を一覧表示できませんでした: %1</translation>
    </message>
    <message>
        <source>Problem resolved: %1.</source>
        <translation>問題は解決しました: %1。</translation>
    </message>
    <message>
        <source>Problem: %1. %2</source>
        <translation>問題: %1。%2</translation>
    </message>
    <message>
        <source>Solved by the command &quot;%1&quot;.</source>
        <translation>コマンド「%1」で解決できます。</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultguide::Internal::FaultguideService</name>
    <message>
        <source>A problem with the ID &quot;%1&quot; has already been announced.</source>
        <translation>ID「%1」の問題はすでに登録されています。</translation>
    </message>
    <message>
        <source>Cannot add a problem with the ID &quot;%1&quot; because it has not been announced yet.</source>
        <translation>ID「%1」の問題はまだ登録されていないため追加できません。</translation>
    </message>
    <message>
        <source>No solution passed.</source>
        <translation>解決策が渡されていません。</translation>
    </message>
    <message>
        <source>The passed solution has no IDs.</source>
        <translation>渡された解決策に ID がありません。</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultguide::Problem</name>
    <message>
        <source>Cannot cast property with the name &quot;%1&quot; to the desired type. </source>
        <translation>名前「%1」のプロパティを目的の型に変換できません。</translation>
    </message>
    <message>
        <source>No property with the name &quot;%1&quot; was found in this problem instance.</source>
        <translation>この問題インスタンスに名前「%1」のプロパティはありません。</translation>
    </message>
</context>
</TS>
