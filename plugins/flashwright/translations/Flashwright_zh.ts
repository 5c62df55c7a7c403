<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>CameraSelectionDialogUi</name>
    <message>
        <source>Not all Vardek camera models can be updated using the Firmware Updater.</source>
        <translation>并非所有 Vardek 相机型号都能使用固件更新程序进行更新。</translation>
    </message>
    <message>
        <source>Step 1: Select cameras</source>
        <translation>第 1 步：选择相机</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialogUi</name>
    <message>
        <source>Be aware that disconnecting the power supply during the update process may damage the camera.</source>
        <translation>请注意，在更新过程中断开电源可能会损坏相机。</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>相机：</translation>
    </message>
    <message>
        <source>Step 4: Updating firmware</source>
        <translation>第 4 步：正在更新固件</translation>
    </message>
    <message>
        <source>The update process may take a while.&lt;br&gt;If you want to stop the update process before it has completed, click &lt;b&gt;Cancel&lt;/b&gt;. The update of the camera currently being updated will be completed, and then the update wizard will close.</source>
        <translation>更新过程可能需要一些时间。&lt;br&gt;如果要在完成之前停止更新，请单击&lt;b&gt;取消&lt;/b&gt;。当前正在更新的相机将完成更新，然后更新向导将关闭。</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::CFlashwrightPlugin</name>
    <message>
        <source>Firmware Updater</source>
        <translation>固件更新程序</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::Service::CFlashwrightService</name>
    <message>
        <source>&lt;p&gt;To use the Firmware Updater, you have to stop continuous image acquisition as well as any recordings.&lt;/p&gt;Do you want to stop all cameras and start using the Firmware Updater?</source>
        <translation>&lt;p&gt;要使用固件更新程序，必须停止连续图像采集和所有录制。&lt;/p&gt;是否停止所有相机并开始使用固件更新程序？</translation>
    </message>
    <message>
        <source>Fimware Updater</source>
        <translation>固件更新程序</translation>
    </message>
    <message>
        <source>The firmware update file selected cannot be used: %1</source>
        <translation>所选的固件更新文件无法使用：%1</translation>
    </message>
    <message>
        <source>Update files</source>
        <translation>更新文件</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::State::CFirmwareUpdatingStep</name>
    <message>
        <source>Firmware updates have been canceled by the user.</source>
        <translation>用户已取消固件更新。</translation>
    </message>
    <message>
        <source>The firmware of &quot;%1&quot; has been updated.</source>
        <translation>“%1”的固件已更新。</translation>
    </message>
    <message>
        <source>The firmware update of &quot;%1&quot; failed: %2</source>
        <translation>“%1”的固件更新失败：%2</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CCameraSelectionDialog</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CResultSummaryDialog</name>
    <message>
        <source>An error has occurred during the update. The subsequent updates have been skipped.&lt;br&gt;Error message: %1.</source>
        <translation>更新过程中出错，后续更新已跳过。&lt;br&gt;错误消息：%1。</translation>
    </message>
    <message>
        <source>An error has occurred during the update.&lt;br&gt;Error message: %1.</source>
        <translation>更新过程中出错。&lt;br&gt;错误消息：%1。</translation>
    </message>
    <message>
        <source>Failed updates:</source>
        <translation>失败的更新：</translation>
    </message>
    <message>
        <source>For more information, see the log file %1. If you require assistance, contact the &lt;a href=&quot;%2&quot;&gt;Vardek Support&lt;/a&gt;.</source>
        <translation>有关详细信息，请参阅日志文件 %1。如需帮助，请联系&lt;a href=&quot;%2&quot;&gt;Vardek 支持&lt;/a&gt;。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>See the log file %1 for more information.</source>
        <translation>有关详细信息，请参阅日志文件 %1。</translation>
    </message>
    <message>
        <source>Skipped updates:</source>
        <translation>跳过的更新：</translation>
    </message>
    <message>
        <source>Successful updates:</source>
        <translation>成功的更新：</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CTreeViewDetailsDelegate</name>
    <message>
        <source>Downgrade</source>
        <translation>降级</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CTreeViewResultDelegate</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CTreeViewStatusDelegate</name>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CUpdateSelectionDialog</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Firmware Release Notes</source>
        <translation>固件发行说明</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>No details available</source>
        <translation>无可用详细信息</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>To update the firmware of your cameras, you need a firmware update file from &lt;a href=&quot;%1&quot;&gt;Vardek Support&lt;/a&gt;.</source>
        <translation>要更新相机固件，您需要从 &lt;a href=&quot;%1&quot;&gt;Vardek 技术支持&lt;/a&gt;获取固件更新文件。</translation>
    </message>
</context>
<context>
    <name>Plugin::Flashwright::Internal::View::CUpdateSummaryDialog</name>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Firmware Updater</source>
        <translation>固件更新程序</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cameras</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Current Firmware</source>
        <translation>当前固件</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Firmware Selected</source>
        <translation>所选固件</translation>
    </message>
</context>
<context>
    <name>ResultSummaryDialogUi</name>
    <message>
        <source>Click &lt;b&gt;Next&lt;/b&gt; to repeat the update process.</source>
        <translation>单击&lt;b&gt;下一步&lt;/b&gt;重复更新过程。</translation>
    </message>
    <message>
        <source>For more information, see the log file. If you require assistance, contact the Vardek Support.</source>
        <translation>有关详细信息，请参阅日志文件。如需帮助，请联系 Vardek 技术支持。</translation>
    </message>
    <message>
        <source>See log file for more information.</source>
        <translation>有关详细信息，请参阅日志文件。</translation>
    </message>
    <message>
        <source>Step 5: Result summary</source>
        <translation>第 5 步：结果摘要</translation>
    </message>
</context>
<context>
    <name>UpdateSelectionDialogUi</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation>发行说明：</translation>
    </message>
    <message>
        <source>Step 2: Select update file</source>
        <translation>第 2 步：选择更新文件</translation>
    </message>
    <message>
        <source>The firmware update file selected is not compatible with your camera model.</source>
        <translation>所选的固件更新文件与您的相机型号不兼容。</translation>
    </message>
    <message>
        <source>To update the firmware of your cameras, you need a firmware update file from Vardek Support.</source>
        <translation>要更新相机固件，您需要从 Vardek 技术支持获取固件更新文件。</translation>
    </message>
    <message>
        <source>Update details</source>
        <translation>更新详细信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
</context>
<context>
    <name>UpdateSummaryDialogUi</name>
    <message>
        <source>Be aware that disconnecting the power supply during the update process may damage the camera.</source>
        <translation>请注意，在更新过程中断开电源可能会损坏相机。</translation>
    </message>
    <message>
        <source>Be aware that with the currently selected firmware versions some cameras will be downgraded.</source>
        <translation>请注意，使用当前选择的固件版本，部分相机将被降级。</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Next&lt;/b&gt; to start the update. The update process may take a while.</source>
        <translation>单击&lt;b&gt;下一步&lt;/b&gt;开始更新。更新过程可能需要一些时间。</translation>
    </message>
    <message>
        <source>Step 3: Update Summary</source>
        <translation>第 3 步：更新摘要</translation>
    </message>
    <message>
        <source>The firmware versions selected for some cameras are identical with the firmware versions currently installed on the cameras. By clicking &lt;b&gt;Next&lt;/b&gt; you will reinstall the same firmware version.</source>
        <translation>为部分相机选择的固件版本与相机当前安装的固件版本相同。单击&lt;b&gt;下一步&lt;/b&gt;将重新安装相同的固件版本。</translation>
    </message>
</context>
</TS>
