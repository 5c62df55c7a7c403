<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AutoRefreshCheckBox</name>
    <message>
        <source>Continuous Shot</source>
        <translation>連続撮影</translation>
    </message>
    <message>
        <source>Continuously capture five images per second.</source>
        <translation>1 秒あたり 5 枚の画像を連続して取得します。</translation>
    </message>
</context>
<context>
    <name>CameraAutoBrightnessHelper</name>
    <message>
        <source>Color Calibrator</source>
        <translation>カラーキャリブレーター</translation>
    </message>
    <message>
        <source>The automatic brightness adjustment failed: %1</source>
        <translation>明るさの自動調整に失敗しました: %1</translation>
    </message>
    <message>
        <source>The camera has no parameters.</source>
        <translation>カメラにパラメーターがありません。</translation>
    </message>
    <message>
        <source>The grey patch did not reach the target brightness.</source>
        <translation>グレーパッチが目標の明るさに達しませんでした。</translation>
    </message>
    <message>
        <source>The grey patch of the chart could not be measured. Check that the grid covers the chart and that the camera delivers images.</source>
        <translation>チャートのグレーパッチを測定できませんでした。グリッドがチャートを覆っていること、カメラが画像を送出していることを確認してください。</translation>
    </message>
</context>
<context>
    <name>CanvasStep12</name>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>Show/hide grid pattern.</source>
        <translation>グリッド パターンの表示/非表示を切り替えます。</translation>
    </message>
</context>
<context>
    <name>CanvasStep4</name>
    <message>
        <source>After Calibration</source>
        <translation>キャリブレーション後</translation>
    </message>
    <message>
        <source>Before Calibration</source>
        <translation>キャリブレーション前</translation>
    </message>
    <message>
        <source>Use the slider to compare the colors in images before and after calibration.</source>
        <translation>スライダーを使用して、キャリブレーション前後の画像の色を比較します。</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionModelImpl</name>
    <message>
        <source>The camera delivered an image that could not be read.</source>
        <translation>カメラから届いた画像を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The camera is not open.</source>
        <translation>カメラが開かれていません。</translation>
    </message>
    <message>
        <source>The image could not be taken from the camera.</source>
        <translation>カメラから画像を取得できませんでした。</translation>
    </message>
</context>
<context>
    <name>ColorCorrectionToolDlg</name>
    <message>
        <source>&lt;p&gt;The camera has been disconnected.&lt;br/&gt;Reconnect the camera to the computer and open it to continue using the Color Calibrator.&lt;/p&gt;</source>
        <translation>&lt;p&gt;カメラの接続が切断されました。&lt;br/&gt;カラー キャリブレーターの使用を続けるには、カメラをコンピューターに再接続して開いてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color Calibrator</source>
        <translation>カラー キャリブレーター</translation>
    </message>
    <message>
        <source>No reason was given.</source>
        <translation>理由は示されていません。</translation>
    </message>
    <message>
        <source>The Color Calibrator got no image from the camera. %1</source>
        <translation>カラー キャリブレーターはカメラから画像を取得できませんでした。%1</translation>
    </message>
    <message>
        <source>Zelto Color Calibrator</source>
        <translation>Zelto カラー キャリブレーター</translation>
    </message>
</context>
<context>
    <name>ConvertingImageCamera</name>
    <message>
        <source>The camera delivered no image within %1 seconds.</source>
        <translation>カメラから %1 秒以内に画像が届きませんでした。</translation>
    </message>
    <message>
        <source>The camera delivered no image within 5 seconds.</source>
        <translation>カメラから 5 秒以内に画像が届きませんでした。</translation>
    </message>
    <message>
        <source>The camera has been disconnected.</source>
        <translation>カメラの接続が切断されました。</translation>
    </message>
    <message>
        <source>The camera is not open.</source>
        <translation>カメラが開かれていません。</translation>
    </message>
