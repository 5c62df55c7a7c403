<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CFlowworksOptionsPage</name>
    <message>
        <source>Display partial or &amp;corrupt images</source>
        <translation>不完全または破損した画像を表示(&amp;C)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>CImageDecompressorDataModel</name>
    <message>
        <source>%1 more images weren't compressed in the last second because the size of the resulting image would have exceeded the desired compression ratio.</source>
        <translation>圧縮後の画像サイズが指定の圧縮率を超えるため、直前の 1 秒間にさらに %1 枚の画像が圧縮されませんでした。</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>画像圧縮</translation>
    </message>
    <message>
        <source>The current image wasn't compressed because the size of the resulting image would have exceeded the desired compression ratio. Try increasing the image compression ratio to solve this problem.</source>
        <translation>圧縮後の画像サイズが指定の圧縮率を超えるため、現在の画像は圧縮されませんでした。この問題を解決するには、画像圧縮率を上げてみてください。</translation>
    </message>
</context>
</TS>
