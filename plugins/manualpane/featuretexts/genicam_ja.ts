<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>NumBuffer_DisplayName</source>
        <translation>バッファー数</translation>
    </message>
    <message>
        <source>NumBuffer_Tooltip</source>
        <translation>イベント グラバーがカメラ イベント用に確保するバッファーの数です。</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>カメラのすべてのカテゴリです。</translation>
    </message>
</context>
<context>
    <name>GenICam</name>
    <message>
        <source>AcquisitionControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>AcquisitionControl_DisplayName</source>
        <translation>取得制御</translation>
    </message>
    <message>
        <source>AcquisitionControl_Tooltip</source>
        <translation>取得の開始・停止、フレーム レート、露光、トリガーです。</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_DisplayName</source>
        <translation>取得フレーム数</translation>
    </message>
    <message>
        <source>AcquisitionFrameCount_Tooltip</source>
        <translation>MultiFrame 取得 1 回のフレーム数です。</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_DisplayName</source>
        <translation>フレーム レート制限</translation>
    </message>
    <message>
        <source>AcquisitionFrameRateEnable_Tooltip</source>
        <translation>オンにするとフレーム レートを AcquisitionFrameRate に制限します。</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Description</source>
        <translation>浮動小数点値（単位：Hz）です。</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_DisplayName</source>
        <translation>取得フレーム レート</translation>
    </message>
    <message>
        <source>AcquisitionFrameRate_Tooltip</source>
        <translation>制限がオンのときの最大フレーム レートです。</translation>
    </message>
    <message>
        <source>AcquisitionMode_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>AcquisitionMode_DisplayName</source>
        <translation>取得モード</translation>
    </message>
    <message>
        <source>AcquisitionMode_Tooltip</source>
        <translation>1 回の取得開始で得るフレーム数と、取得が終わる条件を決めます。</translation>
    </message>
    <message>
        <source>AcquisitionStart_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>AcquisitionStart_DisplayName</source>
        <translation>取得開始</translation>
    </message>
    <message>
        <source>AcquisitionStart_Tooltip</source>
        <translation>取得を開始します。その後カメラはフレームを送ります。</translation>
    </message>
    <message>
        <source>AcquisitionStop_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>AcquisitionStop_DisplayName</source>
        <translation>取得停止</translation>
    </message>
    <message>
        <source>AcquisitionStop_Tooltip</source>
        <translation>処理中のフレームの後で取得を終えます。</translation>
    </message>
    <message>
        <source>ActionControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ActionControl_DisplayName</source>
        <translation>アクション制御</translation>
    </message>
    <message>
        <source>ActionControl_Tooltip</source>
        <translation>カメラがアクション コマンドを受け付けるキーとグループです。</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>ActionDeviceKey_DisplayName</source>
        <translation>アクション デバイス キー</translation>
    </message>
    <message>
        <source>ActionDeviceKey_Tooltip</source>
        <translation>カメラがアクション コマンドを実行するために、そのコマンドが持つべきキーです。</translation>
    </message>
    <message>
        <source>ActionGroupKey_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>ActionGroupKey_DisplayName</source>
        <translation>アクション グループ キー</translation>
    </message>
    <message>
        <source>ActionGroupKey_Tooltip</source>
        <translation>選んだアクションでカメラが属するグループです。</translation>
    </message>
    <message>
        <source>ActionGroupMask_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>ActionGroupMask_DisplayName</source>
        <translation>アクション グループ マスク</translation>
    </message>
    <message>
        <source>ActionGroupMask_Tooltip</source>
        <translation>アクション コマンドのグループと照合するビット マスクです。</translation>
    </message>
    <message>
        <source>ActionSelector_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>ActionSelector_DisplayName</source>
        <translation>アクション セレクター</translation>
    </message>
    <message>
        <source>ActionSelector_Tooltip</source>
        <translation>グループ キーとマスクを設定するアクションを選びます。</translation>
    </message>
    <message>
        <source>AnalogControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>AnalogControl_DisplayName</source>
        <translation>アナログ制御</translation>
    </message>
    <message>
        <source>AnalogControl_Tooltip</source>
        <translation>画像信号のゲイン、黒レベル、ガンマです。</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Description</source>
        <translation>{min} から {max} までの浮動小数点値（単位：µs）です。</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_DisplayName</source>
        <translation>自動露光時間の下限</translation>
    </message>
    <message>
        <source>AutoExposureTimeLowerLimit_Tooltip</source>
        <translation>自動露光が選ぶ最短の露光時間です。</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Description</source>
        <translation>{min} から {max} までの浮動小数点値（単位：µs）です。</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_DisplayName</source>
        <translation>自動露光時間の上限</translation>
    </message>
    <message>
        <source>AutoExposureTimeUpperLimit_Tooltip</source>
        <translation>自動露光が選ぶ最長の露光時間です。</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>AutoFunctionControl_DisplayName</source>
        <translation>自動機能制御</translation>
    </message>
    <message>
        <source>AutoFunctionControl_Tooltip</source>
        <translation>自動露光と自動ゲインの目標値と制限です。</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Description</source>
        <translation>選択肢：AntiFlickerOff、AntiFlickerAuto、AntiFlicker50Hz、AntiFlicker60Hz。</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_DisplayName</source>
        <translation>自動機能プロファイル</translation>
    </message>
    <message>
        <source>AutoFunctionProfile_Tooltip</source>
        <translation>自動機能が商用電源の照明のちらつきを避ける方法（オフ、自動、50 Hz、60 Hz）です。</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Description</source>
        <translation>{min} から {max} までの浮動小数点値（単位：dB）です。</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_DisplayName</source>
        <translation>自動ゲインの下限</translation>
    </message>
    <message>
        <source>AutoGainLowerLimit_Tooltip</source>
        <translation>自動ゲインが選ぶ最小のゲインです。</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Description</source>
        <translation>{min} から {max} までの浮動小数点値（単位：dB）です。</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_DisplayName</source>
        <translation>自動ゲインの上限</translation>
    </message>
    <message>
        <source>AutoGainUpperLimit_Tooltip</source>
        <translation>自動ゲインが選ぶ最大のゲインです。</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_DisplayName</source>
        <translation>自動目標明るさ</translation>
    </message>
    <message>
        <source>AutoTargetBrightness_Tooltip</source>
        <translation>自動機能が目指す平均の明るさで、フルスケールに対する割合です。</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Description</source>
        <translation>選択肢：Red、Green、Blue。</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_DisplayName</source>
        <translation>バランス比セレクター</translation>
    </message>
    <message>
        <source>BalanceRatioSelector_Tooltip</source>
        <translation>BalanceRatio で係数を設定する色チャンネルを選びます。</translation>
    </message>
    <message>
        <source>BalanceRatio_Description</source>
        <translation>浮動小数点値です。</translation>
    </message>
    <message>
        <source>BalanceRatio_DisplayName</source>
        <translation>バランス比</translation>
    </message>
    <message>
        <source>BalanceRatio_Tooltip</source>
        <translation>ホワイト バランスのため、選んだ色チャンネルに掛ける係数です。</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_DisplayName</source>
        <translation>自動ホワイト バランス</translation>
    </message>
    <message>
        <source>BalanceWhiteAuto_Tooltip</source>
        <translation>グレーがグレーに見えるように色チャンネルを調整します。</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Description</source>
        <translation>選択肢：All。</translation>
    </message>
    <message>
        <source>BlackLevelSelector_DisplayName</source>
        <translation>黒レベル セレクター</translation>
    </message>
    <message>
        <source>BlackLevelSelector_Tooltip</source>
        <translation>BlackLevel で設定する黒レベルを選びます。</translation>
    </message>
    <message>
        <source>BlackLevel_Description</source>
        <translation>{min} から {max} までの浮動小数点値（単位：DN）です。</translation>
    </message>
    <message>
        <source>BlackLevel_DisplayName</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>BlackLevel_Tooltip</source>
        <translation>各ピクセルに加える値で、画像の暗い部分を持ち上げます。</translation>
    </message>
    <message>
        <source>ChunkDataControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ChunkDataControl_DisplayName</source>
        <translation>チャンク データ制御</translation>
    </message>
    <message>
        <source>ChunkDataControl_Tooltip</source>
        <translation>各画像に付加される追加データです。</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>ChunkExposureTime_DisplayName</source>
        <translation>チャンク露光時間</translation>
    </message>
    <message>
        <source>ChunkExposureTime_Tooltip</source>
        <translation>この画像を撮影したときの露光時間です。</translation>
    </message>
    <message>
        <source>ChunkFrameID_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>ChunkFrameID_DisplayName</source>
        <translation>チャンク フレーム ID</translation>
    </message>
    <message>
        <source>ChunkFrameID_Tooltip</source>
        <translation>付加されたチャンク データから得る画像の通し番号です。</translation>
    </message>
    <message>
        <source>ChunkGain_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>ChunkGain_DisplayName</source>
        <translation>チャンク ゲイン</translation>
    </message>
    <message>
        <source>ChunkGain_Tooltip</source>
        <translation>この画像を撮影したときのゲインです。</translation>
    </message>
    <message>
        <source>ChunkModeActive_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>ChunkModeActive_DisplayName</source>
        <translation>チャンク モード有効</translation>
    </message>
    <message>
        <source>ChunkModeActive_Tooltip</source>
        <translation>フレーム ID、タイムスタンプ、露光、ゲインを各画像に付加します。</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>ChunkTimestamp_DisplayName</source>
        <translation>チャンク タイムスタンプ</translation>
    </message>
    <message>
        <source>ChunkTimestamp_Tooltip</source>
        <translation>チャンク データから得る画像の撮影時刻です。</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_DisplayName</source>
        <translation>色調整 色相</translation>
    </message>
    <message>
        <source>ColorAdjustmentHue_Tooltip</source>
        <translation>選んだ色の色相を回転させます。</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_DisplayName</source>
        <translation>色調整 彩度</translation>
    </message>
    <message>
        <source>ColorAdjustmentSaturation_Tooltip</source>
        <translation>選んだ色の彩度を強めたり弱めたりします。</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Description</source>
        <translation>選択肢：Red、Yellow、Green、Cyan、Blue、Magenta。</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_DisplayName</source>
        <translation>色調整セレクター</translation>
    </message>
    <message>
        <source>ColorAdjustmentSelector_Tooltip</source>
        <translation>色相と彩度を調整する色を選びます。</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_DisplayName</source>
        <translation>カラー キャリブレーション制御</translation>
    </message>
    <message>
        <source>ColorCalibrationControl_Tooltip</source>
        <translation>エミュレーション：カラー チャートのシーンと擬似カメラの色処理です。</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Description</source>
        <translation>9 個の値から選びます（Gain00、Gain01、Gain02、Gain10、Gain11、Gain12 など）。</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_DisplayName</source>
        <translation>色変換値セレクター</translation>
    </message>
    <message>
        <source>ColorTransformationValueSelector_Tooltip</source>
        <translation>ColorTransformationValue で設定する色行列の要素を選びます。</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>ColorTransformationValue_DisplayName</source>
        <translation>色変換値</translation>
    </message>
    <message>
        <source>ColorTransformationValue_Tooltip</source>
        <translation>色チャンネルを混ぜる行列の選んだ要素の値です。</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_DisplayName</source>
        <translation>圧縮記述子サイズ</translation>
    </message>
    <message>
        <source>CompressionDescriptorSize_Tooltip</source>
        <translation>展開に必要な記述子のバイト数で、圧縮なしでは 0 です。</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Description</source>
        <translation>まとめて読み書きされる生のバイト列です。読み取り専用です。</translation>
    </message>
    <message>
        <source>CompressionDescriptor_DisplayName</source>
        <translation>圧縮記述子</translation>
    </message>
    <message>
        <source>CompressionDescriptor_Tooltip</source>
        <translation>ビューアーが画像を展開するための圧縮の記述です。</translation>
    </message>
    <message>
        <source>DemosaicingMode_Description</source>
        <translation>選択肢：Simple、Advanced。</translation>
    </message>
    <message>
        <source>DemosaicingMode_DisplayName</source>
        <translation>デモザイク モード</translation>
    </message>
    <message>
        <source>DemosaicingMode_Tooltip</source>
        <translation>ベイヤー配列からカラー画像を計算する方法です。</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Description</source>
        <translation>選択肢：UTF8。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_DisplayName</source>
        <translation>文字セット</translation>
    </message>
    <message>
        <source>DeviceCharacterSet_Tooltip</source>
        <translation>カメラが文字列を保存する文字セットです。</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_DisplayName</source>
        <translation>カラー パイプライン バージョン</translation>
    </message>
    <message>
        <source>DeviceColorPipelineVersion_Tooltip</source>
        <translation>カメラの色処理のバージョンです。カラー キャリブレーターが確認します。</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>デバイス制御</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>カメラの識別情報とリセットです。</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_DisplayName</source>
        <translation>ファームウェア バージョン</translation>
    </message>
    <message>
        <source>DeviceFirmwareVersion_Tooltip</source>
        <translation>ファームウェアのバージョンです。ファームウェアを更新すると変わります。</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_DisplayName</source>
        <translation>GenCP メジャー バージョン</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMajor_Tooltip</source>
        <translation>カメラが使う制御プロトコルのメジャー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_DisplayName</source>
        <translation>GenCP マイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceGenCPVersionMinor_Tooltip</source>
        <translation>カメラが使う制御プロトコルのマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_DisplayName</source>
        <translation>デバイス リンク セレクター</translation>
    </message>
    <message>
        <source>DeviceLinkSelector_Tooltip</source>
        <translation>リンク設定を適用するカメラのリンクを選びます。</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Description</source>
        <translation>{min} から {max} までの整数（単位：B/s）で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_DisplayName</source>
        <translation>デバイス リンク速度</translation>
    </message>
    <message>
        <source>DeviceLinkSpeed_Tooltip</source>
        <translation>エミュレーション：USB リンクの速度です。</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Description</source>
        <translation>選択肢：Off、On。</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_DisplayName</source>
        <translation>デバイス リンク スループット制限モード</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimitMode_Tooltip</source>
        <translation>カメラの画像ストリームが使う帯域幅を制限します。</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Description</source>
        <translation>整数値（単位：B/s）です。</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_DisplayName</source>
        <translation>デバイス リンク スループット制限</translation>
    </message>
    <message>
        <source>DeviceLinkThroughputLimit_Tooltip</source>
        <translation>制限がオンのときのストリームの帯域幅で、帯域幅マネージャーが設定します。</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_DisplayName</source>
        <translation>マニフェスト スキーマのメジャー バージョン</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMajorVersion_Tooltip</source>
        <translation>カメラが持つ記述ファイルのスキーマのメジャー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_DisplayName</source>
        <translation>マニフェスト スキーマのマイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceManifestSchemaMinorVersion_Tooltip</source>
        <translation>カメラの記述ファイルのスキーマのマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_DisplayName</source>
        <translation>マニフェスト XML のメジャー バージョン</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMajorVersion_Tooltip</source>
        <translation>カメラの機能の元となる記述ファイルのメジャー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_DisplayName</source>
        <translation>マニフェスト XML のマイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceManifestXMLMinorVersion_Tooltip</source>
        <translation>カメラの記述ファイルのマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_DisplayName</source>
        <translation>マニフェスト XML のサブマイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceManifestXMLSubMinorVersion_Tooltip</source>
        <translation>カメラの記述ファイルのサブマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>製造元情報</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>デバイスに関する製造元の追加情報です。</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>カメラのモデルです。ドキュメントのリンクはこれに従います。</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Description</source>
        <translation>選択肢：Little、Big。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_DisplayName</source>
        <translation>レジスターのバイト順</translation>
    </message>
    <message>
        <source>DeviceRegistersEndianness_Tooltip</source>
        <translation>カメラがレジスターのバイトを格納する順序です。</translation>
    </message>
    <message>
        <source>DeviceReset_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>DeviceReset_DisplayName</source>
        <translation>デバイス リセット</translation>
    </message>
    <message>
        <source>DeviceReset_Tooltip</source>
        <translation>カメラを再起動します。その後、カメラを開き直す必要があります。</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_DisplayName</source>
        <translation>SFNC メジャー バージョン</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMajor_Tooltip</source>
        <translation>カメラが従う機能命名規約のメジャー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_DisplayName</source>
        <translation>SFNC マイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionMinor_Tooltip</source>
        <translation>カメラが従う機能命名規約のマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_DisplayName</source>
        <translation>SFNC サブマイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceSFNCVersionSubMinor_Tooltip</source>
        <translation>カメラが従う機能命名規約のサブマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceScanType_Description</source>
        <translation>選択肢：Areascan、Linescan。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceScanType_DisplayName</source>
        <translation>スキャン タイプ</translation>
    </message>
    <message>
        <source>DeviceScanType_Tooltip</source>
        <translation>センサーが面を撮るかラインを撮るかです。</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>このカメラを他のカメラと区別するシリアル番号です。</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>選択肢：GigEVision、CoaXPress、USB3Vision、Custom。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>デバイス TL タイプ</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>デバイスへの接続の種類（GigE Vision、USB3 Vision など）です。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>デバイス TL メジャー バージョン</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>カメラの伝送規格のメジャー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>デバイス TL マイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>カメラの伝送規格のマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_DisplayName</source>
        <translation>デバイス TL サブマイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceTLVersionSubMinor_Tooltip</source>
        <translation>カメラの伝送規格のサブマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceUserID_Description</source>
        <translation>文字列の値です。</translation>
    </message>
    <message>
        <source>DeviceUserID_DisplayName</source>
        <translation>ユーザー ID</translation>
    </message>
    <message>
        <source>DeviceUserID_Tooltip</source>
        <translation>カメラ自身に保存される任意の名前です。</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>ベンダー名</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>カメラが報告する製造元の名前です。</translation>
    </message>
    <message>
        <source>DeviceVersion_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceVersion_DisplayName</source>
        <translation>デバイス バージョン</translation>
    </message>
    <message>
        <source>DeviceVersion_Tooltip</source>
        <translation>カメラが報告するバージョンです。</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Description</source>
        <translation>選択肢：TestImage、ColorChart。</translation>
    </message>
    <message>
        <source>EmulatedColorScene_DisplayName</source>
        <translation>エミュレートされたカラー シーン</translation>
    </message>
    <message>
        <source>EmulatedColorScene_Tooltip</source>
        <translation>エミュレーション：テスト画像、または色処理を通して見た 24 パッチのカラー チャートです。</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Description</source>
        <translation>選択肢：Spread、Corners。</translation>
    </message>
    <message>
        <source>EmulatedFallOff_DisplayName</source>
        <translation>エミュレートされた減光の分布</translation>
    </message>
    <message>
        <source>EmulatedFallOff_Tooltip</source>
        <translation>エミュレーション：周辺減光が中心から広がるか、隅に急に集まるかです。</translation>
    </message>
    <message>
        <source>EmulatedFocus_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>EmulatedFocus_DisplayName</source>
        <translation>エミュレートされたフォーカス</translation>
    </message>
    <message>
        <source>EmulatedFocus_Tooltip</source>
        <translation>エミュレーション：フォーカス リングの位置で、50 でターゲットがシャープになります。</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_DisplayName</source>
        <translation>エミュレートされたフレーム損失率</translation>
    </message>
    <message>
        <source>EmulatedFrameLossRate_Tooltip</source>
        <translation>エミュレーション：途中で失われ、失敗として届くフレームの千分率です。</translation>
    </message>
    <message>
        <source>EmulatedNoise_Description</source>
        <translation>{min} から {max} までの浮動小数点値（単位：DN）です。</translation>
    </message>
    <message>
        <source>EmulatedNoise_DisplayName</source>
        <translation>エミュレートされたノイズ</translation>
    </message>
    <message>
        <source>EmulatedNoise_Tooltip</source>
        <translation>エミュレーション：カラー チャート シーンのノイズの標準偏差（8 ビット段階）です。</translation>
    </message>
    <message>
        <source>EmulatedScene_Description</source>
        <translation>選択肢：TestImage、FlatField、FocusTarget。</translation>
    </message>
    <message>
        <source>EmulatedScene_DisplayName</source>
        <translation>エミュレートされたシーン</translation>
    </message>
    <message>
        <source>EmulatedScene_Tooltip</source>
        <translation>エミュレーション：カメラが見るもの（テスト画像、均一な面、フォーカス ターゲット）です。</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>EmulatedVignetting_DisplayName</source>
        <translation>エミュレートされた周辺減光</translation>
    </message>
    <message>
        <source>EmulatedVignetting_Tooltip</source>
        <translation>エミュレーション：レンズの周辺減光でセンサーの隅で失われる光の割合です。</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>エミュレーション制御</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>エミュレートされたカメラだけが持つ設定です。</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_DisplayName</source>
        <translation>エミュレートされたパケット損失</translation>
    </message>
    <message>
        <source>EmulationPacketLossPerMille_Tooltip</source>
        <translation>エミュレーション：初回送信で失われるストリーム パケットの千分率です。再送は届きます。</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_Continuous_Tooltip</source>
        <translation>取得モードを「Continuous」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_MultiFrame_Tooltip</source>
        <translation>取得モードを「MultiFrame」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_AcquisitionMode_SingleFrame_Tooltip</source>
        <translation>取得モードを「SingleFrame」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker50Hz_Tooltip</source>
        <translation>自動機能プロファイルを「AntiFlicker50Hz」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlicker60Hz_Tooltip</source>
        <translation>自動機能プロファイルを「AntiFlicker60Hz」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerAuto_Tooltip</source>
        <translation>自動機能プロファイルを「AntiFlickerAuto」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_AutoFunctionProfile_AntiFlickerOff_Tooltip</source>
        <translation>自動機能プロファイルを「AntiFlickerOff」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Blue_Tooltip</source>
        <translation>バランス比セレクターを「Blue」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Green_Tooltip</source>
        <translation>バランス比セレクターを「Green」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceRatioSelector_Red_Tooltip</source>
        <translation>バランス比セレクターを「Red」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Continuous_Tooltip</source>
        <translation>自動ホワイト バランスを「Continuous」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Off_Tooltip</source>
        <translation>自動ホワイト バランスを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_BalanceWhiteAuto_Once_Tooltip</source>
        <translation>自動ホワイト バランスを「Once」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_BlackLevelSelector_All_Tooltip</source>
        <translation>黒レベル セレクターを「All」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Blue_Tooltip</source>
        <translation>色調整セレクターを「Blue」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Cyan_Tooltip</source>
        <translation>色調整セレクターを「Cyan」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Green_Tooltip</source>
        <translation>色調整セレクターを「Green」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Magenta_Tooltip</source>
        <translation>色調整セレクターを「Magenta」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Red_Tooltip</source>
        <translation>色調整セレクターを「Red」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorAdjustmentSelector_Yellow_Tooltip</source>
        <translation>色調整セレクターを「Yellow」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain00_Tooltip</source>
        <translation>色変換値セレクターを「Gain00」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain01_Tooltip</source>
        <translation>色変換値セレクターを「Gain01」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain02_Tooltip</source>
        <translation>色変換値セレクターを「Gain02」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain10_Tooltip</source>
        <translation>色変換値セレクターを「Gain10」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain11_Tooltip</source>
        <translation>色変換値セレクターを「Gain11」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain12_Tooltip</source>
        <translation>色変換値セレクターを「Gain12」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain20_Tooltip</source>
        <translation>色変換値セレクターを「Gain20」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain21_Tooltip</source>
        <translation>色変換値セレクターを「Gain21」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ColorTransformationValueSelector_Gain22_Tooltip</source>
        <translation>色変換値セレクターを「Gain22」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Advanced_Tooltip</source>
        <translation>デモザイク モードを「Advanced」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DemosaicingMode_Simple_Tooltip</source>
        <translation>デモザイク モードを「Simple」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceCharacterSet_UTF8_Tooltip</source>
        <translation>文字セットを「UTF8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_Off_Tooltip</source>
        <translation>デバイス リンク スループット制限モードを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceLinkThroughputLimitMode_On_Tooltip</source>
        <translation>デバイス リンク スループット制限モードを「On」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Big_Tooltip</source>
        <translation>レジスターのバイト順を「Big」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceRegistersEndianness_Little_Tooltip</source>
        <translation>レジスターのバイト順を「Little」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Areascan_Tooltip</source>
        <translation>スキャン タイプを「Areascan」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceScanType_Linescan_Tooltip</source>
        <translation>スキャン タイプを「Linescan」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_CoaXPress_Tooltip</source>
        <translation>デバイス TL タイプを「CoaXPress」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_Custom_Tooltip</source>
        <translation>デバイス TL タイプを「Custom」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_GigEVision_Tooltip</source>
        <translation>デバイス TL タイプを「GigEVision」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceTLType_USB3Vision_Tooltip</source>
        <translation>デバイス TL タイプを「USB3Vision」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_ColorChart_Tooltip</source>
        <translation>エミュレートされたカラー シーンを「ColorChart」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedColorScene_TestImage_Tooltip</source>
        <translation>エミュレートされたカラー シーンを「TestImage」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Corners_Tooltip</source>
        <translation>エミュレートされた減光の分布を「Corners」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedFallOff_Spread_Tooltip</source>
        <translation>エミュレートされた減光の分布を「Spread」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FlatField_Tooltip</source>
        <translation>エミュレートされたシーンを「FlatField」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_FocusTarget_Tooltip</source>
        <translation>エミュレートされたシーンを「FocusTarget」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EmulatedScene_TestImage_Tooltip</source>
        <translation>エミュレートされたシーンを「TestImage」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Continuous_Tooltip</source>
        <translation>自動露光を「Continuous」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Off_Tooltip</source>
        <translation>自動露光を「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ExposureAuto_Once_Tooltip</source>
        <translation>自動露光を「Once」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_ReadWrite_Tooltip</source>
        <translation>ファイル オープン モードを「ReadWrite」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Read_Tooltip</source>
        <translation>ファイル オープン モードを「Read」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOpenMode_Write_Tooltip</source>
        <translation>ファイル オープン モードを「Write」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Close_Tooltip</source>
        <translation>ファイル操作セレクターを「Close」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Delete_Tooltip</source>
        <translation>ファイル操作セレクターを「Delete」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Open_Tooltip</source>
        <translation>ファイル操作セレクターを「Open」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Read_Tooltip</source>
        <translation>ファイル操作セレクターを「Read」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationSelector_Write_Tooltip</source>
        <translation>ファイル操作セレクターを「Write」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Failure_Tooltip</source>
        <translation>ファイル操作ステータスを「Failure」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileOperationStatus_Success_Tooltip</source>
        <translation>ファイル操作ステータスを「Success」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Firmware_Tooltip</source>
        <translation>ファイル セレクターを「Firmware」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_Shadefix_Tooltip</source>
        <translation>ファイル セレクターを「Shadefix」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_FileSelector_UserData_Tooltip</source>
        <translation>ファイル セレクターを「UserData」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Continuous_Tooltip</source>
        <translation>自動ゲインを「Continuous」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Off_Tooltip</source>
        <translation>自動ゲインを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_GainAuto_Once_Tooltip</source>
        <translation>自動ゲインを「Once」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_GainSelector_All_Tooltip</source>
        <translation>ゲイン セレクターを「All」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Disabled_Tooltip</source>
        <translation>IEEE 1588 ステータスを「Disabled」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Master_Tooltip</source>
        <translation>IEEE 1588 ステータスを「Master」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_GevIEEE1588StatusLatched_Slave_Tooltip</source>
        <translation>IEEE 1588 ステータスを「Slave」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossless_Tooltip</source>
        <translation>画像圧縮モードを「Lossless」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Lossy_Tooltip</source>
        <translation>画像圧縮モードを「Lossy」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ImageCompressionMode_Off_Tooltip</source>
        <translation>画像圧縮モードを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_LUTSelector_Luminance_Tooltip</source>
        <translation>LUT セレクターを「Luminance」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Daylight5000K_Tooltip</source>
        <translation>光源プリセットを「Daylight5000K」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_LightSourcePreset_Off_Tooltip</source>
        <translation>光源プリセットを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BGR8_Tooltip</source>
        <translation>ピクセル フォーマットを「BGR8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerBG10」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG10p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerBG10p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12Packed_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerBG12Packed」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerBG12」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG12p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerBG12p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG16_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerBG16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerBG8_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerBG8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGB10」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB10p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGB10p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12Packed_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGB12Packed」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGB12」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB12p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGB12p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB16_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGB16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGB8_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGB8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGR10」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR10p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGR10p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12Packed_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGR12Packed」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGR12」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR12p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGR12p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR16_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGR16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerGR8_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerGR8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerRG10」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG10p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerRG10p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12Packed_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerRG12Packed」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerRG12」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG12p_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerRG12p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG16_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerRG16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_BayerRG8_Tooltip</source>
        <translation>ピクセル フォーマットを「BayerRG8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10Packed_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono10Packed」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono10」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono10p_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono10p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12Packed_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono12Packed」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono12」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono12p_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono12p」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono16_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_Mono8_Tooltip</source>
        <translation>ピクセル フォーマットを「Mono8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_RGB8_Tooltip</source>
        <translation>ピクセル フォーマットを「RGB8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YCbCr422_8_Tooltip</source>
        <translation>ピクセル フォーマットを「YCbCr422_8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_Tooltip</source>
        <translation>ピクセル フォーマットを「YUV422_8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelFormat_YUV422_8_UYVY_Tooltip</source>
        <translation>ピクセル フォーマットを「YUV422_8_UYVY」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp10_Tooltip</source>
        <translation>ピクセル サイズを「Bpp10」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp12_Tooltip</source>
        <translation>ピクセル サイズを「Bpp12」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp16_Tooltip</source>
        <translation>ピクセル サイズを「Bpp16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp24_Tooltip</source>
        <translation>ピクセル サイズを「Bpp24」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PixelSize_Bpp8_Tooltip</source>
        <translation>ピクセル サイズを「Bpp8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Disabled_Tooltip</source>
        <translation>PTP ステータスを「Disabled」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Master_Tooltip</source>
        <translation>PTP ステータスを「Master」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_PtpStatus_Slave_Tooltip</source>
        <translation>PTP ステータスを「Slave」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ServiceBoardIdSelector_Unknown_Tooltip</source>
        <translation>ボード ID セレクターを「Unknown」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_Off_Tooltip</source>
        <translation>補正モードを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_ShadefixMode_On_Tooltip</source>
        <translation>補正モードを「On」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Off_Tooltip</source>
        <translation>テスト画像の選択を「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage1_Tooltip</source>
        <translation>テスト画像の選択を「Testimage1」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TestImageSelector_Testimage2_Tooltip</source>
        <translation>テスト画像の選択を「Testimage2」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Off_Tooltip</source>
        <translation>テスト パターンを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage1_Tooltip</source>
        <translation>テスト パターンを「Testimage1」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage2_Tooltip</source>
        <translation>テスト パターンを「Testimage2」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TestPattern_Testimage3_Tooltip</source>
        <translation>テスト パターンを「Testimage3」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Off_Tooltip</source>
        <translation>自動トーン範囲を「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeAuto_Once_Tooltip</source>
        <translation>自動トーン範囲を「Once」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_Off_Tooltip</source>
        <translation>トーン範囲有効を「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TonalRangeEnable_On_Tooltip</source>
        <translation>トーン範囲有効を「On」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_Off_Tooltip</source>
        <translation>トリガー モードを「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerMode_On_Tooltip</source>
        <translation>トリガー モードを「On」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameBurstStart_Tooltip</source>
        <translation>トリガー セレクターを「FrameBurstStart」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSelector_FrameStart_Tooltip</source>
        <translation>トリガー セレクターを「FrameStart」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Action1_Tooltip</source>
        <translation>トリガー ソースを「Action1」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Line1_Tooltip</source>
        <translation>トリガー ソースを「Line1」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TriggerSource_Software_Tooltip</source>
        <translation>トリガー ソースを「Software」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_Default_Tooltip</source>
        <translation>既定のユーザー セットを「Default」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet1_Tooltip</source>
        <translation>既定のユーザー セットを「User Set 1」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet2_Tooltip</source>
        <translation>既定のユーザー セットを「User Set 2」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetDefault_UserSet3_Tooltip</source>
        <translation>既定のユーザー セットを「User Set 3」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_Default_Tooltip</source>
        <translation>ユーザー セット セレクターを「Default」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet1_Tooltip</source>
        <translation>ユーザー セット セレクターを「User Set 1」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet2_Tooltip</source>
        <translation>ユーザー セット セレクターを「User Set 2」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_UserSetSelector_UserSet3_Tooltip</source>
        <translation>ユーザー セット セレクターを「User Set 3」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_Off_Tooltip</source>
        <translation>色空間を「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_VdkColorSpace_sRgb_Tooltip</source>
        <translation>色空間を「sRgb」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>コントラスト モードを「Linear」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>コントラスト モードを「SCurve」に設定します。</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>ExposureAuto_DisplayName</source>
        <translation>自動露光</translation>
    </message>
    <message>
        <source>ExposureAuto_Tooltip</source>
        <translation>目標の明るさに向けて露光時間を 1 回または連続で調整します。</translation>
    </message>
    <message>
        <source>ExposureTime_Description</source>
        <translation>浮動小数点値（単位：µs）です。</translation>
    </message>
    <message>
        <source>ExposureTime_DisplayName</source>
        <translation>露光時間</translation>
    </message>
    <message>
        <source>ExposureTime_Tooltip</source>
        <translation>ピクセルが光を集める時間です。長くすると画像が明るくなります。</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Description</source>
        <translation>まとめて読み書きされる生のバイト列です。</translation>
    </message>
    <message>
        <source>FileAccessBuffer_DisplayName</source>
        <translation>ファイル アクセス バッファー</translation>
    </message>
    <message>
        <source>FileAccessBuffer_Tooltip</source>
        <translation>読み書きのデータが通るバッファーです。</translation>
    </message>
    <message>
        <source>FileAccessControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>FileAccessControl_DisplayName</source>
        <translation>ファイル アクセス制御</translation>
    </message>
    <message>
        <source>FileAccessControl_Tooltip</source>
        <translation>カメラが保持するファイルの読み書きです。</translation>
    </message>
    <message>
        <source>FileAccessLength_Description</source>
        <translation>{min} から {max} までの整数（単位：B）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>FileAccessLength_DisplayName</source>
        <translation>ファイル アクセス長</translation>
    </message>
    <message>
        <source>FileAccessLength_Tooltip</source>
        <translation>次の読み書きのバイト数です。</translation>
    </message>
    <message>
        <source>FileAccessOffset_Description</source>
        <translation>{min} から {max} までの整数（単位：B）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>FileAccessOffset_DisplayName</source>
        <translation>ファイル アクセス オフセット</translation>
    </message>
    <message>
        <source>FileAccessOffset_Tooltip</source>
        <translation>次の読み書きを始めるファイル内の位置です。</translation>
    </message>
    <message>
        <source>FileOpenMode_Description</source>
        <translation>選択肢：Read、Write、ReadWrite。</translation>
    </message>
    <message>
        <source>FileOpenMode_DisplayName</source>
        <translation>ファイル オープン モード</translation>
    </message>
    <message>
        <source>FileOpenMode_Tooltip</source>
        <translation>ファイルを読み取り用に開くか書き込み用に開くかです。</translation>
    </message>
    <message>
        <source>FileOperationExecute_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>FileOperationExecute_DisplayName</source>
        <translation>ファイル操作の実行</translation>
    </message>
    <message>
        <source>FileOperationExecute_Tooltip</source>
        <translation>選んだファイルに対して選んだ操作を実行します。</translation>
    </message>
    <message>
        <source>FileOperationResult_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>FileOperationResult_DisplayName</source>
        <translation>ファイル操作結果</translation>
    </message>
    <message>
        <source>FileOperationResult_Tooltip</source>
        <translation>直前の操作で読み書きしたバイト数です。</translation>
    </message>
    <message>
        <source>FileOperationSelector_Description</source>
        <translation>選択肢：Open、Close、Read、Write、Delete。</translation>
    </message>
    <message>
        <source>FileOperationSelector_DisplayName</source>
        <translation>ファイル操作セレクター</translation>
    </message>
    <message>
        <source>FileOperationSelector_Tooltip</source>
        <translation>FileOperationExecute が行う操作（開く、読む、書く、閉じる、削除）です。</translation>
    </message>
    <message>
        <source>FileOperationStatus_Description</source>
        <translation>選択肢：Success、Failure。読み取り専用です。</translation>
    </message>
    <message>
        <source>FileOperationStatus_DisplayName</source>
        <translation>ファイル操作ステータス</translation>
    </message>
    <message>
        <source>FileOperationStatus_Tooltip</source>
        <translation>直前のファイル操作の結果（成功または失敗）です。</translation>
    </message>
    <message>
        <source>FileSelector_Description</source>
        <translation>選択肢：UserData、Shadefix、Firmware。</translation>
    </message>
    <message>
        <source>FileSelector_DisplayName</source>
        <translation>ファイル セレクター</translation>
    </message>
    <message>
        <source>FileSelector_Tooltip</source>
        <translation>ファイル操作の対象となるカメラのファイルです。</translation>
    </message>
    <message>
        <source>FileSize_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>FileSize_DisplayName</source>
        <translation>ファイル サイズ</translation>
    </message>
    <message>
        <source>FileSize_Tooltip</source>
        <translation>選んだファイルのバイト単位のサイズです。</translation>
    </message>
    <message>
        <source>GainAuto_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>GainAuto_DisplayName</source>
        <translation>自動ゲイン</translation>
    </message>
    <message>
        <source>GainAuto_Tooltip</source>
        <translation>露光だけで目標の明るさに届かないとき、ゲインを加えます。</translation>
    </message>
    <message>
        <source>GainSelector_Description</source>
        <translation>選択肢：All。</translation>
    </message>
    <message>
        <source>GainSelector_DisplayName</source>
        <translation>ゲイン セレクター</translation>
    </message>
    <message>
        <source>GainSelector_Tooltip</source>
        <translation>Gain で設定するゲインを選びます。</translation>
    </message>
    <message>
        <source>Gain_Description</source>
        <translation>浮動小数点値（単位：dB）です。</translation>
    </message>
    <message>
        <source>Gain_DisplayName</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Gain_Tooltip</source>
        <translation>画像信号を増幅します。値を上げると画像は明るくなり、ノイズも増えます。</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>浮動小数点値です。</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>明るさの曲線を曲げます。1 未満で中間調が明るく、1 を超えると暗くなります。</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Description</source>
        <translation>{min} から {max} までの整数（単位：ms）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_DisplayName</source>
        <translation>ハートビート タイムアウト</translation>
    </message>
    <message>
        <source>GevHeartbeatTimeout_Tooltip</source>
        <translation>メッセージがない状態がこの時間続くと、カメラは制御を解放します。</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_DisplayName</source>
        <translation>IEEE 1588 データ ラッチ</translation>
    </message>
    <message>
        <source>GevIEEE1588DataSetLatch_Tooltip</source>
        <translation>旧名称：PTP 時計の状態とずれを保持します。</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Description</source>
        <translation>選択肢：Disabled、Master、Slave。読み取り専用です。</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_DisplayName</source>
        <translation>IEEE 1588 ステータス</translation>
    </message>
    <message>
        <source>GevIEEE1588StatusLatched_Tooltip</source>
        <translation>保持された PTP 状態の旧名称です。</translation>
    </message>
    <message>
        <source>GevIEEE1588_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>GevIEEE1588_DisplayName</source>
        <translation>IEEE 1588</translation>
    </message>
    <message>
        <source>GevIEEE1588_Tooltip</source>
        <translation>PTP スイッチの旧名称で、PTP でカメラの時計を合わせます。</translation>
    </message>
    <message>
        <source>GevSCFTD_Description</source>
        <translation>{min} から {max} までの整数（単位：ticks）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>GevSCFTD_DisplayName</source>
        <translation>フレーム送信遅延</translation>
    </message>
    <message>
        <source>GevSCFTD_Tooltip</source>
        <translation>フレームを撮影してから送信するまでの待ち時間で、複数カメラの送信をずらします。</translation>
    </message>
    <message>
        <source>GevSCPD_Description</source>
        <translation>{min} から {max} までの整数（単位：ticks）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>GevSCPD_DisplayName</source>
        <translation>パケット間遅延</translation>
    </message>
    <message>
        <source>GevSCPD_Tooltip</source>
        <translation>ストリーム パケット間の休止で、帯域幅を複数のカメラで分け合います。</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Description</source>
        <translation>{min} から {max} までの整数（単位：B）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_DisplayName</source>
        <translation>パケット サイズ</translation>
    </message>
    <message>
        <source>GevSCPSPacketSize_Tooltip</source>
        <translation>IP と UDP のヘッダーを含むストリーム パケット 1 個のバイト数です。大きいほど処理が減ります。</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_DisplayName</source>
        <translation>タイムスタンプ ラッチ（GigE）</translation>
    </message>
    <message>
        <source>GevTimestampControlLatch_Tooltip</source>
        <translation>旧名称：カメラの時計の値を保持します。</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Description</source>
        <translation>{min} から {max} までの整数（単位：Hz）で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_DisplayName</source>
        <translation>タイムスタンプ周波数</translation>
    </message>
    <message>
        <source>GevTimestampTickFrequency_Tooltip</source>
        <translation>カメラの時計の 1 秒あたりのティック数です。</translation>
    </message>
    <message>
        <source>GevTimestampValue_Description</source>
        <translation>{min} から {max} までの整数（単位：ticks）で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GevTimestampValue_DisplayName</source>
        <translation>タイムスタンプ値（GigE）</translation>
    </message>
    <message>
        <source>GevTimestampValue_Tooltip</source>
        <translation>保持した時計値の旧名称です。</translation>
    </message>
    <message>
        <source>HeightMax_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>HeightMax_DisplayName</source>
        <translation>最大高さ</translation>
    </message>
    <message>
        <source>HeightMax_Tooltip</source>
        <translation>現在のオフセットで設定できる最大の画像高さです。</translation>
    </message>
    <message>
        <source>Height_Description</source>
        <translation>整数値です。</translation>
    </message>
    <message>
        <source>Height_DisplayName</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Height_Tooltip</source>
        <translation>出力される画像の高さです。OffsetY と合わせて読み出す行を決めます。</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ImageCompressionControl_DisplayName</source>
        <translation>画像圧縮制御</translation>
    </message>
    <message>
        <source>ImageCompressionControl_Tooltip</source>
        <translation>カメラから送られる画像の圧縮です。</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Description</source>
        <translation>選択肢：Off、Lossless、Lossy。</translation>
    </message>
    <message>
        <source>ImageCompressionMode_DisplayName</source>
        <translation>画像圧縮モード</translation>
    </message>
    <message>
        <source>ImageCompressionMode_Tooltip</source>
        <translation>圧縮の種類です。ビューアーは表示前に画像を展開します。</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Description</source>
        <translation>{min} から {max} までの浮動小数点値（単位：%）です。</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_DisplayName</source>
        <translation>画像圧縮率</translation>
    </message>
    <message>
        <source>ImageCompressionRatio_Tooltip</source>
        <translation>圧縮後の最大サイズで、画像に対する割合です。これを超えるフレームは圧縮されません。</translation>
    </message>
    <message>
        <source>ImageFormatControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ImageFormatControl_DisplayName</source>
        <translation>画像フォーマット制御</translation>
    </message>
    <message>
        <source>ImageFormatControl_Tooltip</source>
        <translation>画像のサイズ、位置、ピクセル フォーマットです。</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ImageProcessingControl_DisplayName</source>
        <translation>画像処理制御</translation>
    </message>
    <message>
        <source>ImageProcessingControl_Tooltip</source>
        <translation>カメラ モジュールの画像処理プロセッサーの設定です。</translation>
    </message>
    <message>
        <source>LUTEnable_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>LUTEnable_DisplayName</source>
        <translation>LUT 有効</translation>
    </message>
    <message>
        <source>LUTEnable_Tooltip</source>
        <translation>輝度ルックアップ テーブルを適用します（エミュレーションではコントラスト曲線）。</translation>
    </message>
    <message>
        <source>LUTSelector_Description</source>
        <translation>選択肢：Luminance。</translation>
    </message>
    <message>
        <source>LUTSelector_DisplayName</source>
        <translation>LUT セレクター</translation>
    </message>
    <message>
        <source>LUTSelector_Tooltip</source>
        <translation>LUT 設定を適用するルックアップ テーブルを選びます。</translation>
    </message>
    <message>
        <source>LightSourcePreset_Description</source>
        <translation>選択肢：Off、Daylight5000K。</translation>
    </message>
    <message>
        <source>LightSourcePreset_DisplayName</source>
        <translation>光源プリセット</translation>
    </message>
    <message>
        <source>LightSourcePreset_Tooltip</source>
        <translation>既知の光源（5000 K の昼光など）に合わせた色補正です。</translation>
    </message>
    <message>
        <source>OffsetX_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>OffsetX_DisplayName</source>
        <translation>オフセット X</translation>
    </message>
    <message>
        <source>OffsetX_Tooltip</source>
        <translation>読み出す最初のセンサー列で、左から数えます。</translation>
    </message>
    <message>
        <source>OffsetY_Description</source>
        <translation>整数値です。</translation>
    </message>
    <message>
        <source>OffsetY_DisplayName</source>
        <translation>オフセット Y</translation>
    </message>
    <message>
        <source>OffsetY_Tooltip</source>
        <translation>読み出す最初のセンサー行で、上から数えます。</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_DisplayName</source>
        <translation>光学エミュレーション制御</translation>
    </message>
    <message>
        <source>OpticsEmulationControl_Tooltip</source>
        <translation>エミュレーション：擬似光学系のシーン、周辺減光、フォーカスです。</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>ペイロード サイズ</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>現在の設定で 1 枚の画像に必要なバッファーのバイト数です。</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_DisplayName</source>
        <translation>ピクセル最大値</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMax_Tooltip</source>
        <translation>選んだフォーマットでピクセルが取りうる最大値です。</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_DisplayName</source>
        <translation>ピクセル最小値</translation>
    </message>
    <message>
        <source>PixelDynamicRangeMin_Tooltip</source>
        <translation>選んだフォーマットでピクセルが取りうる最小値です。</translation>
    </message>
    <message>
        <source>PixelFormat_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>PixelFormat_DisplayName</source>
        <translation>ピクセル フォーマット</translation>
    </message>
    <message>
        <source>PixelFormat_Tooltip</source>
        <translation>出力画像の各ピクセルの構成（色、ベイヤー配列、ビット深度）です。</translation>
    </message>
    <message>
        <source>PixelSize_Description</source>
        <translation>選択肢：Bpp8、Bpp10、Bpp12、Bpp16、Bpp24。読み取り専用です。</translation>
    </message>
    <message>
        <source>PixelSize_DisplayName</source>
        <translation>ピクセル サイズ</translation>
    </message>
    <message>
        <source>PixelSize_Tooltip</source>
        <translation>選んだピクセル フォーマットの 1 ピクセルあたりのビット数です。</translation>
    </message>
    <message>
        <source>PtpControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>PtpControl_DisplayName</source>
        <translation>PTP 制御</translation>
    </message>
    <message>
        <source>PtpControl_Tooltip</source>
        <translation>カメラの時計をネットワーク上のマスター クロックに合わせます。</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_DisplayName</source>
        <translation>PTP データ ラッチ</translation>
    </message>
    <message>
        <source>PtpDataSetLatch_Tooltip</source>
        <translation>PTP 時計の状態とずれを読み取れるように保持します。</translation>
    </message>
    <message>
        <source>PtpEnable_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>PtpEnable_DisplayName</source>
        <translation>PTP 有効</translation>
    </message>
    <message>
        <source>PtpEnable_Tooltip</source>
        <translation>PTP でカメラの時計を合わせます（エミュレート）。スケジュール アクション コマンドに必要です。</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Description</source>
        <translation>{min} から {max} までの整数（単位：ns）で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_DisplayName</source>
        <translation>PTP マスターとのずれ</translation>
    </message>
    <message>
        <source>PtpOffsetFromMaster_Tooltip</source>
        <translation>保持された、カメラの時計とマスター クロックのずれです。</translation>
    </message>
    <message>
        <source>PtpStatus_Description</source>
        <translation>選択肢：Disabled、Master、Slave。読み取り専用です。</translation>
    </message>
    <message>
        <source>PtpStatus_DisplayName</source>
        <translation>PTP ステータス</translation>
    </message>
    <message>
        <source>PtpStatus_Tooltip</source>
        <translation>保持された PTP 時計の状態（マスター、スレーブなど）です。</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>ResultingFrameRate_DisplayName</source>
        <translation>結果フレーム レート</translation>
    </message>
    <message>
        <source>ResultingFrameRate_Tooltip</source>
        <translation>露光、画像サイズ、制限から決まるフレーム レートです。</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>カメラのすべてのカテゴリです。</translation>
    </message>
    <message>
        <source>SensorHeight_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>SensorHeight_DisplayName</source>
        <translation>センサー高さ</translation>
    </message>
    <message>
        <source>SensorHeight_Tooltip</source>
        <translation>センサー全体のピクセル行数です。</translation>
    </message>
    <message>
        <source>SensorWidth_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>SensorWidth_DisplayName</source>
        <translation>センサー幅</translation>
    </message>
    <message>
        <source>SensorWidth_Tooltip</source>
        <translation>センサー全体のピクセル列数です。</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Description</source>
        <translation>選択肢：Unknown。読み取り専用です。</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_DisplayName</source>
        <translation>ボード ID セレクター</translation>
    </message>
    <message>
        <source>ServiceBoardIdSelector_Tooltip</source>
        <translation>識別子を読み取るカメラ モジュールの基板を選びます。</translation>
    </message>
    <message>
        <source>ShadefixControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ShadefixControl_DisplayName</source>
        <translation>周辺減光補正制御</translation>
    </message>
    <message>
        <source>ShadefixControl_Tooltip</source>
        <translation>画像の隅に向かう明るさの低下を補正します。</translation>
    </message>
    <message>
        <source>ShadefixLoad_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>ShadefixLoad_DisplayName</source>
        <translation>補正の読み込み</translation>
    </message>
    <message>
        <source>ShadefixLoad_Tooltip</source>
        <translation>カメラのファイル「Shadefix」から補正テーブルを読み込みます。</translation>
    </message>
    <message>
        <source>ShadefixMode_Description</source>
        <translation>選択肢：Off、On。</translation>
    </message>
    <message>
        <source>ShadefixMode_DisplayName</source>
        <translation>補正モード</translation>
    </message>
    <message>
        <source>ShadefixMode_Tooltip</source>
        <translation>オンにすると読み込んだ補正テーブルを各画像に適用します。</translation>
    </message>
    <message>
        <source>TLParamsLocked_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>TLParamsLocked_DisplayName</source>
        <translation>TL パラメーター ロック</translation>
    </message>
    <message>
        <source>TLParamsLocked_Tooltip</source>
        <translation>取得中、転送に関係する設定をロックします。</translation>
    </message>
    <message>
        <source>Temp_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Temp_DisplayName</source>
        <translation>一時</translation>
    </message>
    <message>
        <source>Temp_Tooltip</source>
        <translation>カメラ モジュールの内部用の補助値です。</translation>
    </message>
    <message>
        <source>TestImageSelector_Description</source>
        <translation>選択肢：Off、Testimage1、Testimage2。</translation>
    </message>
    <message>
        <source>TestImageSelector_DisplayName</source>
        <translation>テスト画像の選択</translation>
    </message>
    <message>
        <source>TestImageSelector_Tooltip</source>
        <translation>センサー画像の代わりにカメラが送るテスト画像を選びます。</translation>
    </message>
    <message>
        <source>TestPattern_Description</source>
        <translation>選択肢：Off、Testimage1、Testimage2、Testimage3。</translation>
    </message>
    <message>
        <source>TestPattern_DisplayName</source>
        <translation>テスト パターン</translation>
    </message>
    <message>
        <source>TestPattern_Tooltip</source>
        <translation>センサー画像の代わりに画像処理プロセッサーが作るパターンです。</translation>
    </message>
    <message>
        <source>TimestampControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>TimestampControl_DisplayName</source>
        <translation>タイムスタンプ制御</translation>
    </message>
    <message>
        <source>TimestampControl_Tooltip</source>
        <translation>カメラの時計を読み取ります。</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Description</source>
        <translation>{min} から {max} までの整数（単位：ticks）で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TimestampLatchValue_DisplayName</source>
        <translation>ラッチされたタイムスタンプ</translation>
    </message>
    <message>
        <source>TimestampLatchValue_Tooltip</source>
        <translation>直前のラッチ時のカメラ時計の値（ティック数）です。</translation>
    </message>
    <message>
        <source>TimestampLatch_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>TimestampLatch_DisplayName</source>
        <translation>タイムスタンプ ラッチ</translation>
    </message>
    <message>
        <source>TimestampLatch_Tooltip</source>
        <translation>カメラの時計の現在値を保持します。</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Description</source>
        <translation>選択肢：Off、Once。</translation>
    </message>
    <message>
        <source>TonalRangeAuto_DisplayName</source>
        <translation>自動トーン範囲</translation>
    </message>
    <message>
        <source>TonalRangeAuto_Tooltip</source>
        <translation>現在の画像に合わせてトーン範囲を 1 回調整します。</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Description</source>
        <translation>選択肢：Off、On。</translation>
    </message>
    <message>
        <source>TonalRangeEnable_DisplayName</source>
        <translation>トーン範囲有効</translation>
    </message>
    <message>
        <source>TonalRangeEnable_Tooltip</source>
        <translation>トーン範囲の調整をオンまたはオフにします。</translation>
    </message>
    <message>
        <source>TransportLayerControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>TransportLayerControl_DisplayName</source>
        <translation>トランスポート層制御</translation>
    </message>
    <message>
        <source>TransportLayerControl_Tooltip</source>
        <translation>カメラとコンピューターの間の伝送の設定です。</translation>
    </message>
    <message>
        <source>TriggerMode_Description</source>
        <translation>選択肢：Off、On。</translation>
    </message>
    <message>
        <source>TriggerMode_DisplayName</source>
        <translation>トリガー モード</translation>
    </message>
    <message>
        <source>TriggerMode_Tooltip</source>
        <translation>オンにすると、各フレームはトリガーを受けて初めて始まります。</translation>
    </message>
    <message>
        <source>TriggerSelector_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>TriggerSelector_DisplayName</source>
        <translation>トリガー セレクター</translation>
    </message>
    <message>
        <source>TriggerSelector_Tooltip</source>
        <translation>他のトリガー設定を適用するトリガーを選びます。</translation>
    </message>
    <message>
        <source>TriggerSoftware_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>TriggerSoftware_DisplayName</source>
        <translation>ソフトウェア トリガー</translation>
    </message>
    <message>
        <source>TriggerSoftware_Tooltip</source>
        <translation>選んだトリガーをソフトウェアから 1 回発生させます。</translation>
    </message>
    <message>
        <source>TriggerSource_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>TriggerSource_DisplayName</source>
        <translation>トリガー ソース</translation>
    </message>
    <message>
        <source>TriggerSource_Tooltip</source>
        <translation>選んだトリガーを発生させる信号です。</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>UsbDeviceControl_DisplayName</source>
        <translation>USB デバイス制御</translation>
    </message>
    <message>
        <source>UsbDeviceControl_Tooltip</source>
        <translation>USB カメラとコンピューターの接続です。</translation>
    </message>
    <message>
        <source>UserSetDefault_Description</source>
        <translation>選択肢：Default、User Set 1、User Set 2、User Set 3。</translation>
    </message>
    <message>
        <source>UserSetDefault_DisplayName</source>
        <translation>既定のユーザー セット</translation>
    </message>
    <message>
        <source>UserSetDefault_Tooltip</source>
        <translation>電源投入時にカメラが読み込むセットです。</translation>
    </message>
    <message>
        <source>UserSetLoad_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>UserSetLoad_DisplayName</source>
        <translation>ユーザー セットの読み込み</translation>
    </message>
    <message>
        <source>UserSetLoad_Tooltip</source>
        <translation>選んだセットの設定をカメラに読み込みます。</translation>
    </message>
    <message>
        <source>UserSetSave_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>UserSetSave_DisplayName</source>
        <translation>ユーザー セットの保存</translation>
    </message>
    <message>
        <source>UserSetSave_Tooltip</source>
        <translation>現在の設定を選んだセットに保存します。</translation>
    </message>
    <message>
        <source>UserSetSelector_Description</source>
        <translation>選択肢：Default、User Set 1、User Set 2、User Set 3。</translation>
    </message>
    <message>
        <source>UserSetSelector_DisplayName</source>
        <translation>ユーザー セット セレクター</translation>
    </message>
    <message>
        <source>UserSetSelector_Tooltip</source>
        <translation>読み込みと保存の対象となる設定セットを選びます。</translation>
    </message>
    <message>
        <source>VdkBrightness_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>VdkBrightness_DisplayName</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>VdkBrightness_Tooltip</source>
        <translation>画像処理プロセッサーで画像の明るさを上げ下げします。</translation>
    </message>
    <message>
        <source>VdkCenterX_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>VdkCenterX_DisplayName</source>
        <translation>水平中央揃え</translation>
    </message>
    <message>
        <source>VdkCenterX_Tooltip</source>
        <translation>画像がセンサーの中央に来るように水平オフセットを設定します。</translation>
    </message>
    <message>
        <source>VdkCenterY_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>VdkCenterY_DisplayName</source>
        <translation>垂直中央揃え</translation>
    </message>
    <message>
        <source>VdkCenterY_Tooltip</source>
        <translation>画像がセンサーの中央に来るように垂直オフセットを設定します。</translation>
    </message>
    <message>
        <source>VdkColorSpace_Description</source>
        <translation>選択肢：Off、sRgb。</translation>
    </message>
    <message>
        <source>VdkColorSpace_DisplayName</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>VdkColorSpace_Tooltip</source>
        <translation>画像処理プロセッサーが色を変換する先の色空間です。</translation>
    </message>
    <message>
        <source>VdkContrastMode_Description</source>
        <translation>値から選びます。選べる値はカメラによって異なります。</translation>
    </message>
    <message>
        <source>VdkContrastMode_DisplayName</source>
        <translation>コントラスト モード</translation>
    </message>
    <message>
        <source>VdkContrastMode_Tooltip</source>
        <translation>コントラスト曲線の形（直線または S 字）です。</translation>
    </message>
    <message>
        <source>VdkContrast_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>VdkContrast_DisplayName</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>VdkContrast_Tooltip</source>
        <translation>画像処理プロセッサーで画像のコントラストを強めたり弱めたりします。</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>VdkScalingEnable_DisplayName</source>
        <translation>スケーリング有効</translation>
    </message>
    <message>
        <source>VdkScalingEnable_Tooltip</source>
        <translation>切り出す代わりに、センサー画像全体を画像サイズに縮小します。</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_DisplayName</source>
        <translation>シャープネス強調</translation>
    </message>
    <message>
        <source>VdkSharpnessEnhancement_Tooltip</source>
        <translation>画像処理プロセッサーがエッジを強調する強さです。</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_DisplayName</source>
        <translation>バランス比（生値）</translation>
    </message>
    <message>
        <source>VdkiBalanceRatioRaw_Tooltip</source>
        <translation>選んだ色チャンネルの係数を、画像処理プロセッサーが保持する 1/4096 単位で表したものです。</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_DisplayName</source>
        <translation>ホワイト バランス制御</translation>
    </message>
    <message>
        <source>WhiteBalanceControl_Tooltip</source>
        <translation>白が色かぶりなく見えるようにする設定です。</translation>
    </message>
    <message>
        <source>WidthMax_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>WidthMax_DisplayName</source>
        <translation>最大幅</translation>
    </message>
    <message>
        <source>WidthMax_Tooltip</source>
        <translation>現在のオフセットで設定できる最大の画像幅です。</translation>
    </message>
    <message>
        <source>Width_Description</source>
        <translation>整数値です。</translation>
    </message>
    <message>
        <source>Width_DisplayName</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Width_Tooltip</source>
        <translation>出力される画像の幅です。OffsetX と合わせて読み出す列を決めます。</translation>
    </message>
    <message>
        <source>ZeltoCppEnumType</source>
        <translation>C++ 列挙型</translation>
    </message>
    <message>
        <source>ZeltoCppEnumValue</source>
        <translation>C++ 列挙値</translation>
    </message>
    <message>
        <source>ZeltoCppSampleCode</source>
        <translation>C++ サンプル コード</translation>
    </message>
    <message>
        <source>ZeltoGetHelp</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>ZeltoInterfaceType</source>
        <translation>インターフェイスの型</translation>
    </message>
    <message>
        <source>ZeltoNodeName</source>
        <translation>ノード名</translation>
    </message>
    <message>
        <source>ZeltoPossibleValues</source>
        <translation>設定可能な値</translation>
    </message>
    <message>
        <source>ZeltoSymbolicName</source>
        <translation>シンボル名</translation>
    </message>
