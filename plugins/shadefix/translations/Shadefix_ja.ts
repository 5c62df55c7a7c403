<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Plugin::Shadefix::CShadefixPlugin</name>
    <message>
        <source>Vignetting Correction</source>
        <translation>周辺減光補正</translation>
    </message>
</context>
<context>
    <name>Plugin::Shadefix::Internal::CShadefix</name>
    <message>
        <source>Vignetting correction could not restore %1: %2</source>
        <translation>周辺減光補正で %1 を元に戻せませんでした: %2</translation>
    </message>
    <message>
        <source>Vignetting correction failed to determine parameters: %1</source>
        <translation>周辺減光補正でパラメーターを決定できませんでした：%1</translation>
    </message>
    <message>
        <source>Vignetting correction failed to upload the correction data to the camera.</source>
        <translation>周辺減光補正で補正データをカメラにアップロードできませんでした。</translation>
    </message>
    <message>
        <source>Vignetting correction has completed successfully with an error value of %1.</source>
        <translation>周辺減光補正が正常に完了しました。誤差値は %1 です。</translation>
    </message>
    <message>
        <source>Vignetting correction: Failed to activate vignetting correction.</source>
        <translation>周辺減光補正：周辺減光補正を有効にできませんでした。</translation>
    </message>
</context>
</TS>
