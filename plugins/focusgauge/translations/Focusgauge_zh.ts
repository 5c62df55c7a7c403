<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Plugin::Sharpness::CSharpnessPlugin</name>
    <message>
        <source>Close Sharpness Indicator</source>
        <translation>关闭清晰度指示器</translation>
    </message>
    <message>
        <source>Open Sharpness Indicator</source>
        <translation>打开清晰度指示器</translation>
    </message>
</context>
<context>
    <name>Plugin::Sharpness::CSharpnessWidgetFactory</name>
    <message>
        <source>Sharpness Indicator</source>
        <translation>清晰度指示器</translation>
    </message>
</context>
<context>
    <name>Plugin::Sharpness::SharpnessWindow</name>
    <message>
        <source>&lt;P&gt;&lt;H3&gt;How to Use the Sharpness Indicator&lt;/H3&gt;&lt;/P&gt;&lt;P&gt;For the Sharpness Indicator to work, you first have to cycle through the entire focus range of your lens by turning the focus ring to its minimum and maximum positions once.&lt;/P&gt;&lt;P&gt;Initially, the sharpness ROI is displayed in the center of the image. You can adjust its size and position according to your needs.&lt;/P&gt;&lt;P&gt;The Sharpness Indicator works best on high-contrast images with clearly-defined edges.&lt;/P&gt;</source>
        <translation>&lt;P&gt;&lt;H3&gt;如何使用清晰度指示器&lt;/H3&gt;&lt;/P&gt;&lt;P&gt;要使清晰度指示器工作，您首先需要将对焦环分别转到最小和最大位置一次，以遍历镜头的整个对焦范围。&lt;/P&gt;&lt;P&gt;清晰度 ROI 最初显示在图像中央。您可以根据需要调整其大小和位置。&lt;/P&gt;&lt;P&gt;清晰度指示器最适合边缘清晰的高对比度图像。&lt;/P&gt;</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>获取帮助</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset Sharpness Indicator</source>
        <translation>重置清晰度指示器</translation>
    </message>
</context>
</TS>