</context>
<context>
    <name>HostTransportLayer</name>
    <message>
        <source>CommandDuplicationEnable_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_DisplayName</source>
        <translation>コマンド二重送信</translation>
    </message>
    <message>
        <source>CommandDuplicationEnable_Tooltip</source>
        <translation>損失の多い回線のため、書き込み要求をすべて 2 回送ります。</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>選択肢：Unknown、ReadWrite、ReadOnly、NoAccess、Busy、OpenReadWrite、OpenReadOnly。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>アクセス状態</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>デバイスが空いているか、このアプリまたは他のアプリが開いているかを示します。</translation>
    </message>
    <message>
        <source>DeviceControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>DeviceControl_DisplayName</source>
        <translation>デバイス制御</translation>
    </message>
    <message>
        <source>DeviceControl_Tooltip</source>
        <translation>カメラの識別情報とリセットです。</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceDisplayName_DisplayName</source>
        <translation>デバイス表示名</translation>
    </message>
    <message>
        <source>DeviceDisplayName_Tooltip</source>
        <translation>デバイスを表示するときの名前です。</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Description</source>
        <translation>選択肢：Legacy、Standard。</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_DisplayName</source>
        <translation>エンディアン処理方式</translation>
    </message>
    <message>
        <source>DeviceEndianessMechanism_Tooltip</source>
        <translation>プロデューサーがレジスターのバイト順を扱う方法です。</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>トランスポート層がデバイスを一覧に載せる識別子です。</translation>
    </message>
    <message>
        <source>DeviceInformation_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>DeviceInformation_DisplayName</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>DeviceInformation_Tooltip</source>
        <translation>トランスポート層がデバイスを識別する情報です。</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_DisplayName</source>
        <translation>製造元情報</translation>
    </message>
    <message>
        <source>DeviceManufacturerInfo_Tooltip</source>
        <translation>デバイスに関する製造元の追加情報です。</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>カメラのモデルです。ドキュメントのリンクはこれに従います。</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>このカメラを他のカメラと区別するシリアル番号です。</translation>
    </message>
    <message>
        <source>DeviceTLType_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceTLType_DisplayName</source>
        <translation>デバイス TL タイプ</translation>
    </message>
    <message>
        <source>DeviceTLType_Tooltip</source>
        <translation>デバイスへの接続の種類（GigE Vision、USB3 Vision など）です。</translation>
    </message>
    <message>
        <source>DeviceType_Description</source>
        <translation>選択肢：GigEVision、CameraLink、CameraLinkHS、CoaXPress、USB3Vision、Custom。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceType_DisplayName</source>
        <translation>デバイス タイプ</translation>
    </message>
    <message>
        <source>DeviceType_Tooltip</source>
        <translation>プロデューサーがデバイスに接続する方式です。</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>ベンダー名</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>カメラが報告する製造元の名前です。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>アクセス状態を「Busy」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>アクセス状態を「NoAccess」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>アクセス状態を「OpenReadOnly」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>アクセス状態を「OpenReadWrite」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>アクセス状態を「ReadOnly」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>アクセス状態を「ReadWrite」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>アクセス状態を「Unknown」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Legacy_Tooltip</source>
        <translation>エンディアン処理方式を「Legacy」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceEndianessMechanism_Standard_Tooltip</source>
        <translation>エンディアン処理方式を「Standard」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLinkHS_Tooltip</source>
        <translation>デバイス タイプを「CameraLinkHS」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CameraLink_Tooltip</source>
        <translation>デバイス タイプを「CameraLink」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_CoaXPress_Tooltip</source>
        <translation>デバイス タイプを「CoaXPress」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_Custom_Tooltip</source>
        <translation>デバイス タイプを「Custom」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_GigEVision_Tooltip</source>
        <translation>デバイス タイプを「GigEVision」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceType_USB3Vision_Tooltip</source>
        <translation>デバイス タイプを「USB3Vision」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Off_Tooltip</source>
        <translation>イベント通知を「Off」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_On_Tooltip</source>
        <translation>イベント通知を「On」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EventNotification_Once_Tooltip</source>
        <translation>イベント通知を「Once」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_EventSelector_DeviceLost_Tooltip</source>
        <translation>イベント セレクターを「DeviceLost」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLinkHS_Tooltip</source>
        <translation>TL タイプを「CameraLinkHS」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CameraLink_Tooltip</source>
        <translation>TL タイプを「CameraLink」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_CoaXPress_Tooltip</source>
        <translation>TL タイプを「CoaXPress」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Custom_Tooltip</source>
        <translation>TL タイプを「Custom」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_GigEVision_Tooltip</source>
        <translation>TL タイプを「GigEVision」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_Mixed_Tooltip</source>
        <translation>TL タイプを「Mixed」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_TLType_USB3Vision_Tooltip</source>
        <translation>TL タイプを「USB3Vision」に設定します。</translation>
    </message>
    <message>
        <source>EventControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>EventControl_DisplayName</source>
        <translation>イベント制御</translation>
    </message>
    <message>
        <source>EventControl_Tooltip</source>
        <translation>プロデューサーが通知するイベントです。</translation>
    </message>
    <message>
        <source>EventDeviceLost_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>EventDeviceLost_DisplayName</source>
        <translation>デバイス喪失イベント</translation>
    </message>
    <message>
        <source>EventDeviceLost_Tooltip</source>
        <translation>デバイスが失われたことを知らせるイベントの識別子です。</translation>
    </message>
    <message>
        <source>EventNotification_Description</source>
        <translation>選択肢：Off、On、Once。</translation>
    </message>
    <message>
        <source>EventNotification_DisplayName</source>
        <translation>イベント通知</translation>
    </message>
    <message>
        <source>EventNotification_Tooltip</source>
        <translation>選んだイベントの通知をオンまたはオフにします。</translation>
    </message>
    <message>
        <source>EventSelector_Description</source>
        <translation>選択肢：DeviceLost。</translation>
    </message>
    <message>
        <source>EventSelector_DisplayName</source>
        <translation>イベント セレクター</translation>
    </message>
    <message>
        <source>EventSelector_Tooltip</source>
        <translation>通知を設定するイベントを選びます。</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_DisplayName</source>
        <translation>GenTL SFNC メジャー バージョン</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMajor_Tooltip</source>
        <translation>プロデューサーの機能が従う命名規約のメジャー バージョンです。</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_DisplayName</source>
        <translation>GenTL SFNC マイナー バージョン</translation>
    </message>
    <message>
        <source>GenTLSFNCVersionMinor_Tooltip</source>
        <translation>プロデューサーの機能が従う命名規約のマイナー バージョンです。</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_DisplayName</source>
        <translation>GenTL メジャー バージョン</translation>
    </message>
    <message>
        <source>GenTLVersionMajor_Tooltip</source>
        <translation>プロデューサーが提供するインターフェイスのメジャー バージョンです。</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_DisplayName</source>
        <translation>GenTL マイナー バージョン</translation>
    </message>
    <message>
        <source>GenTLVersionMinor_Tooltip</source>
        <translation>プロデューサーが提供するインターフェイスのマイナー バージョンです。</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Description</source>
        <translation>{min} から {max} までの整数（単位：ms）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_DisplayName</source>
        <translation>ハートビート タイムアウト</translation>
    </message>
    <message>
        <source>HeartbeatTimeout_Tooltip</source>
        <translation>生存通知を送らないアプリケーションをカメラが見限るまでの時間です。</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>インターフェイス表示名</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>インターフェイスを表示するときの名前です。</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_DisplayName</source>
        <translation>インターフェイス一覧</translation>
    </message>
    <message>
        <source>InterfaceEnumeration_Tooltip</source>
        <translation>プロデューサーが認識しているインターフェイスです。</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>インターフェイス ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>プロデューサー内で一意なインターフェイスの識別子です。</translation>
    </message>
    <message>
        <source>InterfaceSelector_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>InterfaceSelector_DisplayName</source>
        <translation>インターフェイス セレクター</translation>
    </message>
    <message>
        <source>InterfaceSelector_Tooltip</source>
        <translation>情報を表示するインターフェイスを選びます。</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_DisplayName</source>
        <translation>インターフェイス一覧の更新</translation>
    </message>
    <message>
        <source>InterfaceUpdateList_Tooltip</source>
        <translation>インターフェイスを再検索して一覧を更新します。</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_DisplayName</source>
        <translation>読み取り再試行回数</translation>
    </message>
    <message>
        <source>MaxRetryCountRead_Tooltip</source>
        <translation>タイムアウト後に読み取り要求を再送する回数です。</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_DisplayName</source>
        <translation>書き込み再試行回数</translation>
    </message>
    <message>
        <source>MaxRetryCountWrite_Tooltip</source>
        <translation>タイムアウト後に書き込み要求を再送する回数です。</translation>
    </message>
    <message>
        <source>ReadTimeout_Description</source>
        <translation>{min} から {max} までの整数（単位：ms）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>ReadTimeout_DisplayName</source>
        <translation>読み取りタイムアウト</translation>
    </message>
    <message>
        <source>ReadTimeout_Tooltip</source>
        <translation>読み取り要求の応答を待つ時間です。</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>カメラのすべてのカテゴリです。</translation>
    </message>
    <message>
        <source>StreamEnumeration_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>StreamEnumeration_DisplayName</source>
        <translation>ストリーム一覧</translation>
    </message>
    <message>
        <source>StreamEnumeration_Tooltip</source>
        <translation>デバイスが提供する画像ストリームです。</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ストリーム ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>このデバイスで一意な画像ストリームの識別子です。</translation>
    </message>
    <message>
        <source>StreamSelector_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>StreamSelector_DisplayName</source>
        <translation>ストリーム セレクター</translation>
    </message>
    <message>
        <source>StreamSelector_Tooltip</source>
        <translation>情報を表示する画像ストリームを選びます。</translation>
    </message>
    <message>
        <source>SystemInformation_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>SystemInformation_DisplayName</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>SystemInformation_Tooltip</source>
        <translation>読み込まれたプロデューサーの情報です。</translation>
    </message>
    <message>
        <source>TLDisplayName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLDisplayName_DisplayName</source>
        <translation>TL 表示名</translation>
    </message>
    <message>
        <source>TLDisplayName_Tooltip</source>
        <translation>プロデューサーを表示するときの名前です。</translation>
    </message>
    <message>
        <source>TLFileName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLFileName_DisplayName</source>
        <translation>TL ファイル名</translation>
    </message>
    <message>
        <source>TLFileName_Tooltip</source>
        <translation>読み込まれたプロデューサー ライブラリのファイル名です。</translation>
    </message>
    <message>
        <source>TLID_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLID_DisplayName</source>
        <translation>TL ID</translation>
    </message>
    <message>
        <source>TLID_Tooltip</source>
        <translation>プロデューサーの一意の識別子です。</translation>
    </message>
    <message>
        <source>TLModelName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLModelName_DisplayName</source>
        <translation>TL モデル名</translation>
    </message>
    <message>
        <source>TLModelName_Tooltip</source>
        <translation>この種類のプロデューサーを他と区別する名前です。</translation>
    </message>
    <message>
        <source>TLPath_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLPath_DisplayName</source>
        <translation>TL パス</translation>
    </message>
    <message>
        <source>TLPath_Tooltip</source>
        <translation>読み込まれたプロデューサー ライブラリのフル パスです。</translation>
    </message>
    <message>
        <source>TLType_Description</source>
        <translation>選択肢：GigEVision、CameraLink、CameraLinkHS、CoaXPress、USB3Vision、Mixed、Custom。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLType_DisplayName</source>
        <translation>TL タイプ</translation>
    </message>
    <message>
        <source>TLType_Tooltip</source>
        <translation>プロデューサーが扱う接続の種類です。</translation>
    </message>
    <message>
        <source>TLVendorName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLVendorName_DisplayName</source>
        <translation>TL ベンダー名</translation>
    </message>
    <message>
        <source>TLVendorName_Tooltip</source>
        <translation>プロデューサーの製造元です。</translation>
    </message>
    <message>
        <source>TLVersion_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>TLVersion_DisplayName</source>
        <translation>TL バージョン</translation>
    </message>
    <message>
        <source>TLVersion_Tooltip</source>
        <translation>プロデューサーのバージョン文字列です。</translation>
    </message>
    <message>
        <source>WriteTimeout_Description</source>
        <translation>{min} から {max} までの整数（単位：ms）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>WriteTimeout_DisplayName</source>
        <translation>書き込みタイムアウト</translation>
    </message>
    <message>
        <source>WriteTimeout_Tooltip</source>
        <translation>書き込み要求の応答を待つ時間です。</translation>
    </message>
