<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Plugin::Shadefix::CShadefixPlugin</name>
    <message>
        <source>Vignetting Correction</source>
        <translation>暗角校正</translation>
    </message>
</context>
<context>
    <name>Plugin::Shadefix::Internal::CShadefix</name>
    <message>
        <source>Vignetting correction could not restore %1: %2</source>
        <translation>暗角校正无法恢复 %1：%2</translation>
    </message>
    <message>
        <source>Vignetting correction failed to determine parameters: %1</source>
        <translation>暗角校正无法确定参数：%1</translation>
    </message>
    <message>
        <source>Vignetting correction failed to upload the correction data to the camera.</source>
        <translation>暗角校正无法将校正数据上传到相机。</translation>
    </message>
    <message>
        <source>Vignetting correction has completed successfully with an error value of %1.</source>
        <translation>暗角校正已成功完成，误差值为 %1。</translation>
    </message>
    <message>
        <source>Vignetting correction: Failed to activate vignetting correction.</source>
        <translation>暗角校正：无法启用暗角校正。</translation>
    </message>
</context>
</TS>
