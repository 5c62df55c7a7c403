<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Plugin::Sharpness::CSharpnessPlugin</name>
    <message>
        <source>Close Sharpness Indicator</source>
        <translation>선명도 표시기 닫기</translation>
    </message>
    <message>
        <source>Open Sharpness Indicator</source>
        <translation>선명도 표시기 열기</translation>
    </message>
</context>
<context>
    <name>Plugin::Sharpness::CSharpnessWidgetFactory</name>
    <message>
        <source>Sharpness Indicator</source>
        <translation>선명도 표시기</translation>
    </message>
</context>
<context>
    <name>Plugin::Sharpness::SharpnessWindow</name>
    <message>
        <source>&lt;P&gt;&lt;H3&gt;How to Use the Sharpness Indicator&lt;/H3&gt;&lt;/P&gt;&lt;P&gt;For the Sharpness Indicator to work, you first have to cycle through the entire focus range of your lens by turning the focus ring to its minimum and maximum positions once.&lt;/P&gt;&lt;P&gt;Initially, the sharpness ROI is displayed in the center of the image. You can adjust its size and position according to your needs.&lt;/P&gt;&lt;P&gt;The Sharpness Indicator works best on high-contrast images with clearly-defined edges.&lt;/P&gt;</source>
        <translation>&lt;P&gt;&lt;H3&gt;선명도 표시기 사용 방법&lt;/H3&gt;&lt;/P&gt;&lt;P&gt;선명도 표시기가 작동하려면 먼저 포커스 링을 최소 위치와 최대 위치까지 한 번씩 돌려 렌즈의 전체 초점 범위를 거쳐야 합니다.&lt;/P&gt;&lt;P&gt;처음에는 선명도 ROI가 이미지 중앙에 표시됩니다. 필요에 따라 크기와 위치를 조정할 수 있습니다.&lt;/P&gt;&lt;P&gt;선명도 표시기는 가장자리가 뚜렷한 고대비 이미지에서 가장 잘 작동합니다.&lt;/P&gt;</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>도움말 보기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Reset Sharpness Indicator</source>
        <translation>선명도 표시기 재설정</translation>
    </message>
</context>
</TS>