</context>
<context>
    <name>ImageFormatConverter</name>
    <message>
        <source>AdditionalLeftShift_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_DisplayName</source>
        <translation>追加左シフト</translation>
    </message>
    <message>
        <source>AdditionalLeftShift_Tooltip</source>
        <translation>LSB 揃えの 16 ビット出力サンプルに加える左シフトです。</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_Extend_Tooltip</source>
        <translation>変換不能な端の処理を「Extend」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_InconvertibleEdgeHandling_SetZero_Tooltip</source>
        <translation>変換不能な端の処理を「SetZero」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Gamma_Tooltip</source>
        <translation>モノクロ変換方式を「Gamma」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_MonoConversionMethod_Truncate_Tooltip</source>
        <translation>モノクロ変換方式を「Truncate」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_LsbAligned_Tooltip</source>
        <translation>出力ビット整列を「LsbAligned」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputBitAlignment_MsbAligned_Tooltip</source>
        <translation>出力ビット整列を「MsbAligned」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_BottomUp_Tooltip</source>
        <translation>出力の向きを「BottomUp」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_TopDown_Tooltip</source>
        <translation>出力の向きを「TopDown」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputOrientation_Unchanged_Tooltip</source>
        <translation>出力の向きを「Unchanged」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGR8_Tooltip</source>
        <translation>出力ピクセル フォーマットを「BGR8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_BGRa8_Tooltip</source>
        <translation>出力ピクセル フォーマットを「BGRa8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono16_Tooltip</source>
        <translation>出力ピクセル フォーマットを「Mono16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_Mono8_Tooltip</source>
        <translation>出力ピクセル フォーマットを「Mono8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB16_Tooltip</source>
        <translation>出力ピクセル フォーマットを「RGB16」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGB8_Tooltip</source>
        <translation>出力ピクセル フォーマットを「RGB8」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_OutputPixelFormat_RGBa8_Tooltip</source>
        <translation>出力ピクセル フォーマットを「RGBa8」に設定します。</translation>
    </message>
    <message>
        <source>Gamma_Description</source>
        <translation>{min} から {max} までの浮動小数点値です。</translation>
    </message>
    <message>
        <source>Gamma_DisplayName</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Gamma_Tooltip</source>
        <translation>明るさの曲線を曲げます。1 未満で中間調が明るく、1 を超えると暗くなります。</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>ImageFormatConverter_DisplayName</source>
        <translation>画像フォーマット コンバーター</translation>
    </message>
    <message>
        <source>ImageFormatConverter_Tooltip</source>
        <translation>カメラ画像を表示できる画像に変換する設定です。</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Description</source>
        <translation>選択肢：SetZero、Extend。</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_DisplayName</source>
        <translation>変換不能な端の処理</translation>
    </message>
    <message>
        <source>InconvertibleEdgeHandling_Tooltip</source>
        <translation>デモザイク時に隣接ピクセルのない外周ピクセルをどう扱うかです。</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Description</source>
        <translation>選択肢：Truncate、Gamma。</translation>
    </message>
    <message>
        <source>MonoConversionMethod_DisplayName</source>
        <translation>モノクロ変換方式</translation>
    </message>
    <message>
        <source>MonoConversionMethod_Tooltip</source>
        <translation>別のビット深度のサンプルを 8 ビットにする方法です。</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Description</source>
        <translation>選択肢：LsbAligned、MsbAligned。</translation>
    </message>
    <message>
        <source>OutputBitAlignment_DisplayName</source>
        <translation>出力ビット整列</translation>
    </message>
    <message>
        <source>OutputBitAlignment_Tooltip</source>
        <translation>16 ビット出力サンプル内の有効ビットの位置です。</translation>
    </message>
    <message>
        <source>OutputOrientation_Description</source>
        <translation>選択肢：Unchanged、TopDown、BottomUp。</translation>
    </message>
    <message>
        <source>OutputOrientation_DisplayName</source>
        <translation>出力の向き</translation>
    </message>
    <message>
        <source>OutputOrientation_Tooltip</source>
        <translation>変換後の画像の行順（そのまま、または上下反転）です。</translation>
    </message>
    <message>
        <source>OutputPaddingX_Description</source>
        <translation>{min} から {max} までの整数（単位：B）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>OutputPaddingX_DisplayName</source>
        <translation>行パディング</translation>
    </message>
    <message>
        <source>OutputPaddingX_Tooltip</source>
        <translation>変換後の画像の各行の後に加えるバイト数です。</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Description</source>
        <translation>選択肢：Mono8、Mono16、RGB8、BGR8、RGBa8、BGRa8、RGB16。</translation>
    </message>
    <message>
        <source>OutputPixelFormat_DisplayName</source>
        <translation>出力ピクセル フォーマット</translation>
    </message>
    <message>
        <source>OutputPixelFormat_Tooltip</source>
        <translation>変換後の画像のピクセル フォーマットです。</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>カメラのすべてのカテゴリです。</translation>
    </message>
