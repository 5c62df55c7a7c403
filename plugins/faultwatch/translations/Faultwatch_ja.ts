<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Plugin::Faultwatch::Catalogue</name>
    <message>
        <source>Buffer Underrun Detected</source>
        <translation>バッファーアンダーランを検出しました</translation>
    </message>
    <message>
        <source>Buffer(s) Grabbed Incompletely</source>
        <translation>バッファーの取得が不完全です</translation>
    </message>
    <message>
        <source>Currently, you will not be able to use the device. Make sure that the IP address of the device is in the same subnet as the adapter that the device is connected to.</source>
        <translation>現在、このデバイスは使用できません。デバイスの IP アドレスが、デバイスを接続しているネットワークアダプターと同じサブネットにあることを確認してください。</translation>
    </message>
    <message>
        <source>Device Doesn't Support USB 2.0 High-Speed</source>
        <translation>デバイスは USB 2.0 High-Speed に対応していません</translation>
    </message>
    <message>
        <source>Failed Buffer(s) Detected</source>
        <translation>失敗したバッファーを検出しました</translation>
    </message>
    <message>
        <source>GigE Device Unreachable</source>
        <translation>GigE デバイスに到達できません</translation>
    </message>
    <message>
        <source>If the host gets out of sync within the streaming process, it initiates a resynchronization, and the camera's internal buffer is flushed. This may occur when the connection between the camera and the host is faulty. A host being out of sync results in massive image loss.&lt;/br&gt;Check whether you're using a suitable host controller or hub. For a list of accessories recommended by Vardek, see the &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt; (RW583920) application note, which is available on the Vardek website.&lt;/br&gt;Also check whether the host controller driver is up-to-date and whether the cable is USB 3.0-compatible and connected correctly.</source>
        <translation>ストリーミング処理中にホストの同期が外れると、ホストは再同期を開始し、カメラの内部バッファーが消去されます。これは、カメラとホストの間の接続に問題がある場合に起こることがあります。ホストの同期が外れると、大量の画像が失われます。&lt;/br&gt;適切なホストコントローラーまたはハブを使用しているか確認してください。Vardek が推奨するアクセサリーの一覧は、アプリケーションノート &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt;（RW583920）を参照してください。Vardek の Web サイトで入手できます。&lt;/br&gt;また、ホストコントローラーのドライバーが最新であるか、ケーブルが USB 3.0 対応で正しく接続されているかも確認してください。</translation>
    </message>
    <message>
        <source>Missed Frame(s) Detected</source>
        <translation>フレームの欠落を検出しました</translation>
    </message>
    <message>
        <source>One or more buffers with the status &quot;Failed&quot; have been detected.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; camera parameter.&lt;/br&gt;If this doesn't fix the problem, check whether you're using a suitable host controller or hub. For a list of accessories recommended by Vardek, see the &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt; (RW583920) application note, which is available on the Vardek website.Also check whether the host controller driver is up-to-date and whether the cable is USB 3.0-compatible and connected correctly.</source>
        <translation>ステータスが「Failed」のバッファーが 1 つ以上検出されました。&lt;/br&gt;帯域幅マネージャーを使用してカメラの帯域幅を下げてください。これはカメラパラメーター &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; に影響します。&lt;/br&gt;それでも問題が解決しない場合は、適切なホストコントローラーまたはハブを使用しているか確認してください。Vardek が推奨するアクセサリーの一覧は、アプリケーションノート &lt;i&gt;Recommended Accessories for Vardek USB 3.0 Cameras&lt;/i&gt;（RW583920）を参照してください。Vardek の Web サイトで入手できます。また、ホストコントローラーのドライバーが最新であるか、ケーブルが USB 3.0 対応で正しく接続されているかも確認してください。</translation>
    </message>
    <message>
        <source>One or more frames were lost due to insufficient buffers in the input grabbing queue.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; and &lt;b&gt;Packet Size&lt;/b&gt; camera parameters in the &lt;b&gt;Transport Layer&lt;/b&gt; category.</source>
        <translation>入力取得キューのバッファーが不足したため、1 つ以上のフレームが失われました。&lt;/br&gt;帯域幅マネージャーを使用してカメラの帯域幅を下げてください。これは &lt;b&gt;Transport Layer&lt;/b&gt; カテゴリーのカメラパラメーター &lt;b&gt;Inter-Packet Delay&lt;/b&gt; と &lt;b&gt;Packet Size&lt;/b&gt; に影響します。</translation>
    </message>
    <message>
        <source>One or more incompletely grabbed buffers with at least one failed packet have been detected. This can be caused by performance problems of the network hardware used, i.e., network adapter, switch, or ethernet cable.&lt;/br&gt;Use the Bandwidth Manager to optimize the &lt;b&gt;Packet Size&lt;/b&gt; and the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; camera parameters.</source>
        <translation>少なくとも 1 つのパケットが失敗した、取得が不完全なバッファーが 1 つ以上検出されました。原因として、使用しているネットワークハードウェア（ネットワークアダプター、スイッチ、イーサネットケーブル）の性能の問題が考えられます。&lt;/br&gt;帯域幅マネージャーを使用して、カメラパラメーター &lt;b&gt;Packet Size&lt;/b&gt; と &lt;b&gt;Inter-Packet Delay&lt;/b&gt; を最適化してください。</translation>
    </message>
    <message>
        <source>One or more missed frames have been detected. The xHCI host controller used may not support the bandwidth of the camera or may not retrieve the acquired images in time. &lt;br&gt;Increasing the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; camera parameter may fix this.&lt;/br&gt;Use the Bandwidth Manager to decrease the camera bandwidth. This affects the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; camera parameter.</source>
        <translation>フレームの欠落が 1 つ以上検出されました。使用している xHCI ホストコントローラーがカメラの帯域幅に対応していないか、取得した画像を時間内に受け取れていない可能性があります。&lt;br&gt;カメラパラメーター &lt;b&gt;Maximum Transfer Size&lt;/b&gt; を大きくすると解決することがあります。&lt;/br&gt;帯域幅マネージャーを使用してカメラの帯域幅を下げてください。これはカメラパラメーター &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; に影響します。</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Packet Size&lt;/b&gt; parameter should always be set to the maximum value that your network hardware can handle.&lt;/br&gt;For most configurations, a packet size of 1500 bytes is sufficient. If required, you can increase the packet size to reduce Ethernet overhead load and improve network efficiency. Vardek recommends increasing the packet size to a maximum of 9014 bytes.</source>
        <translation>パラメーター &lt;b&gt;Packet Size&lt;/b&gt; は、常にネットワークハードウェアが扱える最大値に設定してください。&lt;/br&gt;ほとんどの構成では、1500 バイトのパケットサイズで十分です。必要に応じてパケットサイズを大きくすると、イーサネットのオーバーヘッド負荷が減り、ネットワーク効率が向上します。Vardek では、パケットサイズを最大 9014 バイトまで大きくすることを推奨しています。</translation>
    </message>
    <message>
        <source>The camera is configured for triggered image acquisition. You can use hardware or software trigger signals to trigger image captures at desired points in time.</source>
        <translation>カメラはトリガーによる画像取得に設定されています。ハードウェアまたはソフトウェアのトリガー信号を使って、任意の時点で画像の撮影をトリガーできます。</translation>
    </message>
    <message>
        <source>The device can't be used when connected to a USB 2.0 port. Check whether the host controller or hub that the device is connected to is USB 3.x-compatible. Also check whether the cable is USB 3.x-compatible and connected correctly.</source>
        <translation>USB 2.0 ポートに接続されている場合、このデバイスは使用できません。デバイスを接続しているホストコントローラーまたはハブが USB 3.x 対応か確認してください。また、ケーブルが USB 3.x 対応で正しく接続されているかも確認してください。</translation>
    </message>
    <message>
        <source>Tip: Optimize Maximum Transfer Size</source>
        <translation>ヒント: 最大転送サイズを最適化</translation>
    </message>
    <message>
        <source>Tip: Optimize Packet Size</source>
        <translation>ヒント: パケットサイズを最適化</translation>
    </message>
    <message>
        <source>Trigger Mode is &quot;On&quot;</source>
        <translation>トリガーモードが「オン」です</translation>
    </message>
    <message>
        <source>USB Stream Resynchronization Detected</source>
        <translation>USB ストリームの再同期を検出しました</translation>
    </message>
    <message>
        <source>Use the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; parameter to specify the maximum USB data transfer size in bytes. Generally, the higher the &lt;b&gt;Maximum Transfer Size&lt;/b&gt; value, the lower the CPU load.</source>
        <translation>パラメーター &lt;b&gt;Maximum Transfer Size&lt;/b&gt; で、USB データ転送の最大サイズをバイト単位で指定します。一般に、&lt;b&gt;Maximum Transfer Size&lt;/b&gt; の値が大きいほど CPU 負荷は低くなります。</translation>
    </message>
</context>
<context>
    <name>Plugin::Faultwatch::Internal::CFaultwatch</name>
    <message>
        <source>Camera problem detection failed: %1</source>
        <translation>カメラの問題の検出に失敗しました: %1</translation>
    </message>
</context>
</TS>
