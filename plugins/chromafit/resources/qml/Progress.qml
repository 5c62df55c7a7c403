import QtQuick 2.5
import "functions.js" as Functions

// The step indicator; it also carries out the transitions between the steps.
Item {
    id: progress
    signal close()

    property string errorText: ""
    property string warningText: ""
    property string criticalText: ""
    readonly property var titles: [qsTr("Position Grid"), qsTr("Adjust Brightness"), qsTr("Review Calibration Results"), qsTr("Save Calibration Results")]
    readonly property int lineUnit: (width - 80) / 4

    Row {
        id: steps
        y: 0
        Repeater {
            model: 4
            Row {
                property int step: index + 1
                property bool reached: step <= qmlModelInterface.activeStep
                Rectangle {
                    width: step === 1 ? progress.lineUnit / 2 + 1 : progress.lineUnit + 1
                    height: 2
                    y: 9
                    color: reached ? root.cStepColorDark : root.cStepColorLight
                }
                Item {
                    width: 20
                    height: 34
                    Rectangle {
                        width: 20
                        height: 20
                        radius: 10
                        color: reached ? root.cStepColorDark : root.cStepColorLight
                        Rectangle {
                            visible: step > 1 && !reached
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: width / 2
                            color: root.cVardekLightGrey
                        }
                    }
                    Text {
                        y: 21
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: progress.titles[index]
                        font.pixelSize: root.mDefaultPixelSize
                        color: reached ? "black" : "#808080"
                    }
                }
            }
        }
    }

    function showPending() {
        if (warningText !== "") {
            root.showWarning(warningText)
            warningText = ""
        }
        if (errorText !== "") {
            root.showError(errorText)
            errorText = ""
        }
        if (criticalText !== "") {
            root.showCritical(criticalText)
            criticalText = ""
        }
    }

    function initStep2() {
        root.stopGrabbing()
        if (qmlModelInterface.previousCalibrationFile !== "" && !qmlModelInterface.loadSettings(qmlModelInterface.previousCalibrationFile)) {
            errorText = qsTr("Could not load previous settings.")
            var why = qmlModelInterface.loadSettingsError()
            if (why !== "")
                errorText += "<br>" + why
            return false
        }
        if (!qmlModelInterface.setNeutralSettings()) {
            if (errorText === "")
                errorText = qsTr("Unable to set neutral settings.")
            return false
        }
        if (!qmlModelInterface.executeWhitebalance()) {
            if (criticalText === "")
                criticalText = qsTr("The calibration process failed because the image is either too bright or too dark. Adjust the brightness and try again.")
            return false
        }
        qmlModelInterface.activateMonoImage()
        qmlModelInterface.disableAutoFunctions()
        if (!exposureTime.initialize()) {
            errorText = qsTr("No initial parameters (min, max, value) <br> for exposure time available.")
            return false
        }
        if (!gainValue.initialize()) {
            errorText = qsTr("No initial parameters (min, max, value) <br> for gain value available.")
            return false
        }
        return true
    }

    function initStep3() {
        root.stopGrabbing()
        var tooBright = qsTr("The image is too bright. Adjust the exposure time and the gain to achieve optimum brightness.<br>")
        var tooDark = qsTr("The image is too dark. Adjust the exposure time and the gain to achieve optimum brightness.<br>")
        if (root.bImageToBright) {
            warningText = tooBright
            root.bImageToBright = false
        }
        if (root.bImageToDark) {
            warningText = tooDark
            root.bImageToDark = false
        }
        if (!qmlModelInterface.storeDetectedExposureAndGain()) {
            errorText = qsTr("Couldn't store detected exposure and gain values.")
            return false
        }
        if (!qmlModelInterface.restoreSettingsBackup(true)) {
            errorText = qsTr("Couldn't restore preneutral camera settings.")
            return false
        }
        if (!qmlModelInterface.restoreDetectedExposureAndGain()) {
            errorText = qsTr("Couldn't restore detected exposure and gain values.")
            return false
        }
        if (!qmlModelInterface.applyInitialCameraImageAndPatchValues()) {
            errorText = qsTr("Couldn't apply initial camera image or set original patch color values.")
            return false
        }
        if (!qmlModelInterface.setNeutralSettings()) {
            if (errorText === "")
                errorText = qsTr("Unable to set neutral settings.")
            return false
        }
        if (!qmlModelInterface.restoreDetectedExposureAndGain()) {
            errorText = qsTr("Couldn't restore detected exposure and gain values.")
            return false
        }
        if (!qmlModelInterface.applyInitialColorPatchValues()) {
            if (errorText === "")
                errorText = qsTr("Couldn't apply <br> initial values.")
            return false
        }
        if (!qmlModelInterface.executeCalibrationAndApply()) {
            if (errorText === "") {
                if (warningText === tooBright) {
                    errorText = qsTr("The image is too bright and the calibration failed. Adjust the exposure time and the gain to achieve optimum brightness.<br>")
                    warningText = ""
                } else if (warningText === tooDark) {
                    errorText = qsTr("The image is too dark and the calibration failed. Adjust the exposure time and the gain to achieve optimum brightness.<br>")
                    warningText = ""
                } else {
                    errorText = qsTr("Calibration process failed.<br>")
                }
            }
            return false
        }
        errorText = ""
        warningText = ""
        return true
    }

    function jumpNext() {
        var step = qmlModelInterface.activeStep
        var success = false
        if (step === root.iStep1) {
            root.stopGrabbing()
            success = qmlModelInterface.createSettingsBackup() && qmlModelInterface.createSettingsBackup(true)
            if (success)
                success = initStep2()
            // The grid page stays: its live picture goes on.
            if (!success && root.autoRefreshChecked)
                root.startGrabbing()
        } else if (step === root.iStep2) {
            success = initStep3()
            if (!success) {
                console.log("calibration failed: restore settings")
                root.stopGrabbing()
                qmlModelInterface.restoreSettingsBackup()
                initStep2()
                // The brightness page stays: its live picture goes on with
                // the restored settings, so that the picture, the sliders and
                // the dial show the camera as it now is.
                if (root.autoRefreshChecked)
                    root.startGrabbing()
            }
        } else if (step === root.iStep3) {
            success = true
        } else {
            root.stopGrabbing()
            progress.close()
            return
        }
        showPending()
        if (success)
            qmlModelInterface.activeStep = step + 1
    }

    function jumpPrev() {
        var step = qmlModelInterface.activeStep
        if (step === root.iStep2) {
            root.stopGrabbing()
            qmlModelInterface.restoreSettingsBackup()
        } else if (step === root.iStep3) {
            initStep2()
        }
        if (step > root.iStep1)
            qmlModelInterface.activeStep = step - 1
    }
}