</context>
<context>
    <name>Interface</name>
    <message>
        <source>DeviceAccessStatus_Description</source>
        <translation>選択肢：Unknown、ReadWrite、ReadOnly、NoAccess、Busy、OpenReadWrite、OpenReadOnly。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_DisplayName</source>
        <translation>アクセス状態</translation>
    </message>
    <message>
        <source>DeviceAccessStatus_Tooltip</source>
        <translation>デバイスが空いているか、このアプリまたは他のアプリが開いているかを示します。</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>DeviceEnumeration_DisplayName</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>DeviceEnumeration_Tooltip</source>
        <translation>このインターフェイスで見つかったデバイスです。</translation>
    </message>
    <message>
        <source>DeviceID_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceID_DisplayName</source>
        <translation>デバイス ID</translation>
    </message>
    <message>
        <source>DeviceID_Tooltip</source>
        <translation>トランスポート層がデバイスを一覧に載せる識別子です。</translation>
    </message>
    <message>
        <source>DeviceModelName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceModelName_DisplayName</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>DeviceModelName_Tooltip</source>
        <translation>カメラのモデルです。ドキュメントのリンクはこれに従います。</translation>
    </message>
    <message>
        <source>DeviceSelector_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>DeviceSelector_DisplayName</source>
        <translation>デバイス セレクター</translation>
    </message>
    <message>
        <source>DeviceSelector_Tooltip</source>
        <translation>情報を表示する、このインターフェイスのデバイスを選びます。</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_DisplayName</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>DeviceSerialNumber_Tooltip</source>
        <translation>このカメラを他のカメラと区別するシリアル番号です。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_DisplayName</source>
        <translation>デバイス TL メジャー バージョン</translation>
    </message>
    <message>
        <source>DeviceTLVersionMajor_Tooltip</source>
        <translation>カメラの伝送規格のメジャー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_DisplayName</source>
        <translation>デバイス TL マイナー バージョン</translation>
    </message>
    <message>
        <source>DeviceTLVersionMinor_Tooltip</source>
        <translation>カメラの伝送規格のマイナー バージョンです。</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>DeviceUpdateList_DisplayName</source>
        <translation>デバイス一覧の更新</translation>
    </message>
    <message>
        <source>DeviceUpdateList_Tooltip</source>
        <translation>このインターフェイスのデバイスを再検索します。</translation>
    </message>
    <message>
        <source>DeviceVendorName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>DeviceVendorName_DisplayName</source>
        <translation>ベンダー名</translation>
    </message>
    <message>
        <source>DeviceVendorName_Tooltip</source>
        <translation>カメラが報告する製造元の名前です。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Busy_Tooltip</source>
        <translation>アクセス状態を「Busy」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_NoAccess_Tooltip</source>
        <translation>アクセス状態を「NoAccess」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadOnly_Tooltip</source>
        <translation>アクセス状態を「OpenReadOnly」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_OpenReadWrite_Tooltip</source>
        <translation>アクセス状態を「OpenReadWrite」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadOnly_Tooltip</source>
        <translation>アクセス状態を「ReadOnly」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_ReadWrite_Tooltip</source>
        <translation>アクセス状態を「ReadWrite」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_DeviceAccessStatus_Unknown_Tooltip</source>
        <translation>アクセス状態を「Unknown」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLinkHS_Tooltip</source>
        <translation>インターフェイス タイプを「CameraLinkHS」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CameraLink_Tooltip</source>
        <translation>インターフェイス タイプを「CameraLink」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_CoaXPress_Tooltip</source>
        <translation>インターフェイス タイプを「CoaXPress」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_Custom_Tooltip</source>
        <translation>インターフェイス タイプを「Custom」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_GigEVision_Tooltip</source>
        <translation>インターフェイス タイプを「GigEVision」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_InterfaceType_USB3Vision_Tooltip</source>
        <translation>インターフェイス タイプを「USB3Vision」に設定します。</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_DisplayName</source>
        <translation>デバイス IP アドレス</translation>
    </message>
    <message>
        <source>GevDeviceIPAddress_Tooltip</source>
        <translation>選んだデバイスの IP アドレスです。</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_DisplayName</source>
        <translation>デバイス MAC アドレス</translation>
    </message>
    <message>
        <source>GevDeviceMACAddress_Tooltip</source>
        <translation>選んだデバイスの MAC アドレスです。</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Description</source>
        <translation>整数値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_DisplayName</source>
        <translation>デバイス サブネット マスク</translation>
    </message>
    <message>
        <source>GevDeviceSubnetMask_Tooltip</source>
        <translation>選んだデバイスのサブネット マスクです。</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_DisplayName</source>
        <translation>インターフェイス表示名</translation>
    </message>
    <message>
        <source>InterfaceDisplayName_Tooltip</source>
        <translation>インターフェイスを表示するときの名前です。</translation>
    </message>
    <message>
        <source>InterfaceID_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>InterfaceID_DisplayName</source>
        <translation>インターフェイス ID</translation>
    </message>
    <message>
        <source>InterfaceID_Tooltip</source>
        <translation>プロデューサー内で一意なインターフェイスの識別子です。</translation>
    </message>
    <message>
        <source>InterfaceInformation_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>InterfaceInformation_DisplayName</source>
        <translation>インターフェイス情報</translation>
    </message>
    <message>
        <source>InterfaceInformation_Tooltip</source>
        <translation>このインターフェイスの情報です。</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_DisplayName</source>
        <translation>インターフェイス TL メジャー バージョン</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMajor_Tooltip</source>
        <translation>インターフェイスの伝送規格のメジャー バージョンです。</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_DisplayName</source>
        <translation>インターフェイス TL マイナー バージョン</translation>
    </message>
    <message>
        <source>InterfaceTLVersionMinor_Tooltip</source>
        <translation>インターフェイスの伝送規格のマイナー バージョンです。</translation>
    </message>
    <message>
        <source>InterfaceType_Description</source>
        <translation>選択肢：GigEVision、CameraLink、CameraLinkHS、CoaXPress、USB3Vision、Custom。読み取り専用です。</translation>
    </message>
    <message>
        <source>InterfaceType_DisplayName</source>
        <translation>インターフェイス タイプ</translation>
    </message>
    <message>
        <source>InterfaceType_Tooltip</source>
        <translation>このインターフェイスが扱う接続の種類です。</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>カメラのすべてのカテゴリです。</translation>
    </message>
