<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>EditTabName</name>
    <message>
        <source>New feature tab</source>
        <translation>新しい機能タブ</translation>
    </message>
</context>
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
        <source>Failed to set a feature value.</source>
        <translation>機能の値を設定できませんでした。</translation>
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
    <name>Plugin::Nodeseeker::Legacy::NodetreeModel</name>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>Plugin::Nodeseeker::Legacy::NodetreeView</name>
    <message>
        <source>No parameters match favorite selection.</source>
        <translation>お気に入りの選択に一致するパラメーターはありません。</translation>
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
        <source>Beginner</source>
        <translation>ビギナー</translation>
    </message>
    <message>
        <source>Common Tasks</source>
        <translation>一般的なタスク</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>機能タブの編集</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>エキスパート</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Guru</source>
        <translation>グル</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>P&amp;olling</source>
        <translation>ポーリング(&amp;O)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refreshes the  feature tree</source>
        <translation>機能ツリーを更新します</translation>
    </message>
    <message>
        <source>Search for parameters</source>
        <translation>パラメーターを検索</translation>
    </message>
    <message>
        <source>Show Unavailable Features</source>
        <translation>使用できない機能を表示</translation>
    </message>
    <message>
        <source>User level: the features shown</source>
        <translation>ユーザーレベル: 表示する機能</translation>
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
        <source>Add features by drag and drop</source>
        <translation>ドラッグ＆ドロップで機能を追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit Feature Tabs</source>
        <translation>機能タブの編集</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
