<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message>
        <source>NumBuffer_Description</source>
        <translation>イベント グラバーがカメラ イベント用に確保するバッファーの数です。1 から 1000 までの整数で、刻みは 1 です。</translation>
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
        <translation>カメラのすべてのカテゴリです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>取得の開始・停止、フレーム レート、露光、トリガーです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>MultiFrame 取得 1 回のフレーム数です。1 から 65535 までの整数で、刻みは 1 です。</translation>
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
        <translation>オンにするとフレーム レートを AcquisitionFrameRate に制限します。スイッチです。チェックするとオン、外すとオフになります。</translation>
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
        <translation>制限がオンのときの最大フレーム レートです。浮動小数点値（単位：Hz）です。</translation>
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
        <translation>1 回の取得開始で得るフレーム数と、取得が終わる条件を決めます。選択肢：Continuous、SingleFrame、MultiFrame。</translation>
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
        <translation>取得を開始します。その後カメラはフレームを送ります。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <translation>処理中のフレームの後で取得を終えます。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <source>AnalogControl_Description</source>
        <translation>画像信号のゲイン、黒レベル、ガンマです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>自動露光が選ぶ最短の露光時間です。10 から 10000000 までの浮動小数点値（単位：µs）です。</translation>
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
        <translation>自動露光が選ぶ最長の露光時間です。10 から 10000000 までの浮動小数点値（単位：µs）です。</translation>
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
        <translation>自動露光と自動ゲインの目標値と制限です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>AutoGainLowerLimit_Description</source>
        <translation>自動ゲインが選ぶ最小のゲインです。0 から 24 までの浮動小数点値（単位：dB）です。</translation>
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
        <translation>自動ゲインが選ぶ最大のゲインです。0 から 24 までの浮動小数点値（単位：dB）です。</translation>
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
        <translation>自動機能が目指す平均の明るさで、フルスケールに対する割合です。0.1 から 0.9 までの浮動小数点値です。</translation>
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
        <translation>BalanceRatio で係数を設定する色チャンネルを選びます。選択肢：Red、Green、Blue。</translation>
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
        <translation>ホワイト バランスのため、選んだ色チャンネルに掛ける係数です。浮動小数点値です。</translation>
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
        <translation>グレーがグレーに見えるように色チャンネルを調整します。選択肢：Off、Continuous、Once。</translation>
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
        <translation>BlackLevel で設定する黒レベルを選びます。選択肢：All。</translation>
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
        <translation>各ピクセルに加える値で、画像の暗い部分を持ち上げます。0 から 255 までの浮動小数点値（単位：DN）です。</translation>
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
        <translation>各画像に付加される追加データです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>この画像を撮影したときの露光時間です。-1.79769e+308 から 1.79769e+308 までの浮動小数点値です。読み取り専用です。</translation>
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
        <translation>付加されたチャンク データから得る画像の通し番号です。0 から 9.22337e+18 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <translation>この画像を撮影したときのゲインです。-1.79769e+308 から 1.79769e+308 までの浮動小数点値です。読み取り専用です。</translation>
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
        <translation>フレーム ID、タイムスタンプ、露光、ゲインを各画像に付加します。スイッチです。チェックするとオン、外すとオフになります。</translation>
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
        <translation>チャンク データから得る画像の撮影時刻です。0 から 9.22337e+18 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <translation>選んだ色の色相を回転させます。-4 から 4 までの浮動小数点値です。</translation>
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
        <translation>選んだ色の彩度を強めたり弱めたりします。0 から 4 までの浮動小数点値です。</translation>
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
        <translation>色相と彩度を調整する色を選びます。選択肢：Red、Yellow、Green、Cyan、Blue、Magenta。</translation>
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
        <translation>エミュレーション：カラー チャートのシーンと擬似カメラの色処理です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>ColorTransformationValue で設定する色行列の要素を選びます。9 個の値から選びます（Gain00、Gain01、Gain02、Gain10、Gain11、Gain12 など）。</translation>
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
        <translation>色チャンネルを混ぜる行列の選んだ要素の値です。-8 から 8 までの浮動小数点値です。</translation>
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
        <translation>展開に必要な記述子のバイト数で、圧縮なしでは 0 です。0 から 4294967295 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <translation>ビューアーが画像を展開するための圧縮の記述です。まとめて読み書きされる生のバイト列です。読み取り専用です。</translation>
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
        <translation>ベイヤー配列からカラー画像を計算する方法です。選択肢：Simple、Advanced。</translation>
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
        <source>DeviceColorPipelineVersion_Description</source>
        <translation>カメラの色処理のバージョンです。カラー キャリブレーターが確認します。0 から 4294967295 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <translation>カメラの識別情報とリセットです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>ファームウェアのバージョンです。ファームウェアを更新すると変わります。文字列の値です。読み取り専用です。</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>カメラのモデルです。ドキュメントのリンクはこれに従います。文字列の値です。読み取り専用です。</translation>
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
        <source>DeviceReset_Description</source>
        <translation>カメラを再起動します。その後、カメラを開き直す必要があります。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <translation>カメラが従う機能命名規約のメジャー バージョンです。整数値です。読み取り専用です。</translation>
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
        <translation>カメラが従う機能命名規約のマイナー バージョンです。整数値です。読み取り専用です。</translation>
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
        <translation>カメラが従う機能命名規約のサブマイナー バージョンです。整数値です。読み取り専用です。</translation>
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
        <source>DeviceSerialNumber_Description</source>
        <translation>このカメラを他のカメラと区別するシリアル番号です。文字列の値です。読み取り専用です。</translation>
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
        <translation>デバイスへの接続の種類（GigE Vision、USB3 Vision など）です。選択肢：GigEVision、CoaXPress、USB3Vision、Custom。読み取り専用です。</translation>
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
        <source>DeviceUserID_Description</source>
        <translation>カメラ自身に保存される任意の名前です。文字列の値です。</translation>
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
        <translation>カメラが報告する製造元の名前です。文字列の値です。読み取り専用です。</translation>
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
        <source>EmulatedColorScene_Description</source>
        <translation>エミュレーション：テスト画像、または色処理を通して見た 24 パッチのカラー チャートです。選択肢：TestImage、ColorChart。</translation>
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
        <source>EmulatedFocus_Description</source>
        <translation>エミュレーション：フォーカス リングの位置で、50 でターゲットがシャープになります。0 から 100 までの浮動小数点値です。</translation>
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
        <translation>エミュレーション：途中で失われ、失敗として届くフレームの千分率です。0 から 1000 までの整数で、刻みは 1 です。</translation>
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
        <translation>エミュレーション：カラー チャート シーンのノイズの標準偏差（8 ビット段階）です。0 から 20 までの浮動小数点値（単位：DN）です。</translation>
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
        <translation>エミュレーション：カメラが見るもの（テスト画像、均一な面、フォーカス ターゲット）です。選択肢：TestImage、FlatField、FocusTarget。</translation>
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
        <translation>エミュレーション：レンズの周辺減光でセンサーの隅で失われる光の割合です。0 から 0.9 までの浮動小数点値です。</translation>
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
        <translation>エミュレートされたカメラだけが持つ設定です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>EnumEntry_VdkContrastMode_Linear_Tooltip</source>
        <translation>コントラスト モードを「Linear」に設定します。</translation>
    </message>
    <message>
        <source>EnumEntry_VdkContrastMode_SCurve_Tooltip</source>
        <translation>コントラスト モードを「SCurve」に設定します。</translation>
    </message>
    <message>
        <source>ExposureAuto_Description</source>
        <translation>目標の明るさに向けて露光時間を 1 回または連続で調整します。選択肢：Off、Continuous、Once。</translation>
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
        <translation>ピクセルが光を集める時間です。長くすると画像が明るくなります。浮動小数点値（単位：µs）です。</translation>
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
        <translation>読み書きのデータが通るバッファーです。まとめて読み書きされる生のバイト列です。</translation>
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
        <translation>カメラが保持するファイルの読み書きです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>次の読み書きのバイト数です。0 から 1024 までの整数（単位：B）で、刻みは 1 です。</translation>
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
        <translation>次の読み書きを始めるファイル内の位置です。0 から 16777216 までの整数（単位：B）で、刻みは 1 です。</translation>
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
        <translation>ファイルを読み取り用に開くか書き込み用に開くかです。選択肢：Read、Write、ReadWrite。</translation>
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
        <translation>選んだファイルに対して選んだ操作を実行します。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <translation>直前の操作で読み書きしたバイト数です。0 から 4294967295 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <translation>FileOperationExecute が行う操作（開く、読む、書く、閉じる、削除）です。選択肢：Open、Close、Read、Write、Delete。</translation>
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
        <translation>直前のファイル操作の結果（成功または失敗）です。選択肢：Success、Failure。読み取り専用です。</translation>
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
        <translation>ファイル操作の対象となるカメラのファイルです。選択肢：UserData、Shadefix、Firmware。</translation>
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
        <translation>選んだファイルのバイト単位のサイズです。0 から 4294967295 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <translation>露光だけで目標の明るさに届かないとき、ゲインを加えます。選択肢：Off、Continuous、Once。</translation>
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
        <translation>Gain で設定するゲインを選びます。選択肢：All。</translation>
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
        <translation>画像信号を増幅します。値を上げると画像は明るくなり、ノイズも増えます。浮動小数点値（単位：dB）です。</translation>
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
        <translation>明るさの曲線を曲げます。1 未満で中間調が明るく、1 を超えると暗くなります。浮動小数点値です。</translation>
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
        <source>Height_Description</source>
        <translation>出力される画像の高さです。OffsetY と合わせて読み出す行を決めます。整数値です。</translation>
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
        <translation>カメラから送られる画像の圧縮です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>圧縮の種類です。ビューアーは表示前に画像を展開します。選択肢：Off、Lossless、Lossy。</translation>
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
        <translation>圧縮後の最大サイズで、画像に対する割合です。これを超えるフレームは圧縮されません。1 から 100 までの浮動小数点値（単位：%）です。</translation>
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
        <translation>画像のサイズ、位置、ピクセル フォーマットです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>LUTEnable_Description</source>
        <translation>輝度ルックアップ テーブルを適用します（エミュレーションではコントラスト曲線）。スイッチです。チェックするとオン、外すとオフになります。</translation>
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
        <translation>LUT 設定を適用するルックアップ テーブルを選びます。選択肢：Luminance。</translation>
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
        <translation>既知の光源（5000 K の昼光など）に合わせた色補正です。選択肢：Off、Daylight5000K。</translation>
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
        <translation>読み出す最初のセンサー列で、左から数えます。0 から 0 までの整数で、刻みは 8 です。</translation>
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
        <translation>読み出す最初のセンサー行で、上から数えます。整数値です。</translation>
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
        <translation>エミュレーション：擬似光学系のシーン、周辺減光、フォーカスです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>現在の設定で 1 枚の画像に必要なバッファーのバイト数です。整数値です。読み取り専用です。</translation>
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
        <source>PixelFormat_Description</source>
        <translation>出力画像の各ピクセルの構成（色、ベイヤー配列、ビット深度）です。41 個の値から選びます（Mono8、Mono10、Mono10p、Mono12、Mono12p、Mono16 など）。</translation>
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
        <source>ResultingFrameRate_Description</source>
        <translation>露光、画像サイズ、制限から決まるフレーム レートです。-1.79769e+308 から 1.79769e+308 までの浮動小数点値です。読み取り専用です。</translation>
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
        <translation>カメラのすべてのカテゴリです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>センサー全体のピクセル行数です。整数値です。読み取り専用です。</translation>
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
        <translation>センサー全体のピクセル列数です。整数値です。読み取り専用です。</translation>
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
        <source>ShadefixControl_Description</source>
        <translation>画像の隅に向かう明るさの低下を補正します。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>カメラのファイル「Shadefix」から補正テーブルを読み込みます。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <translation>オンにすると読み込んだ補正テーブルを各画像に適用します。選択肢：Off、On。</translation>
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
        <source>TestImageSelector_Description</source>
        <translation>センサー画像の代わりにカメラが送るテスト画像を選びます。選択肢：Off、Testimage1、Testimage2。</translation>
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
        <source>TonalRangeAuto_Description</source>
        <translation>現在の画像に合わせてトーン範囲を 1 回調整します。選択肢：Off、Once。</translation>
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
        <translation>トーン範囲の調整をオンまたはオフにします。選択肢：Off、On。</translation>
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
        <translation>カメラとコンピューターの間の伝送の設定です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>オンにすると、各フレームはトリガーを受けて初めて始まります。選択肢：Off、On。</translation>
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
        <translation>他のトリガー設定を適用するトリガーを選びます。選択肢：FrameStart。</translation>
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
        <translation>選んだトリガーをソフトウェアから 1 回発生させます。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <translation>選んだトリガーを発生させる信号です。選択肢：Software、Action1、Line1。</translation>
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
        <source>UserSetDefault_Description</source>
        <translation>電源投入時にカメラが読み込むセットです。選択肢：Default、User Set 1、User Set 2、User Set 3。</translation>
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
        <translation>選んだセットの設定をカメラに読み込みます。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <translation>現在の設定を選んだセットに保存します。コマンドです。実行するとすぐに動作が始まり、値は持ちません。</translation>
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
        <translation>読み込みと保存の対象となる設定セットを選びます。選択肢：Default、User Set 1、User Set 2、User Set 3。</translation>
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
        <source>VdkContrastMode_Description</source>
        <translation>コントラスト曲線の形（直線または S 字）です。選択肢：SCurve、Linear。</translation>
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
        <source>Width_Description</source>
        <translation>出力される画像の幅です。OffsetX と合わせて読み出す列を決めます。整数値です。</translation>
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
        <source>DeviceControl_Description</source>
        <translation>カメラの識別情報とリセットです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>DeviceID_Description</source>
        <translation>トランスポート層がデバイスを一覧に載せる識別子です。文字列の値です。読み取り専用です。</translation>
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
        <translation>トランスポート層がデバイスを識別する情報です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>DeviceModelName_Description</source>
        <translation>カメラのモデルです。ドキュメントのリンクはこれに従います。文字列の値です。読み取り専用です。</translation>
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
        <translation>このカメラを他のカメラと区別するシリアル番号です。文字列の値です。読み取り専用です。</translation>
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
        <translation>デバイスへの接続の種類（GigE Vision、USB3 Vision など）です。文字列の値です。読み取り専用です。</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>カメラが報告する製造元の名前です。文字列の値です。読み取り専用です。</translation>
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
        <source>Root_Description</source>
        <translation>カメラのすべてのカテゴリです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
    <name>ImageFormatConverter</name>
    <message>
        <source>Gamma_Description</source>
        <translation>明るさの曲線を曲げます。1 未満で中間調が明るく、1 を超えると暗くなります。0.1 から 10 までの浮動小数点値です。</translation>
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
        <source>Root_Description</source>
        <translation>カメラのすべてのカテゴリです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>DeviceID_Description</source>
        <translation>トランスポート層がデバイスを一覧に載せる識別子です。文字列の値です。読み取り専用です。</translation>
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
        <translation>カメラのモデルです。ドキュメントのリンクはこれに従います。文字列の値です。読み取り専用です。</translation>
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
        <translation>このカメラを他のカメラと区別するシリアル番号です。文字列の値です。読み取り専用です。</translation>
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
        <source>DeviceVendorName_Description</source>
        <translation>カメラが報告する製造元の名前です。文字列の値です。読み取り専用です。</translation>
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
        <source>Root_Description</source>
        <translation>カメラのすべてのカテゴリです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>EmulationControl_Description</source>
        <translation>エミュレートされたカメラだけが持つ設定です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>MaxNumBuffer_Description</source>
        <translation>ストリームが受信画像のために用意するバッファーの数です。整数値です。</translation>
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
        <source>PayloadSize_Description</source>
        <translation>現在の設定で 1 枚の画像に必要なバッファーのバイト数です。0 から 9.22337e+18 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <source>Root_Description</source>
        <translation>カメラのすべてのカテゴリです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <translation>用意されたバッファーがなく破棄されたフレームの数です。0 から 9.22337e+18 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <translation>不完全などエラー付きで届いたバッファーの数です。0 から 9.22337e+18 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <source>Statistic_Total_Buffer_Count_Description</source>
        <translation>ストリームを開いてから届いたバッファーの数です。0 から 9.22337e+18 までの整数で、刻みは 1 です。読み取り専用です。</translation>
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
        <source>Statistics_Description</source>
        <translation>ストリームを開いてからのカウンターです。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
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
        <source>StreamInformation_Description</source>
        <translation>デバイスの画像ストリームに関する情報です。機能ツリーで関連する機能をまとめるカテゴリです。</translation>
    </message>
    <message>
        <source>StreamInformation_DisplayName</source>
        <translation>ストリーム情報</translation>
    </message>
    <message>
        <source>StreamInformation_Tooltip</source>
        <translation>デバイスの画像ストリームに関する情報です。</translation>
    </message>
</context>
</TS>