</context>
<context>
    <name>Navigation</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Plugin::Chromafit::CChromafitPlugin</name>
    <message>
        <source>&lt;p&gt;To use the Color Calibrator, you have to stop continuous image acquisition as well as any recordings.&lt;p/&gt;Do you want to stop the camera and start using the Color Calibrator?</source>
        <translation>&lt;p&gt;カラー キャリブレーターを使用するには、連続画像取得とすべての録画を停止する必要があります。&lt;p/&gt;カメラを停止してカラー キャリブレーターの使用を開始しますか？</translation>
    </message>
    <message>
        <source>Color Calibrator</source>
        <translation>カラー キャリブレーター</translation>
    </message>
    <message>
        <source>The Color Calibrator could not get exclusive access to the camera %1. Another tool may be using it; close that tool and try again.</source>
        <translation>カラーキャリブレーターはカメラ %1 を排他的に使用できませんでした。他のツールが使用している可能性があります。そのツールを閉じてから再試行してください。</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Adjust Brightness</source>
        <translation>明るさの調整</translation>
    </message>
    <message>
        <source>Calibration process failed.&lt;br&gt;</source>
        <translation>キャリブレーション処理に失敗しました。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Could not load previous settings.</source>
        <translation>以前の設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Couldn't apply &lt;br&gt; initial values.</source>
        <translation>初期値を&lt;br&gt;適用できませんでした。</translation>
    </message>
    <message>
        <source>Couldn't apply initial camera image or set original patch color values.</source>
        <translation>初期カメラ画像を適用できないか、元のパッチ色の値を設定できませんでした。</translation>
    </message>
    <message>
        <source>Couldn't restore detected exposure and gain values.</source>
        <translation>検出された露光とゲインの値を復元できませんでした。</translation>
    </message>
    <message>
        <source>Couldn't restore preneutral camera settings.</source>
        <translation>ニュートラル化前のカメラ設定を復元できませんでした。</translation>
    </message>
    <message>
        <source>Couldn't store detected exposure and gain values.</source>
        <translation>検出された露光とゲインの値を保存できませんでした。</translation>
    </message>
    <message>
        <source>No initial parameters (min, max, value) &lt;br&gt; for exposure time available.</source>
        <translation>露光時間の初期パラメーター&lt;br&gt;（最小、最大、値）がありません。</translation>
    </message>
    <message>
        <source>No initial parameters (min, max, value) &lt;br&gt; for gain value available.</source>
        <translation>ゲインの初期パラメーター&lt;br&gt;（最小、最大、値）がありません。</translation>
    </message>
    <message>
        <source>Position Grid</source>
        <translation>グリッドの配置</translation>
    </message>
    <message>
        <source>Review Calibration Results</source>
        <translation>キャリブレーション結果の確認</translation>
    </message>
    <message>
        <source>Save Calibration Results</source>
        <translation>キャリブレーション結果の保存</translation>
    </message>
    <message>
        <source>The calibration process failed because the image is either too bright or too dark. Adjust the brightness and try again.</source>
        <translation>画像が明るすぎるか暗すぎるため、キャリブレーション処理に失敗しました。明るさを調整してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The image is too bright and the calibration failed. Adjust the exposure time and the gain to achieve optimum brightness.&lt;br&gt;</source>
        <translation>画像が明るすぎるため、キャリブレーションに失敗しました。最適な明るさになるよう露光時間とゲインを調整してください。&lt;br&gt;</translation>
    </message>
    <message>
        <source>The image is too bright. Adjust the exposure time and the gain to achieve optimum brightness.&lt;br&gt;</source>
        <translation>画像が明るすぎます。最適な明るさになるよう露光時間とゲインを調整してください。&lt;br&gt;</translation>
    </message>
    <message>
        <source>The image is too dark and the calibration failed. Adjust the exposure time and the gain to achieve optimum brightness.&lt;br&gt;</source>
        <translation>画像が暗すぎるため、キャリブレーションに失敗しました。最適な明るさになるよう露光時間とゲインを調整してください。&lt;br&gt;</translation>
    </message>
    <message>
        <source>The image is too dark. Adjust the exposure time and the gain to achieve optimum brightness.&lt;br&gt;</source>
        <translation>画像が暗すぎます。最適な明るさになるよう露光時間とゲインを調整してください。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unable to set neutral settings.</source>
        <translation>ニュートラル設定を適用できません。</translation>
    </message>
