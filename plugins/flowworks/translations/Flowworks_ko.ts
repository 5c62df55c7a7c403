<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CFlowworksOptionsPage</name>
    <message>
        <source>Display partial or &amp;corrupt images</source>
        <translation>불완전하거나 손상된 이미지 표시(&amp;C)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>CImageDecompressorDataModel</name>
    <message>
        <source>%1 more images weren't compressed in the last second because the size of the resulting image would have exceeded the desired compression ratio.</source>
        <translation>압축된 이미지 크기가 원하는 압축률을 초과하므로 지난 1초 동안 이미지 %1개가 추가로 압축되지 않았습니다.</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>이미지 압축</translation>
    </message>
    <message>
        <source>The current image wasn't compressed because the size of the resulting image would have exceeded the desired compression ratio. Try increasing the image compression ratio to solve this problem.</source>
        <translation>결과 이미지의 크기가 원하는 압축률을 초과하여 현재 이미지가 압축되지 않았습니다. 이미지 압축률을 높여 문제를 해결해 보십시오.</translation>
    </message>
</context>
</TS>
