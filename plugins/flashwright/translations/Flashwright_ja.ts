<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CameraSelectionDialogUi</name>
    <message>
        <source>Not all Vardek camera models can be updated using the Firmware Updater.</source>
        <translation>一部の Vardek カメラ モデルはファームウェア アップデーターで更新できません。</translation>
    </message>
    <message>
        <source>Step 1: Select cameras</source>
        <translation>ステップ 1：カメラの選択</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialogUi</name>
    <message>
        <source>Be aware that disconnecting the power supply during the update process may damage the camera.</source>
        <translation>更新中に電源を切断すると、カメラが損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>カメラ：</translation>
    </message>
    <message>
        <source>Step 4: Updating firmware</source>
        <translation>ステップ 4：ファームウェアの更新</translation>
    </message>
    <message>
        <source>The update process may take a while.&lt;br&gt;If you want to stop the update process before it has completed, click &lt;b&gt;Cancel&lt;/b&gt;. The update of the camera currently being updated will be completed, and then the update wizard will close.</source>
        <translation>更新処理には時間がかかる場合があります。&lt;br&gt;完了前に更新を中止するには、&lt;b&gt;キャンセル&lt;/b&gt; をクリックします。現在更新中のカメラの更新が完了した後、更新ウィザードが閉じます。</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::CFlashwrightPlugin</name>
    <message>
        <source>Firmware Updater</source>
        <translation>ファームウェア アップデーター</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::Service::CFlashwrightService</name>
    <message>
        <source>&lt;p&gt;To use the Firmware Updater, you have to stop continuous image acquisition as well as any recordings.&lt;/p&gt;Do you want to stop all cameras and start using the Firmware Updater?</source>
        <translation>&lt;p&gt;ファームウェア アップデーターを使用するには、連続画像取得とすべての録画を停止する必要があります。&lt;/p&gt;すべてのカメラを停止してファームウェア アップデーターの使用を開始しますか？</translation>
    </message>
    <message>
        <source>Fimware Updater</source>
        <translation>ファームウェア アップデーター</translation>
    </message>
    <message>
        <source>The firmware update file selected cannot be used: %1</source>
        <translation>選択したファームウェア更新ファイルは使用できません: %1</translation>
    </message>
    <message>
        <source>Update files</source>
        <translation>更新ファイル</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::State::CFirmwareUpdatingStep</name>
    <message>
        <source>Firmware updates have been canceled by the user.</source>
        <translation>ファームウェアの更新はユーザーによってキャンセルされました。</translation>
    </message>
    <message>
        <source>The firmware of &quot;%1&quot; has been updated.</source>
        <translation>「%1」のファームウェアが更新されました。</translation>
    </message>
    <message>
        <source>The firmware update of &quot;%1&quot; failed: %2</source>
        <translation>「%1」のファームウェア更新に失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CCameraSelectionDialog</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CResultSummaryDialog</name>
    <message>
        <source>An error has occurred during the update. The subsequent updates have been skipped.&lt;br&gt;Error message: %1.</source>
        <translation>更新中にエラーが発生しました。以降の更新はスキップされました。&lt;br&gt;エラー メッセージ：%1。</translation>
    </message>
    <message>
        <source>An error has occurred during the update.&lt;br&gt;Error message: %1.</source>
        <translation>更新中にエラーが発生しました。&lt;br&gt;エラー メッセージ：%1。</translation>
    </message>
    <message>
        <source>Failed updates:</source>
        <translation>失敗した更新：</translation>
    </message>
    <message>
        <source>For more information, see the log file %1. If you require assistance, contact the &lt;a href=&quot;%2&quot;&gt;Vardek Support&lt;/a&gt;.</source>
        <translation>詳細はログ ファイル %1 を参照してください。サポートが必要な場合は、&lt;a href=&quot;%2&quot;&gt;Vardek サポート&lt;/a&gt;にお問い合わせください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>See the log file %1 for more information.</source>
        <translation>詳細はログ ファイル %1 を参照してください。</translation>
    </message>
    <message>
        <source>Skipped updates:</source>
        <translation>スキップされた更新：</translation>
    </message>
    <message>
        <source>Successful updates:</source>
        <translation>成功した更新：</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CTreeViewDetailsDelegate</name>
    <message>
        <source>Downgrade</source>
        <translation>ダウングレード</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CTreeViewResultDelegate</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CTreeViewStatusDelegate</name>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CUpdateSelectionDialog</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Firmware Release Notes</source>
        <translation>ファームウェア リリース ノート</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>No details available</source>
        <translation>詳細はありません</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>ファイルが選択されていません</translation>
    </message>
    <message>
        <source>To update the firmware of your cameras, you need a firmware update file from &lt;a href=&quot;%1&quot;&gt;Vardek Support&lt;/a&gt;.</source>
        <translation>カメラのファームウェアを更新するには、&lt;a href=&quot;%1&quot;&gt;Vardek サポート&lt;/a&gt;から入手したファームウェア更新ファイルが必要です。</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CUpdateSummaryDialog</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Firmware Updater</source>
        <translation>ファームウェア アップデーター</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Current Firmware</source>
        <translation>現在のファームウェア</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Firmware Selected</source>
        <translation>選択したファームウェア</translation>
    </message>