</context>
<context>
    <name>QMLExposureTime</name>
    <message>
        <source>Couldn't set exposureTime!&lt;br&gt;</source>
        <translation>露光時間を設定できませんでした！&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>QMLGainvalue</name>
    <message>
        <source>Couldn't set gain value!&lt;br&gt;</source>
        <translation>ゲイン値を設定できませんでした！&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Black Level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Color Adjustment Hue</source>
        <translation>色調整 色相</translation>
    </message>
    <message>
        <source>Color Adjustment Saturation</source>
        <translation>色調整 彩度</translation>
    </message>
    <message>
        <source>Color Transformation</source>
        <translation>色変換</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Delta C</source>
        <translation>Delta C</translation>
    </message>
    <message>
        <source>Delta E</source>
        <translation>Delta E</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Hue, Saturation, Brightness, Contrast</source>
        <translation>色相、彩度、明るさ、コントラスト</translation>
    </message>
    <message>
        <source>LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元の値</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>To use the Color Calibrator, the LUT had to be disabled. Using a LUT and the Color Calibrator at the same time, would adversely affect the color calibration.</source>
        <translation>カラー キャリブレーターを使用するため、LUT を無効にしました。LUT とカラー キャリブレーターを同時に使用すると、色のキャリブレーションに悪影響を及ぼします。</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>ホワイト バランス</translation>
    </message>
</context>
<context>
    <name>QmlDataModelInterface</name>
    <message>
        <source>Settings couldn’t be saved in </source>
        <translation>設定を保存できませんでした：</translation>
    </message>
    <message>
        <source>Settings have been saved successfully in </source>
        <translation>設定は正常に保存されました：</translation>
    </message>
    <message>
        <source>Settings were saved successfully in </source>
        <translation>設定は正常に保存されました：</translation>
    </message>
    <message>
        <source>Summary couldn’t be saved in </source>
        <translation>概要を保存できませんでした：</translation>
    </message>
    <message>
        <source>Summary has been saved successfully in </source>
        <translation>概要は正常に保存されました：</translation>
    </message>
    <message>
        <source>The camera settings in %1 were not loaded: %2</source>
        <translation>%1 のカメラ設定は読み込まれませんでした：%2</translation>
    </message>
</context>
<context>
    <name>SingleShotButton</name>
    <message>
        <source>Capture a single image.</source>
        <translation>1 枚の画像を取得します。</translation>
    </message>
    <message>
        <source>Single Shot</source>
        <translation>シングル ショット</translation>
    </message>
</context>
<context>
    <name>Step1ToolBox</name>
    <message>
        <source>Auto-position Grid</source>
        <translation>グリッドの自動配置</translation>
    </message>
    <message>
        <source>Automatically position the grid over the color chart.</source>
        <translation>カラー チャートにグリッドを自動的に配置します。</translation>
    </message>
    <message>
        <source>Grid could not be positioned automatically.</source>
        <translation>グリッドを自動的に配置できませんでした。</translation>
    </message>
    <message>
        <source>Load camera settings</source>
        <translation>カメラ設定の読み込み</translation>
    </message>
    <message>
        <source>Load camera settings that were saved in a .zefs file in a previous session.</source>
        <translation>以前のセッションで .zefs ファイルに保存したカメラ設定を読み込みます。</translation>
    </message>
    <message>
        <source>To manually change the size and position of the grid, use the handles provided. The grid must be at least the same size as the color chart.&lt;br&gt;Click &lt;b&gt;Next&lt;/b&gt; to confirm the position of the grid.</source>
        <translation>グリッドのサイズと位置を手動で変更するには、ハンドルを使用します。グリッドはカラー チャート以上の大きさにする必要があります。&lt;br&gt;&lt;b&gt;次へ&lt;/b&gt; をクリックしてグリッドの位置を確定します。</translation>
    </message>
