<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Plugin::DeviceRoster::IInterface</name>
    <message>
        <source>The interface could not be opened: its transport layer gives no access to it.</source>
        <translation>インターフェースを開けませんでした: トランスポート層がこのインターフェースへのアクセスを提供していません。</translation>
    </message>
    <message>
        <source>The interface is open already.</source>
        <translation>インターフェースは既に開いています。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CCamera</name>
    <message>
        <source>Grabbing in monitor mode: images come only while the application that controls the camera streams to this viewer.</source>
        <translation>モニターモードで取得中: カメラを制御しているアプリケーションがこのビューアーにストリーミングしている間だけ画像が届きます。</translation>
    </message>
    <message>
        <source>Invalid compression descriptor hash size found.</source>
        <translation>圧縮記述子ハッシュのサイズが無効です。</translation>
    </message>
    <message>
        <source>Invalid compression descriptor size found.</source>
        <translation>圧縮記述子のサイズが無効です。</translation>
    </message>
    <message>
        <source>Invalid image size for decompression found.</source>
        <translation>展開する画像のサイズが無効です。</translation>
    </message>
    <message>
        <source>The grab settings in %1 ask for %2 buffers of %3 bytes, more memory than a grab may use. The grab uses %4.</source>
        <translation>%1 の取得設定は %3 バイトのバッファーを %2 個要求していますが、取得に使えるメモリーを超えています。取得には %4 個を使います。</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>不明な圧縮モードが見つかりました。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CDeviceRoster</name>
    <message>
        <source>Failed to find camera. Check the IP configuration.</source>
        <translation>カメラが見つかりませんでした。IP 構成を確認してください。</translation>
    </message>
    <message>
        <source>No GigE transport layer found.</source>
        <translation>GigE トランスポート層が見つかりません。</translation>
    </message>
    <message>
        <source>No active camera available at the moment.</source>
        <translation>現在アクティブなカメラはありません。</translation>
    </message>
    <message>
        <source>No camera found for the provided camera info.</source>
        <translation>指定されたカメラ情報に該当するカメラが見つかりません。</translation>
    </message>
    <message>
        <source>The camera with the provided info is not available because it has been opened in exclusive mode.</source>
        <translation>指定された情報のカメラは排他モードで開かれているため使用できません。</translation>
    </message>
    <message>
        <source>The image grab failed.</source>
        <translation>画像の取得に失敗しました。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CImageDecompressorService</name>
    <message>
        <source>Invalid compression descriptor size found.</source>
        <translation>圧縮記述子のサイズが無効です。</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>不明な圧縮モードが見つかりました。</translation>
    </message>
</context>
</TS>
