import QtQuick 2.5
import QtQuick.Controls 1.4
import Qt.labs.settings 1.0
import "functions.js" as Functions

Rectangle {
    id: toolBox
    color: root.cVardekLightGrey
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)
    property var userSets: []

    Settings { id: savePaths; category: "ChromixPlugin/Paths/SaveCalibration"; property string folder: qmlModelInterface.zeltoStandardLocation }
    Settings { id: summaryPaths; category: "ChromixPlugin/Paths/SummaryReport"; property string folder: qmlModelInterface.zeltoStandardLocation }

    function save() {
        if (userSetCombo.currentIndex === 0 && qmlModelInterface.calibrationFileToSave === "" && qmlModelInterface.summaryFileToSave === "") {
            root.showError(qsTr("You haven\u2019t selected any of the save options. To save settings or results, select one of the available options.<br>"))
            return
        }
        var error = ""
        // Each failure says why, naming the file.
        if (!qmlModelInterface.saveSettingsToFilePath())
            error = qsTr("Couldn't save settings to file path!<br>") + qmlModelInterface.saveError() + "<br>"
        if (!qmlModelInterface.saveSummaryToFilePath())
            error += qsTr("Couldn't save summary!<br>") + qmlModelInterface.saveError() + "<br>"
        if (userSetCombo.currentIndex > 0) {
            if (root.autoRefreshChecked)
                root.stopGrabbing()
            var element = userSets[userSetCombo.currentIndex - 1]
            var value = element[Object.keys(element)[0]]
            console.log("Store Settings in user set: " + value)
            if (!qmlModelInterface.storeSettingsInUserSet(value, asDefault.checked))
                error = qsTr("Couldn't store settings in user set: ") + value
            if (root.autoRefreshChecked)
                root.startGrabbing()
        }
        if (error !== "")
            root.showError(error)
    }

    Grid {
        id: paths
        columns: 2
        columnSpacing: 10
        rowSpacing: 20
        // The fields end before the user set column on the right.
        readonly property real fieldWidth: Math.max(80, Math.min(200, userSetColumn.x - columnSpacing - 10
            - Math.max(settingsFileLabel.implicitWidth, summaryFileLabel.implicitWidth)))
        Text { id: settingsFileLabel; text: qsTr("Save camera settings to file"); font.pixelSize: root.mDefaultPixelSize }
        FiledialogTextfield {
            objectName: "settingsFileField"
            width: paths.fieldWidth
            text: qmlModelInterface.calibrationFileToSave
            onEditFinished: qmlModelInterface.calibrationFileToSave = text
            onOpenFileDialog: saveDialog.openDialog()
            onToolTip: toolBox.toolTipStandard(x + paths.x, y + paths.y, qsTr("Save camera settings as .zefs file."))
            onCloseToolTip: root.hideToolTip()
        }
        Text { id: summaryFileLabel; text: qsTr("Save calibration summary"); font.pixelSize: root.mDefaultPixelSize }
        FiledialogTextfield {
            width: paths.fieldWidth
            text: qmlModelInterface.summaryFileToSave
            onEditFinished: qmlModelInterface.summaryFileToSave = text
            onOpenFileDialog: summaryDialog.openDialog()
            onToolTip: toolBox.toolTipStandard(x + paths.x, y + paths.y, qsTr("Save camera settings, images, and the calibration report."))
            onCloseToolTip: root.hideToolTip()
        }
    }
    FiledialogSave {
        id: saveDialog
        folder: savePaths.folder
        onSignalFileName: { qmlModelInterface.calibrationFileToSave = path; savePaths.folder = folder }
    }
    FiledialogSave {
        id: summaryDialog
        folder: summaryPaths.folder
        onSignalFileName: { qmlModelInterface.summaryFileToSave = path; summaryPaths.folder = folder }
    }
    Column {
        id: userSetColumn
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 14
        Row {
            anchors.right: parent.right
            spacing: 10
            Text { objectName: "userSetLabel"; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Save camera settings in user set"); font.pixelSize: root.mDefaultPixelSize }
            ComboBox {
                id: userSetCombo
                objectName: "userSetCombo"
                width: 210
                model: [qsTr("None")].concat(toolBox.userSets.map(function(e) { return Object.keys(e)[0] }))
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    // Below the combo box at the pointer's x.
                    onEntered: {
                        var at = userSetCombo.mapToItem(toolBox, mouseX, userSetCombo.height)
                        toolBox.toolTipStandard(at.x, at.y - 20, qsTr("Save camera settings in a user set."))
                    }
                    onExited: root.hideToolTip()
                }
            }
        }
        CheckBox {
            id: asDefault
            objectName: "saveAsDefault"
            anchors.right: parent.right
            text: qsTr("Save settings as default")
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: {
                    var at = asDefault.mapToItem(toolBox, mouseX, mouseY)
                    toolBox.toolTipStandard(at.x, at.y - 10, qsTr("Save settings as default."))
                }
                onExited: root.hideToolTip()
            }
        }
    }
    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: parent.width - 230
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        font.pixelSize: root.mDefaultPixelSize
        text: qsTr("Use the slider to compare the colors in the image before and after calibration. Click <b>Save</b> to save all selected files and settings. Click <b>Finish</b> to complete the calibration. If you click <b>Cancel</b>, the original settings will be restored.")
    }
    Button {
        id: recalibrate
        objectName: "recalibrateButton"
        width: 210
        height: root.mButtonHeight
        anchors.right: parent.right
        anchors.bottom: singleShot.top
        anchors.bottomMargin: 68 - height
        text: qsTr("Recalibrate Camera")
        visible: qmlModelInterface.useAutoCalibration
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: toolBox.toolTipStandard(recalibrate.x + mouseX, recalibrate.y + mouseY, qsTr("Automatically recalibrate the camera."))
            onExited: root.hideToolTip()
        }
        onClicked: {
            saveButton.enabled = false
            Functions.setPageEnabled(root, false)
            if (!qmlModelInterface.autoAdjustGray80PercentPatch()) {
                saveButton.enabled = true
                Functions.setPageEnabled(root, true)
                root.showError(qsTr("Autoadjust values <br> impossible!"))
            }
        }
    }
    Button {
        id: saveButton
        objectName: "saveButton"
        width: 210
        height: root.mButtonHeight
        anchors.right: parent.right
        anchors.bottom: singleShot.top
        anchors.bottomMargin: 10
        text: qsTr("Save")
        enabled: userSetCombo.currentIndex > 0 || qmlModelInterface.calibrationFileToSave !== "" || qmlModelInterface.summaryFileToSave !== ""
        onClicked: { saveButton.forceActiveFocus(); toolBox.save() }
        Keys.onSpacePressed: toolBox.save()
    }
    // Beside the button, not in it: the help shows while it is disabled too.
    MouseArea {
        anchors.fill: saveButton
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: toolBox.toolTipStandard(saveButton.x + mouseX, saveButton.y + mouseY, qsTr("Execute all selected save options."))
        onExited: root.hideToolTip()
    }
    SingleShotButton {
        id: singleShot
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        onToolTip: toolBox.toolTipStandard(x, y, text)
    }
    Connections {
        target: qmlModelInterface
        function onAutoAdjustGray80PercentPatchFinished() {
            Functions.autoCalibrate(root)
            if (!root.autoRefreshChecked)
                camera.singleGrab()
            saveButton.enabled = true
            Functions.setPageEnabled(root, true)
        }
    }
    Component.onCompleted: {
        var parsed = JSON.parse(qmlModelInterface.getAvailableUserSets())
        toolBox.userSets = parsed["UserSets"] || []
    }
}
