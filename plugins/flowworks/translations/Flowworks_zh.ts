<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CFlowworksOptionsPage</name>
    <message>
        <source>Display partial or &amp;corrupt images</source>
        <translation>显示不完整或损坏的图像(&amp;C)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CImageDecompressorDataModel</name>
    <message>
        <source>%1 more images weren't compressed in the last second because the size of the resulting image would have exceeded the desired compression ratio.</source>
        <translation>过去一秒内又有 %1 幅图像未被压缩，因为压缩后的图像大小会超出所需的压缩比。</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>图像压缩</translation>
    </message>
    <message>
        <source>The current image wasn't compressed because the size of the resulting image would have exceeded the desired compression ratio. Try increasing the image compression ratio to solve this problem.</source>
        <translation>当前图像未被压缩，因为压缩后的图像大小会超出所需的压缩比。请尝试提高图像压缩比来解决此问题。</translation>
    </message>
</context>
</TS>