</context>
<context>
    <name>ResultSummaryDialogUi</name>
    <message>
        <source>Click &lt;b&gt;Next&lt;/b&gt; to repeat the update process.</source>
        <translation>&lt;b&gt;次へ&lt;/b&gt; をクリックすると更新処理を繰り返します。</translation>
    </message>
    <message>
        <source>For more information, see the log file. If you require assistance, contact the Vardek Support.</source>
        <translation>詳細についてはログ ファイルを参照してください。サポートが必要な場合は、Vardek サポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>See log file for more information.</source>
        <translation>詳細についてはログ ファイルを参照してください。</translation>
    </message>
    <message>
        <source>Step 5: Result summary</source>
        <translation>ステップ 5：結果の概要</translation>
    </message>
</context>
<context>
    <name>UpdateSelectionDialogUi</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明：</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>リリース ノート：</translation>
    </message>
    <message>
        <source>Step 2: Select update file</source>
        <translation>ステップ 2：更新ファイルの選択</translation>
    </message>
    <message>
        <source>The firmware update file selected is not compatible with your camera model.</source>
        <translation>選択したファームウェア更新ファイルはお使いのカメラ モデルと互換性がありません。</translation>
    </message>
    <message>
        <source>To update the firmware of your cameras, you need a firmware update file from Vardek Support.</source>
        <translation>カメラのファームウェアを更新するには、Vardek サポートから入手したファームウェア更新ファイルが必要です。</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>更新の詳細</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
</context>
<context>
    <name>UpdateSummaryDialogUi</name>
    <message>
        <source>Be aware that disconnecting the power supply during the update process may damage the camera.</source>
        <translation>更新中に電源を切断すると、カメラが損傷するおそれがあります。</translation>
    </message>
    <message>
        <source>Be aware that with the currently selected firmware versions some cameras will be downgraded.</source>
        <translation>現在選択しているファームウェア バージョンでは、一部のカメラがダウングレードされます。</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Next&lt;/b&gt; to start the update. The update process may take a while.</source>
        <translation>&lt;b&gt;次へ&lt;/b&gt; をクリックすると更新を開始します。更新処理には時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Step 3: Update Summary</source>
        <translation>ステップ 3：更新の概要</translation>
    </message>
    <message>
        <source>The firmware versions selected for some cameras are identical with the firmware versions currently installed on the cameras. By clicking &lt;b&gt;Next&lt;/b&gt; you will reinstall the same firmware version.</source>
        <translation>一部のカメラで選択したファームウェア バージョンは、カメラに現在インストールされているバージョンと同じです。&lt;b&gt;次へ&lt;/b&gt; をクリックすると、同じファームウェア バージョンを再インストールします。</translation>
    </message>
</context>
</TS>