</context>
<context>
    <name>StreamGrabber</name>
    <message>
        <source>AnnounceAnytimeEnable_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_DisplayName</source>
        <translation>随時バッファー登録</translation>
    </message>
    <message>
        <source>AnnounceAnytimeEnable_Tooltip</source>
        <translation>取得中でもバッファーを登録できるようにします。</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>AutoBufferProperties_DisplayName</source>
        <translation>自動バッファー プロパティ</translation>
    </message>
    <message>
        <source>AutoBufferProperties_Tooltip</source>
        <translation>バッファーのサイズと境界整列をプロデューサーに任せます。</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>BufferHandlingControl_DisplayName</source>
        <translation>バッファー処理制御</translation>
    </message>
    <message>
        <source>BufferHandlingControl_Tooltip</source>
        <translation>プロデューサー内の画像ストリームのバッファー設定です。</translation>
    </message>
    <message>
        <source>BufferHandling_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>BufferHandling_DisplayName</source>
        <translation>バッファー処理</translation>
    </message>
    <message>
        <source>BufferHandling_Tooltip</source>
        <translation>画像ストリームが使うバッファーの数と大きさです。</translation>
    </message>
    <message>
        <source>EmulationControl_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>EmulationControl_DisplayName</source>
        <translation>エミュレーション制御</translation>
    </message>
    <message>
        <source>EmulationControl_Tooltip</source>
        <translation>エミュレートされたカメラだけが持つ設定です。</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_DisplayName</source>
        <translation>エミュレートされたフレーム取りこぼし</translation>
    </message>
    <message>
        <source>EmulationMissedFramePerMille_Tooltip</source>
        <translation>エミュレーション：ホストが取りこぼすフレームの千分率です。</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>EmulationResynchronize_DisplayName</source>
        <translation>エミュレートされた再同期</translation>
    </message>
    <message>
        <source>EmulationResynchronize_Tooltip</source>
        <translation>エミュレーション：ホストが画像ストリームを 1 回再同期します。</translation>
    </message>
    <message>
        <source>EnableResend_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。</translation>
    </message>
    <message>
        <source>EnableResend_DisplayName</source>
        <translation>再送要求</translation>
    </message>
    <message>
        <source>EnableResend_Tooltip</source>
        <translation>カメラが再送できる場合、失われたパケットを再要求します。</translation>
    </message>
    <message>
        <source>EnumEntry_StreamBufferHandlingMode_OldestFirst_Tooltip</source>
        <translation>バッファー処理モードを「OldestFirst」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLinkHS_Tooltip</source>
        <translation>ストリーム タイプを「CameraLinkHS」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CameraLink_Tooltip</source>
        <translation>ストリーム タイプを「CameraLink」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_CoaXPress_Tooltip</source>
        <translation>ストリーム タイプを「CoaXPress」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_Custom_Tooltip</source>
        <translation>ストリーム タイプを「Custom」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_GigEVision_Tooltip</source>
        <translation>ストリーム タイプを「GigEVision」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_StreamType_USB3Vision_Tooltip</source>
        <translation>ストリーム タイプを「USB3Vision」に設定します。</translation>
    </message>
    <message>
        <source>MaxBufferSize_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>MaxBufferSize_DisplayName</source>
        <translation>最大バッファー サイズ</translation>
    </message>
    <message>
        <source>MaxBufferSize_Tooltip</source>
        <translation>画像ストリームが受け付ける最大のバッファー サイズです。</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Description</source>
        <translation>整数値です。</translation>
    </message>
    <message>
        <source>MaxNumBuffer_DisplayName</source>
        <translation>最大バッファー数</translation>
    </message>
    <message>
        <source>MaxNumBuffer_Tooltip</source>
        <translation>ストリームが受信画像のために用意するバッファーの数です。</translation>
    </message>
    <message>
        <source>MaxTransferSize_Description</source>
        <translation>{min} から {max} までの整数（単位：B）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>MaxTransferSize_DisplayName</source>
        <translation>最大転送サイズ</translation>
    </message>
    <message>
        <source>MaxTransferSize_Tooltip</source>
        <translation>1 回の USB データ転送の最大サイズです。</translation>
    </message>
    <message>
        <source>PacketTimeout_Description</source>
        <translation>{min} から {max} までの整数（単位：ms）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>PacketTimeout_DisplayName</source>
        <translation>パケット タイムアウト</translation>
    </message>
    <message>
        <source>PacketTimeout_Tooltip</source>
        <translation>この時間何も受信しないバッファーは閉じられます。</translation>
    </message>
    <message>
        <source>PayloadSize_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>PayloadSize_DisplayName</source>
        <translation>ペイロード サイズ</translation>
    </message>
    <message>
        <source>PayloadSize_Tooltip</source>
        <translation>現在の設定で 1 枚の画像に必要なバッファーのバイト数です。</translation>
    </message>
    <message>
        <source>ProbePacketSize_Description</source>
        <translation>コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
    </message>
    <message>
        <source>ProbePacketSize_DisplayName</source>
        <translation>パケット サイズの探索</translation>
    </message>
    <message>
        <source>ProbePacketSize_Tooltip</source>
        <translation>ネットワークが通せる最大のパケット サイズを探して設定します。</translation>
    </message>
    <message>
        <source>ResendTimeout_Description</source>
        <translation>{min} から {max} までの整数（単位：ms）で、刻みは {inc} です。</translation>
    </message>
    <message>
        <source>ResendTimeout_DisplayName</source>
        <translation>再送タイムアウト</translation>
    </message>
    <message>
        <source>ResendTimeout_Tooltip</source>
        <translation>再要求するかバッファーを諦めるまで、再送パケットを待つ時間です。</translation>
    </message>
    <message>
        <source>Root_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Root_DisplayName</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Root_Tooltip</source>
        <translation>カメラのすべてのカテゴリです。</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_DisplayName</source>
        <translation>バッファー不足数</translation>
    </message>
    <message>
        <source>Statistic_Buffer_Underrun_Count_Tooltip</source>
        <translation>用意されたバッファーがなく破棄されたフレームの数です。</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_DisplayName</source>
        <translation>失敗バッファー数</translation>
    </message>
    <message>
        <source>Statistic_Failed_Buffer_Count_Tooltip</source>
        <translation>不完全などエラー付きで届いたバッファーの数です。</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_DisplayName</source>
        <translation>失敗パケット数</translation>
    </message>
    <message>
        <source>Statistic_Failed_Packet_Count_Tooltip</source>
        <translation>不完全なまま届いたバッファーで欠けていたパケットの数です。</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_DisplayName</source>
        <translation>不正パケット数</translation>
    </message>
    <message>
        <source>Statistic_Malformed_Packet_Count_Tooltip</source>
        <translation>破棄された不正または無関係なストリーム パケットの数です。</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_DisplayName</source>
        <translation>取りこぼしフレーム数</translation>
    </message>
    <message>
        <source>Statistic_Missed_Frame_Count_Tooltip</source>
        <translation>パケットが 1 つも届かなかったフレームの数です。</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_DisplayName</source>
        <translation>再送パケット数</translation>
    </message>
    <message>
        <source>Statistic_Resend_Packet_Count_Tooltip</source>
        <translation>再要求したパケットの数です。</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_DisplayName</source>
        <translation>再送要求数</translation>
    </message>
    <message>
        <source>Statistic_Resend_Request_Count_Tooltip</source>
        <translation>失われたパケットについて送った要求の数です。</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_DisplayName</source>
        <translation>再同期回数</translation>
    </message>
    <message>
        <source>Statistic_Resynchronization_Count_Tooltip</source>
        <translation>カメラのフレーム カウンターが再開した回数です。</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_DisplayName</source>
        <translation>合計バッファー数</translation>
    </message>
    <message>
        <source>Statistic_Total_Buffer_Count_Tooltip</source>
        <translation>ストリームを開いてから届いたバッファーの数です。</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_DisplayName</source>
        <translation>合計パケット数</translation>
    </message>
    <message>
        <source>Statistic_Total_Packet_Count_Tooltip</source>
        <translation>受け付けたストリーム パケットの数です。</translation>
    </message>
    <message>
        <source>Statistics_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>Statistics_DisplayName</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Statistics_Tooltip</source>
        <translation>ストリームを開いてからのカウンターです。</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_DisplayName</source>
        <translation>最小登録バッファー数</translation>
    </message>
    <message>
        <source>StreamAnnounceBufferMinimum_Tooltip</source>
        <translation>開始前に登録しておく必要がある最小のバッファー数です。</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_DisplayName</source>
        <translation>登録済みバッファー数</translation>
    </message>
    <message>
        <source>StreamAnnouncedBufferCount_Tooltip</source>
        <translation>登録されているバッファーの数です。</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_DisplayName</source>
        <translation>バッファー境界整列</translation>
    </message>
    <message>
        <source>StreamBufferAlignment_Tooltip</source>
        <translation>メモリ上のバッファー先頭の境界整列（バイト）です。</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Description</source>
        <translation>選択肢：OldestFirst。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_DisplayName</source>
        <translation>バッファー処理モード</translation>
    </message>
    <message>
        <source>StreamBufferHandlingMode_Tooltip</source>
        <translation>満たされたバッファーを渡す順序です。</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_DisplayName</source>
        <translation>配信フレーム数</translation>
    </message>
    <message>
        <source>StreamDeliveredFrameCount_Tooltip</source>
        <translation>最後の開始以降に渡したフレームの数です。</translation>
    </message>
    <message>
        <source>StreamID_Description</source>
        <translation>文字列の値です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamID_DisplayName</source>
        <translation>ストリーム ID</translation>
    </message>
    <message>
        <source>StreamID_Tooltip</source>
        <translation>このデバイスで一意な画像ストリームの識別子です。</translation>
    </message>
    <message>
        <source>StreamInformation_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>ストリーム情報</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>デバイスの画像ストリームに関する情報です。</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_DisplayName</source>
        <translation>入力バッファー数</translation>
    </message>
    <message>
        <source>StreamInputBufferCount_Tooltip</source>
        <translation>画像データを待っているバッファーの数です。</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Description</source>
        <translation>スイッチです。チェックするとオン、外すとオフになります。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_DisplayName</source>
        <translation>取得中</translation>
    </message>
    <message>
        <source>StreamIsGrabbing_Tooltip</source>
        <translation>プロデューサーで取得が動作しているかどうかです。</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_DisplayName</source>
        <translation>損失フレーム数</translation>
    </message>
    <message>
        <source>StreamLostFrameCount_Tooltip</source>
        <translation>用意されたバッファーがなく失われたフレームの数です。</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_DisplayName</source>
        <translation>出力バッファー数</translation>
    </message>
    <message>
        <source>StreamOutputBufferCount_Tooltip</source>
        <translation>受け取られるのを待っている満たされたバッファーの数です。</translation>
    </message>
    <message>
        <source>StreamParameters_Description</source>
        <translation>機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>StreamParameters_DisplayName</source>
        <translation>ストリーム パラメーター</translation>
    </message>
    <message>
        <source>StreamParameters_Tooltip</source>
        <translation>コンピューターが画像ストリームを受信する方法の設定です。</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Description</source>
        <translation>{min} から {max} までの整数で、刻みは {inc} です。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_DisplayName</source>
        <translation>開始フレーム数</translation>
    </message>
    <message>
        <source>StreamStartedFrameCount_Tooltip</source>
        <translation>プロデューサーが受信を始めたフレームの数です。</translation>
    </message>
    <message>
        <source>StreamType_Description</source>
        <translation>選択肢：GigEVision、CameraLink、CameraLinkHS、CoaXPress、USB3Vision、Custom。読み取り専用です。</translation>
    </message>
    <message>
        <source>StreamType_DisplayName</source>
        <translation>ストリーム タイプ</translation>
    </message>
    <message>
        <source>StreamType_Tooltip</source>
        <translation>画像ストリームが届く接続の種類です。</translation>
    </message>
</context>
</TS>