</context>
<context>
    <name>Step2ToolBox</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Autoadjust values &lt;br&gt; impossible!</source>
        <translation>値を&lt;br&gt;自動調整できません！</translation>
    </message>
    <message>
        <source>Automatically adjust the exposure time and the gain once.</source>
        <translation>露光時間とゲインを一度だけ自動調整します。</translation>
    </message>
    <message>
        <source>Change the &lt;b&gt;Exposure Time&lt;/b&gt; and &lt;b&gt;Gain&lt;/b&gt; settings, using the sliders or the arrow keys of your keyboard, to adjust the brightness in the image (the needle should point to the green section of the dial). Clicking the &lt;b&gt;Auto&lt;/b&gt; button will adjust the settings automatically. The image is temporarily displayed in grayscale to achieve an optimal calibration result. Any changes you make here will immediately change the camera’s settings. Click &lt;b&gt;Next&lt;/b&gt; to start the calibration.</source>
        <translation>スライダーまたは矢印キーで&lt;b&gt;露光時間&lt;/b&gt;と&lt;b&gt;ゲイン&lt;/b&gt;を変え、画像の明るさを調整します（針がダイヤルの緑の範囲を指すように）。&lt;b&gt;自動&lt;/b&gt; で自動調整します。最適な結果のため、画像は一時的にグレースケールで表示されます。変更はすぐにカメラに反映されます。&lt;b&gt;次へ&lt;/b&gt; でキャリブレーションを開始します。</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露光時間</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Just right</source>
        <translation>適正</translation>
    </message>
    <message>
        <source>Set the exposure time.</source>
        <translation>露光時間を設定します。</translation>
    </message>
    <message>
        <source>Set the gain.</source>
        <translation>ゲインを設定します。</translation>
    </message>
    <message>
        <source>Shows whether the target value for calibration has been reached.</source>
        <translation>キャリブレーションの目標値に達したかどうかを示します。</translation>
    </message>
    <message>
        <source>Too bright</source>
        <translation>明るすぎ</translation>
    </message>
    <message>
        <source>Too dark</source>
        <translation>暗すぎ</translation>
    </message>
</context>
<context>
    <name>Step3Legend</name>
    <message>
        <source>1 - Target Value</source>
        <translation>1 - 目標値</translation>
    </message>
    <message>
        <source>2 - Original Value</source>
        <translation>2 - 元の値</translation>
    </message>
    <message>
        <source>3 - Current Value</source>
        <translation>3 - 現在の値</translation>
    </message>
</context>
<context>
    <name>Step3ToolBox</name>
    <message>
        <source>Autoadjust values &lt;br&gt; impossible!</source>
        <translation>値を&lt;br&gt;自動調整できません！</translation>
    </message>
    <message>
        <source>Automatically recalibrate the camera.</source>
        <translation>カメラを自動的に再キャリブレーションします。</translation>
    </message>
    <message>
        <source>Black Level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Calibration Reports</source>
        <translation>キャリブレーション レポート</translation>
    </message>
    <message>
        <source>Color Adjustment Hue</source>
        <translation>色調整 色相</translation>
    </message>
    <message>
        <source>Color Adjustment Saturation</source>
        <translation>色調整 彩度</translation>
    </message>
    <message>
        <source>Color Transformation</source>
        <translation>色変換</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Delta C</source>
        <translation>Delta C</translation>
    </message>
    <message>
        <source>Delta E</source>
        <translation>Delta E</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Hue, Saturation, Brightness, Contrast</source>
        <translation>色相、彩度、明るさ、コントラスト</translation>
    </message>
    <message>
        <source>LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>元の値</translation>
    </message>
    <message>
        <source>Recalibrate Camera</source>
        <translation>カメラの再キャリブレーション</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Review the color values in the above image by moving the mouse over the patches in the grid. To display an overview of the values of a certain parameter, pick an item in the &lt;b&gt;Calibration Reports&lt;/b&gt; list. Click &lt;b&gt;Next&lt;/b&gt; to continue with these values.</source>
        <translation>グリッドのパッチ上にマウスを移動すると、上の画像の色の値を確認できます。特定のパラメーターの値の概要を表示するには、&lt;b&gt;キャリブレーション レポート&lt;/b&gt; の一覧から項目を選択します。これらの値で続行するには &lt;b&gt;次へ&lt;/b&gt; をクリックします。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Show an overview of the original and new camera settings by parameter.</source>
        <translation>元のカメラ設定と新しいカメラ設定の概要をパラメーターごとに表示します。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>To use the Color Calibrator, the LUT had to be disabled. Using a LUT and the Color Calibrator at the same time, would adversely affect the color calibration.</source>
        <translation>カラー キャリブレーターを使用するため、LUT を無効にしました。LUT とカラー キャリブレーターを同時に使用すると、色のキャリブレーションに悪影響を及ぼします。</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>ホワイト バランス</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
