<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CCrosshairOptionsPage</name>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>線の幅：</translation>
    </message>
    <message>
        <source>X Offset:</source>
        <translation>X オフセット：</translation>
    </message>
    <message>
        <source>Y Offset:</source>
        <translation>Y オフセット：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>CGridOptionsPage</name>
    <message>
        <source>Coarse</source>
        <translation>粗い</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>細かい</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::CPicturepanePlugin</name>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>画像を保存...</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>十字線を表示</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>100% 表示</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::CPicturepaneWidget</name>
    <message>
        <source>%1 was not saved: Save Image writes BMP (.bmp), TIFF (.tif, .tiff), PNG (.png) and raw (.raw) files. End the name with one of these.</source>
        <translation>%1 は保存されませんでした。「画像の保存」で書き込めるのは BMP (.bmp)、TIFF (.tif, .tiff)、PNG (.png)、raw (.raw) ファイルです。名前の末尾をこのいずれかにしてください。</translation>
    </message>
    <message>
        <source>Could not save the image to %1: %2.</source>
        <translation>画像を %1 に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Hide Crosshair</source>
        <translation>十字線を非表示</translation>
    </message>
    <message>
        <source>Hide Grid</source>
        <translation>グリッドを非表示</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像の保存</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>画像を保存...</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>十字線を表示</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>The file %1 already exists.
Do you want to overwrite it?</source>
        <translation>ファイル %1 は既に存在します。
上書きしますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>100% 表示</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom To Fit</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>you have no permission to write to the folder %1</source>
        <translation>フォルダー %1 への書き込み権限がありません</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::CRenderWidget</name>
    <message>
        <source>&lt;span style=&quot;font-family: sans; font-size: 24px; color: white;&quot;&gt;You are now in full-screen mode. Press &lt;strong&gt;Esc&lt;/strong&gt; to exit.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-family: sans; font-size: 24px; color: white;&quot;&gt;全画面表示モードです。&lt;strong&gt;Esc&lt;/strong&gt; キーで終了します。&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Center Crosshair</source>
        <translation>十字線を中央に配置</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
    <message>
        <source>Lock Crosshair</source>
        <translation>十字線をロック</translation>
    </message>
    <message>
        <source>Move Crosshair</source>
        <translation>十字線を移動</translation>
    </message>
    <message>
        <source>Reset Sharpness ROI to Default</source>
        <translation>シャープネス ROI を既定に戻す</translation>
    </message>
    <message>
        <source>Screen #1</source>
        <translation>画面 #1</translation>
    </message>
    <message>
        <source>Screen #2</source>
        <translation>画面 #2</translation>
    </message>
    <message>
        <source>Screen #3</source>
        <translation>画面 #3</translation>
    </message>
    <message>
        <source>Screen #4</source>
        <translation>画面 #4</translation>
    </message>
</context>
<context>
    <name>Plugin::Picturepane::Internal::ImageStatisticStatusBar</name>
    <message>
        <source> %1 shown </source>
        <translation> %1 表示 </translation>
    </message>
    <message>
        <source> In use by another tool </source>
        <translation> 別のツールが使用中 </translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>Bayer B:</source>
        <translation>Bayer B：</translation>
    </message>
    <message>
        <source>Bayer G:</source>
        <translation>Bayer G：</translation>
    </message>
    <message>
        <source>Bayer R:</source>
        <translation>Bayer R：</translation>
    </message>
    <message>
        <source>Frames painted per second, when fewer than the camera delivers</source>
        <translation>1 秒あたりに描画されたフレーム数（カメラの送出数より少ない場合）</translation>
    </message>
    <message>
        <source>Mono:</source>
        <translation>モノクロ：</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RGB：</translation>
    </message>
    <message>
        <source>RGBA:</source>
        <translation>RGBA：</translation>
    </message>
    <message>
        <source>YUV:</source>
        <translation>YUV：</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Compression ratio: %0 % (min.: %1 %; max.: %2 %)</source>
        <translation>圧縮率：%0 %（最小：%1 %、最大：%2 %）</translation>
    </message>
    <message>
        <source>Images: %1; Errors: %2</source>
        <translation>画像：%1、エラー：%2</translation>
    </message>
    <message>
        <source>Lossless: %0 Lossy: %1 Failed: %2</source>
        <translation>可逆：%0 非可逆：%1 失敗：%2</translation>
    </message>
</context>
</TS>
