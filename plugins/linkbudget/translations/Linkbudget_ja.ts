<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BandwidthDialog</name>
    <message>
        <source>&amp;Reset Statistics</source>
        <translation>統計をリセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start Analysis</source>
        <translation>分析を開始(&amp;S)</translation>
    </message>
    <message>
        <source>Bandwidth Manager</source>
        <translation>帯域幅マネージャー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>分</translation>
    </message>
    <message>
        <source>S&amp;top Analysis</source>
        <translation>分析を停止(&amp;T)</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Stop analysis &amp;after</source>
        <translation>分析の停止までの時間(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthCameraConfigureDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Features %1</source>
        <translation>機能 %1</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthDialog</name>
    <message>
        <source>&lt;b&gt;Device Link Throughput Limit&lt;/b&gt;</source>
        <translation>&lt;b&gt;デバイス リンク スループット制限&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frame Transmission Delay&lt;/b&gt;</source>
        <translation>&lt;b&gt;フレーム送信遅延&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inter-Packet Delay&lt;/b&gt;</source>
        <translation>&lt;b&gt;パケット間遅延&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Packet Size&lt;/b&gt;</source>
        <translation>&lt;b&gt;パケット サイズ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;Currently, there are too many cameras connected to your network adapter. The Bandwidth Manager can't optimize the performance under these conditions. Try disconnecting one or more cameras to resolve this.</source>
        <translation>&lt;br&gt;現在、ネットワーク アダプターに接続されているカメラが多すぎます。この状態では帯域幅マネージャーはパフォーマンスを最適化できません。1 台以上のカメラを切断してください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting could not be checked: the camera did not complete the probe. The message log tells why.</source>
        <translation>&lt;br&gt;&lt;b&gt;パケット サイズ&lt;/b&gt; の設定を確認できませんでした: カメラがプローブを完了しませんでした。理由はメッセージ ログに記録されています。</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting could not be optimized. A default value of 1500 has been set.</source>
        <translation>&lt;br&gt;&lt;b&gt;パケット サイズ&lt;/b&gt; の設定を最適化できませんでした。既定値の 1500 を設定しました。</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting has not been checked because the camera is grabbing images. Stop the analysis and the camera's image acquisition, then click &lt;b&gt;Optimize&lt;/b&gt; again.</source>
        <translation>&lt;br&gt;カメラが画像を取得中のため、&lt;b&gt;パケット サイズ&lt;/b&gt; の設定は確認していません。分析とカメラの画像取得を停止してから、もう一度 &lt;b&gt;最適化&lt;/b&gt; をクリックしてください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;The &lt;b&gt;Packet Size&lt;/b&gt; setting is at the largest value the network carries. If you want to increase performance further, enable jumbo frames on your network adapter.</source>
        <translation>&lt;br&gt;&lt;b&gt;パケット サイズ&lt;/b&gt; の設定は、ネットワークが運べる最大値になっています。さらにパフォーマンスを高めるには、ネットワーク アダプターでジャンボ フレームを有効にしてください。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zelto has detected one or more GigE camera(s). The transport layer settings &lt;strong&gt;Inter-Packet Delay&lt;/strong&gt; and &lt;strong&gt;Packet Size&lt;/strong&gt; can have an impact on the performance of your GigE camera(s).&lt;/p&gt;&lt;p&gt;To automatically optimize these settings for all cameras in your environment, click the &lt;strong&gt;Optimize GigE Bandwidth&lt;/strong&gt; button in this dialog. This ensures optimum performance of your GigE cameras.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zelto が 1 台以上の GigE カメラを検出しました。トランスポート層の設定 &lt;strong&gt;パケット間遅延&lt;/strong&gt; と &lt;strong&gt;パケット サイズ&lt;/strong&gt; は GigE カメラのパフォーマンスに影響します。&lt;/p&gt;&lt;p&gt;環境内のすべてのカメラについてこれらの設定を自動的に最適化するには、このダイアログの &lt;strong&gt;GigE 帯域幅の最適化&lt;/strong&gt; ボタンをクリックします。これにより GigE カメラが最適なパフォーマンスで動作します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>All GigE cameras are being optimized.</source>
        <translation>すべての GigE カメラを最適化しています。</translation>
    </message>
    <message>
        <source>Analyzing bandwidth.&lt;br/&gt;You can limit the amount of bandwidth used by a camera using the controls in the &lt;b&gt;Bandwidth (MB/s)&lt;/b&gt; column.&lt;br/&gt;Click &lt;b&gt;Stop Analysis&lt;/b&gt; to stop the analysis.</source>
        <translation>帯域幅を分析しています。&lt;br/&gt;&lt;b&gt;帯域幅 (MB/s)&lt;/b&gt; 列のコントロールで、カメラが使用する帯域幅を制限できます。&lt;br/&gt;分析を停止するには &lt;b&gt;分析を停止&lt;/b&gt; をクリックします。</translation>
    </message>
    <message>
        <source>B/s</source>
        <translation>B/s</translation>
    </message>
    <message>
        <source>Bandwidth Manager</source>
        <translation>帯域幅マネージャー</translation>
    </message>
    <message>
        <source>Bandwidth analysis has been started.</source>
        <translation>帯域幅の分析を開始しました。</translation>
    </message>
    <message>
        <source>Connection lost &quot;%1&quot;</source>
        <translation>接続が失われました「%1」</translation>
    </message>
    <message>
        <source>Hardware trigger enabled on %1!</source>
        <translation>%1 でハードウェア トリガーが有効です！</translation>
    </message>
    <message>
        <source>No camera connected!&lt;br/&gt;Connect at least one USB camera to the computer. After the camera has been detected by the Zeltoscope, you are ready to use the Bandwidth Manager.</source>
        <translation>カメラが接続されていません！&lt;br/&gt;少なくとも 1 台の USB カメラをコンピューターに接続してください。Zeltoscope がカメラを検出すると、帯域幅マネージャーを使用できます。</translation>
    </message>
    <message>
        <source>No changes have been made.</source>
        <translation>変更は行っていません。</translation>
    </message>
    <message>
        <source>Optimize GigE Bandwidth</source>
        <translation>GigE 帯域幅の最適化</translation>
    </message>
    <message>
        <source>Selected GigE cameras are being optimized.</source>
        <translation>選択した GigE カメラを最適化しています。</translation>
    </message>
    <message>
        <source>Settings have been checked and are ok. No changes have been made.</source>
        <translation>設定を確認しました。問題はなく、変更は行っていません。</translation>
    </message>
    <message>
        <source>Software trigger enabled on %1!</source>
        <translation>%1 でソフトウェア トリガーが有効です！</translation>
    </message>
    <message>
        <source>Stop Bandwidth analysis.</source>
        <translation>帯域幅の分析を停止します。</translation>
    </message>
    <message>
        <source>The %1 and %2 settings have been optimized.</source>
        <translation>%1 と %2 の設定を最適化しました。</translation>
    </message>
    <message>
        <source>The %1 setting has been optimized.</source>
        <translation>%1 の設定を最適化しました。</translation>
    </message>
    <message>
        <source>The %1, %2 and %3 settings have been optimized.</source>
        <translation>%1、%2、%3 の設定を最適化しました。</translation>
    </message>
    <message>
        <source>The %1, %2, %3 and %4 settings have been optimized.</source>
        <translation>%1、%2、%3、%4 の設定を最適化しました。</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Bandwidth (MB/s)&lt;/b&gt; value of GigE cameras shows the approximate bandwidth that is available for the individual network adapter. It is influenced by the &lt;b&gt;Inter-Packet Delay&lt;/b&gt; and &lt;b&gt;Packet Size&lt;/b&gt; settings in the &lt;b&gt;Transport Layer&lt;/b&gt; category.&lt;br/&gt;If you enable jumbo frames on your network adapter and increase the packet size of your camera you can increase the overall performance of your system.&lt;br/&gt;&lt;br/&gt;The &lt;b&gt;Bandwidth (MB/s)&lt;/b&gt; value of USB cameras corresponds to the &lt;b&gt;Device Link Throughput Limit&lt;/b&gt; value in the &lt;b&gt;Device Control&lt;/b&gt; category.&lt;br/&gt;&lt;br/&gt;Select the cameras whose bandwidth you want to analyze.&lt;br/&gt;Click &lt;b&gt;Start Analysis&lt;/b&gt; to start the analysis.&lt;br/&gt;&lt;br/&gt;Tip: If you want to preserve the current camera settings, save them to a user set.&lt;br/&gt;</source>
        <translation>GigE カメラの &lt;b&gt;帯域幅 (MB/s)&lt;/b&gt; の値は、個々のネットワーク アダプターで使用できるおおよその帯域幅を示します。この値は &lt;b&gt;トランスポート層&lt;/b&gt; カテゴリの &lt;b&gt;パケット間遅延&lt;/b&gt; と &lt;b&gt;パケット サイズ&lt;/b&gt; の設定に影響されます。&lt;br/&gt;ネットワーク アダプターでジャンボ フレームを有効にし、カメラのパケット サイズを大きくすると、システム全体のパフォーマンスを向上できます。&lt;br/&gt;&lt;br/&gt;USB カメラの &lt;b&gt;帯域幅 (MB/s)&lt;/b&gt; の値は、&lt;b&gt;デバイス制御&lt;/b&gt; カテゴリの &lt;b&gt;デバイス リンク スループット制限&lt;/b&gt; の値に対応します。&lt;br/&gt;&lt;br/&gt;帯域幅を分析するカメラを選択してください。&lt;br/&gt;分析を開始するには &lt;b&gt;分析を開始&lt;/b&gt; をクリックします。&lt;br/&gt;&lt;br/&gt;ヒント：現在のカメラ設定を保持したい場合は、ユーザー セットに保存してください。&lt;br/&gt;</translation>
    </message>
    <message>
        <source>The camera has left the list; its figures are no longer measured.</source>
        <translation>カメラが一覧から外れました。その数値は今後測定されません。</translation>
    </message>
    <message>
        <source>The cameras have left the list; their figures are no longer measured.</source>
        <translation>カメラが一覧から外れました。それらの数値は今後測定されません。</translation>
    </message>
    <message>
        <source>The current value for &lt;b&gt;%1&lt;/b&gt; is: &lt;b&gt;%2&lt;/b&gt; (%3)&lt;br/&gt;Tip: If you want to preserve the current camera settings, save them to a user set.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; の現在の値：&lt;b&gt;%2&lt;/b&gt; (%3)&lt;br/&gt;ヒント：現在のカメラ設定を保持したい場合は、ユーザー セットに保存してください。</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthLimiterInterPacketDelay</name>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::BandwidthTreeWidget</name>
    <message>
        <source>Bandwidth (MB/s)</source>
        <translation>帯域幅 (MB/s)</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Error accessing camera!</source>
        <translation>カメラへのアクセス中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Optimizes transport layer settings of cameras connected to this network adapter.</source>
        <translation>このネットワーク アダプターに接続されたカメラのトランスポート層設定を最適化します。</translation>
    </message>
    <message>
        <source>Payload Received (MB/s)</source>
        <translation>受信ペイロード (MB/s)</translation>
    </message>
    <message>
        <source>The camera refused the optimized %1; the previous value was restored.</source>
        <translation>カメラが最適化された%1を受け付けなかったため、以前の値に戻しました。</translation>
    </message>
    <message>
        <source>The optimization failed: %1</source>
        <translation>最適化に失敗しました: %1</translation>
    </message>
    <message>
        <source>The packet size could not be probed: %1</source>
        <translation>パケット サイズをプローブできませんでした: %1</translation>
    </message>
    <message>
        <source>fps Received</source>
        <translation>受信 fps</translation>
    </message>
    <message>
        <source>fps Sent</source>
        <translation>送信 fps</translation>
    </message>
    <message>
        <source>frame transmission delay</source>
        <translation>フレーム送信遅延</translation>
    </message>
    <message>
        <source>packet size</source>
        <translation>パケット サイズ</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::CBandwidthMeasuringCameraGigE</name>
    <message>
        <source>The camera's stream grabber has no packet-size probe.</source>
        <translation>カメラのストリーム グラバーにはパケット サイズのプローブがありません。</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::CLinkbudgetPlugin</name>
    <message>
        <source>&lt;p&gt;To use the Bandwidth Manager, you have to stop continuous image acquisition as well as any recordings on all cameras.&lt;p/&gt;Do you want to stop all cameras and start using the Bandwidth Manager?</source>
        <translation>&lt;p&gt;帯域幅マネージャーを使用するには、すべてのカメラで連続画像取得とすべての録画を停止する必要があります。&lt;p/&gt;すべてのカメラを停止して帯域幅マネージャーの使用を開始しますか？</translation>
    </message>
    <message>
        <source>Bandwidth Manager</source>
        <translation>帯域幅マネージャー</translation>
    </message>
    <message>
        <source>Bandwidth Manager&lt;br&gt;The &lt;a href=&quot;#&quot;&gt;Bandwidth Manager&lt;/a&gt; helps you to optimize your network settings for optimum camera performance.</source>
        <translation>帯域幅マネージャー&lt;br&gt;&lt;a href=&quot;#&quot;&gt;帯域幅マネージャー&lt;/a&gt;は、カメラのパフォーマンスが最適になるようネットワーク設定の最適化を支援します。</translation>
    </message>
</context>
<context>
    <name>Plugin::Linkbudget::CameraConfigurationEditor</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Configure Camera</source>
        <translation>カメラの構成</translation>
    </message>
    <message>
        <source>Invalid!</source>
        <translation>無効です！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Could not start grab.</source>
        <translation>取得を開始できませんでした。</translation>
    </message>
    <message>
        <source>Internal Error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation>ネットワーク インターフェイス</translation>
    </message>
</context>
</TS>
