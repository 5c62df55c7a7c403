<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidget</name>
    <message>
        <source>&lt;i&gt;Select any open camera in the Devices pane to display its features.&lt;/i&gt;</source>
        <translation>&lt;i&gt;機能を表示するには、デバイス ペインで開いているカメラを選択してください。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copy Camera Features</source>
        <translation>カメラ機能のコピー</translation>
    </message>
    <message>
        <source>Event Grabber Parameters</source>
        <translation>イベント グラバー パラメーター</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Host Transport Layer</source>
        <translation>ホスト トランスポート層</translation>
    </message>
    <message>
        <source>Image Format Conversion</source>
        <translation>画像フォーマット変換</translation>
    </message>
    <message>
        <source>My tab </source>
        <translation>マイタブ </translation>
    </message>
    <message>
        <source>Stream Parameters</source>
        <translation>ストリーム パラメーター</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::CNodetreeWidgetFactory</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Internal::Model::CFeatureTableModel</name>
    <message>
        <source>&lt;missing&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>This camera has no feature %1.</source>
        <translation>このカメラには機能 %1 がありません。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeWidget</name>
    <message>
        <source>&lt;not available&gt;</source>
        <translation>&lt;使用不可&gt;</translation>
    </message>
    <message>
        <source>&lt;not implemented&gt;</source>
        <translation>&lt;未実装&gt;</translation>
    </message>
    <message>
        <source>&lt;not readable&gt;</source>
        <translation>&lt;読み取り不可&gt;</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>機能タブの編集</translation>
    </message>
    <message>
        <source>No use case</source>
        <translation>ユースケースなし</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>ポーリング</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Images: %1; Errors: %2</source>
        <translation>画像：%1、エラー：%2</translation>
    </message>
</context>
<context>
    <name>nodetreeoptionmenu</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete this tab</source>
        <translation>このタブを削除</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>機能タブの編集</translation>
    </message>
    <message>
        <source>Features (drag them here from a feature table)</source>
        <translation>機能（機能テーブルからここへドラッグ）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Name of the tab</source>
        <translation>タブの名前</translation>
    </message>
    <message>
        <source>No features yet.</source>
        <translation>機能はまだありません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open a camera first.</source>
        <translation>先にカメラを開いてください。</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>タブ %1</translation>
    </message>
</context>
</TS>
