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
        <source>&quot;%1&quot; is grabbing, but no image has arrived for %2 seconds. The camera may have stopped sending, or its images do not reach this computer.</source>
        <translation>「%1」は取得中ですが、%2 秒間画像が届いていません。カメラが送信を停止したか、画像がこのコンピューターに届いていない可能性があります。</translation>
    </message>
    <message>
        <source>Grabbing in monitor mode: images come only while the application that controls the camera streams to this viewer.</source>
        <translation>モニターモードで取得中: カメラを制御しているアプリケーションがこのビューアーにストリーミングしている間だけ画像が届きます。</translation>
    </message>
    <message>
        <source>Images from &quot;%1&quot; arrive again.</source>
        <translation>「%1」からの画像が再び届いています。</translation>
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
        <source>The grab settings in %1 ask for %2 buffers of %3 bytes, more than a grab may use. The grab uses %4.</source>
        <translation>%1 の取得設定は %3 バイトのバッファーを %2 個求めていますが、これは取得で使用できる数を超えています。取得では %4 個を使用します。</translation>
    </message>
    <message>
        <source>Unknown compression mode found.</source>
        <translation>不明な圧縮モードが見つかりました。</translation>
    </message>
</context>
<context>
    <name>Plugin::DeviceRoster::Internal::CDeviceRoster</name>
    <message>
        <source>&quot;%1&quot; is not a valid IPv4 address. Enter four numbers from 0 to 255 separated by dots, for example 192.168.1.10.</source>
        <translation>「%1」は有効な IPv4 アドレスではありません。0 から 255 までの 4 つの数値をドットで区切って入力してください (例: 192.168.1.10)。</translation>
    </message>
    <message>
        <source>%1 is a multicast address: it names a group of receivers and is no camera's address. Enter the camera's own IP address.</source>
        <translation>%1 はマルチキャスト アドレスです。受信側のグループを指すアドレスで、カメラのアドレスではありません。カメラ自身の IP アドレスを入力してください。</translation>
    </message>
    <message>
        <source>%1 is the broadcast address: it reaches every device of a network and is no camera's address. Enter the camera's own IP address.</source>
        <translation>%1 はブロードキャスト アドレスです。ネットワーク上のすべての機器に届くアドレスで、カメラのアドレスではありません。カメラ自身の IP アドレスを入力してください。</translation>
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
        <source>No camera answered at %1. Check the IP configuration of the camera and of this computer.</source>
        <translation>%1 で応答したカメラはありません。カメラとこのコンピューターの IP 構成を確認してください。</translation>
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
