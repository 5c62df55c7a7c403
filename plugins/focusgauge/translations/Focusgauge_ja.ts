<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Plugin::Sharpness::CSharpnessPlugin</name>
    <message>
        <source>Close Sharpness Indicator</source>
        <translation>シャープネス インジケーターを閉じる</translation>
    </message>
    <message>
        <source>Open Sharpness Indicator</source>
        <translation>シャープネス インジケーターを開く</translation>
    </message>
</context>
<context>
    <name>Plugin::Sharpness::CSharpnessWidgetFactory</name>
    <message>
        <source>Sharpness Indicator</source>
        <translation>シャープネス インジケーター</translation>
    </message>
</context>
<context>
    <name>Plugin::Sharpness::SharpnessWindow</name>
    <message>
        <source>&lt;P&gt;&lt;H3&gt;How to Use the Sharpness Indicator&lt;/H3&gt;&lt;/P&gt;&lt;P&gt;For the Sharpness Indicator to work, you first have to cycle through the entire focus range of your lens by turning the focus ring to its minimum and maximum positions once.&lt;/P&gt;&lt;P&gt;Initially, the sharpness ROI is displayed in the center of the image. You can adjust its size and position according to your needs.&lt;/P&gt;&lt;P&gt;The Sharpness Indicator works best on high-contrast images with clearly-defined edges.&lt;/P&gt;</source>
        <translation>&lt;P&gt;&lt;H3&gt;シャープネス インジケーターの使い方&lt;/H3&gt;&lt;/P&gt;&lt;P&gt;シャープネス インジケーターを動作させるには、まずフォーカス リングを最小位置と最大位置まで一度ずつ回して、レンズのフォーカス範囲全体を通過させる必要があります。&lt;/P&gt;&lt;P&gt;最初、シャープネス ROI は画像の中央に表示されます。サイズと位置は必要に応じて調整できます。&lt;/P&gt;&lt;P&gt;シャープネス インジケーターは、エッジがはっきりしたコントラストの高い画像で最もよく機能します。&lt;/P&gt;</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>ヘルプを表示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset Sharpness Indicator</source>
        <translation>シャープネス インジケーターをリセット</translation>
    </message>
</context>
</TS>