</context>
<context>
    <name>Step4ToolBox</name>
    <message>
        <source>Autoadjust values &lt;br&gt; impossible!</source>
        <translation>値を&lt;br&gt;自動調整できません！</translation>
    </message>
    <message>
        <source>Automatically recalibrate the camera.</source>
        <translation>カメラを自動的に再キャリブレーションします。</translation>
    </message>
    <message>
        <source>Couldn't save settings to file path!&lt;br&gt;</source>
        <translation>設定をファイル パスに保存できませんでした！&lt;br&gt;</translation>
    </message>
    <message>
        <source>Couldn't save summary!&lt;br&gt;</source>
        <translation>概要を保存できませんでした！&lt;br&gt;</translation>
    </message>
    <message>
        <source>Couldn't store settings in user set: </source>
        <translation>設定をユーザー セットに保存できませんでした：</translation>
    </message>
    <message>
        <source>Execute all selected save options.</source>
        <translation>選択したすべての保存オプションを実行します。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Recalibrate Camera</source>
        <translation>カメラの再キャリブレーション</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save calibration summary</source>
        <translation>キャリブレーション概要を保存</translation>
    </message>
    <message>
        <source>Save camera settings as .zefs file.</source>
        <translation>カメラ設定を .zefs ファイルとして保存します。</translation>
    </message>
    <message>
        <source>Save camera settings in a user set.</source>
        <translation>カメラ設定をユーザーセットに保存します。</translation>
    </message>
    <message>
        <source>Save camera settings in user set</source>
        <translation>カメラ設定をユーザー セットに保存</translation>
    </message>
    <message>
        <source>Save camera settings to file</source>
        <translation>カメラ設定をファイルに保存</translation>
    </message>
    <message>
        <source>Save camera settings, images, and the calibration report.</source>
        <translation>カメラ設定、画像、キャリブレーション レポートを保存します。</translation>
    </message>
    <message>
        <source>Save settings as default</source>
        <translation>設定を既定として保存</translation>
    </message>
    <message>
        <source>Save settings as default.</source>
        <translation>設定をデフォルトとして保存します。</translation>
    </message>
    <message>
        <source>Use the slider to compare the colors in the image before and after calibration. Click &lt;b&gt;Save&lt;/b&gt; to save all selected files and settings. Click &lt;b&gt;Finish&lt;/b&gt; to complete the calibration. If you click &lt;b&gt;Cancel&lt;/b&gt;, the original settings will be restored.</source>
        <translation>スライダーを使用して、キャリブレーション前後の画像の色を比較します。&lt;b&gt;保存&lt;/b&gt; をクリックすると、選択したすべてのファイルと設定が保存されます。&lt;b&gt;完了&lt;/b&gt; をクリックするとキャリブレーションを終了します。&lt;b&gt;キャンセル&lt;/b&gt; をクリックすると、元の設定に戻ります。</translation>
    </message>
    <message>
        <source>You haven’t selected any of the save options. To save settings or results, select one of the available options.&lt;br&gt;</source>
        <translation>保存オプションが選択されていません。設定や結果を保存するには、いずれかのオプションを選択してください。&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>functions</name>
    <message>
        <source>Apply initial values failed.</source>
        <translation>初期値の適用に失敗しました。</translation>
    </message>
    <message>
        <source>Calibration process failed.</source>
        <translation>キャリブレーション処理に失敗しました。</translation>
    </message>
    <message>
        <source>Unable to apply initial camera image and patch values.</source>
        <translation>初期カメラ画像とパッチの値を適用できません。</translation>
    </message>
    <message>
        <source>Unable to set neutral settings.</source>
        <translation>ニュートラル設定を適用できません。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Color Calibrator</source>
        <translation>カラー キャリブレーター</translation>
    </message>
    <message>
        <source>If you cancel the color calibration, any changes you made will be lost. The original settings will be restored. 
Do you really want to cancel?</source>
        <translation>カラー キャリブレーションをキャンセルすると、行った変更はすべて失われ、元の設定に戻ります。
本当にキャンセルしますか？</translation>
    </message>
</context>
</TS>
