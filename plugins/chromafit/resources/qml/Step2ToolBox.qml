import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import "functions.js" as Functions

Rectangle {
    id: toolBox
    color: root.cVardekLightGrey
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)
    property bool updateImages: false
    property bool controlsEnabled: false

    function runAutoAdjustGray80Percent() {
        updateImages = true
        setControls(false)
        Functions.setPageEnabled(root, false)
        if (!qmlModelInterface.autoAdjustGray80PercentPatch()) {
            setControls(true)
            Functions.setPageEnabled(root, true)
            autoAdjustError.open()
        }
    }
    function setControls(enabled) {
        exposureSlider.enabled = enabled
        gainSlider.enabled = enabled
        autoButton.enabled = enabled
        controlsEnabled = enabled
    }

    Button {
        id: autoButton
        x: 0
        y: 0
        width: root.mButtonWidth
        height: root.mButtonHeight
        text: qsTr("Auto")
        isDefault: true
        onClicked: toolBox.runAutoAdjustGray80Percent()
        Keys.onSpacePressed: toolBox.runAutoAdjustGray80Percent()
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: toolBox.toolTipStandard(autoButton.x + mouseX, autoButton.y + mouseY, qsTr("Automatically adjust the exposure time and the gain once."))
            onExited: root.hideToolTip()
        }
    }
    Grid {
        id: sliders
        anchors.top: autoButton.bottom
        anchors.topMargin: 20
        columns: 2
        columnSpacing: 10
        rowSpacing: 20
        Text {
            id: exposureLabel
            text: qsTr("Exposure Time")
            font.pixelSize: root.mDefaultPixelSize
        }
        Slider {
            id: exposureSlider
            objectName: "exposureSlider"
            width: root.mSliderWidth - exposureLabel.width
            minimumValue: exposureTime.min
            maximumValue: exposureTime.max
            stepSize: root.mStepSize
            activeFocusOnPress: true
            onValueChanged: if (pressed || activeFocus) { toolBox.updateImages = true; exposureTime.value = value; root.hideToolTip() }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: toolBox.toolTipStandard(sliders.x + exposureSlider.x + mouseX, sliders.y + exposureSlider.y + mouseY, qsTr("Set the exposure time."))
                onExited: root.hideToolTip()
            }
        }
        Text {
            text: qsTr("Gain")
            font.pixelSize: root.mDefaultPixelSize
        }
        Slider {
            id: gainSlider
            objectName: "gainSlider"
            width: root.mSliderWidth - exposureLabel.width
            minimumValue: root.mSliderMin
            maximumValue: root.mSliderMax
            stepSize: root.mStepSize
            activeFocusOnPress: true
            onValueChanged: if (pressed || activeFocus) { toolBox.updateImages = true; gainValue.value = value; root.hideToolTip() }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: toolBox.toolTipStandard(sliders.x + gainSlider.x + mouseX, sliders.y + gainSlider.y + mouseY, qsTr("Set the gain."))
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
        text: qsTr("Change the <b>Exposure Time</b> and <b>Gain</b> settings, using the sliders or the arrow keys of your keyboard, to adjust the brightness in the image (the needle should point to the green section of the dial). Clicking the <b>Auto</b> button will adjust the settings automatically. The image is temporarily displayed in grayscale to achieve an optimal calibration result. Any changes you make here will immediately change the camera\u2019s settings. Click <b>Next</b> to start the calibration.")
    }
    Item {
        id: dial
        width: 100
        height: 60
        x: sliders.x + sliders.width + 110
        y: sliders.y - 10
        property real rate: qmlModelInterface.gray80PercentHitRate
        property real deviation: rate - 100
        property bool known: rate !== root.mGray80PercentHitRateNoValue && Math.abs(deviation) <= 1000
        property real angle: Math.max(-90, Math.min(90, deviation / 100 * root.mGray80PercentHitScale))
        onAngleChanged: {
            if (!known)
                return
            root.bImageToDark = Math.abs(deviation) > 20 && deviation < 0
            root.bImageToBright = Math.abs(deviation) > 20 && deviation >= 0
        }
        Image {
            id: scale
            source: "qrc:/Chromix/targetvalue.png"
        }
        Image {
            id: needle
            visible: dial.known
            source: "qrc:/Chromix/targetpointer.png"
            x: scale.width / 2 - width / 2
            y: scale.height - height + width / 2
            transform: Rotation {
                origin.x: needle.width / 2
                origin.y: needle.height - needle.width / 2
                angle: dial.angle
            }
        }
        Text {
            visible: dial.known
            anchors.horizontalCenter: scale.horizontalCenter
            anchors.top: scale.bottom
            anchors.topMargin: 6
            font.pixelSize: root.mDefaultPixelSize
            text: Math.abs(dial.deviation) < 20 ? qsTr("Just right") : (dial.deviation < 0 ? qsTr("Too dark") : qsTr("Too bright"))
        }
        MouseArea {
            anchors.fill: scale
            hoverEnabled: true
            onEntered: toolBox.toolTipStandard(dial.x + mouseX, dial.y + 15, qsTr("Shows whether the target value for calibration has been reached."))
            onExited: root.hideToolTip()
        }
    }
    SingleShotButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        onToolTip: toolBox.toolTipStandard(x, y, text)
    }
    MessageDialog {
        id: autoAdjustError
        title: "autoadjust error"
        icon: StandardIcon.Critical
        text: qsTr("Autoadjust values <br> impossible!")
    }
    Timer {
        interval: 500
        repeat: true
        running: true
        onTriggered: {
            if (toolBox.updateImages && (!toolBox.controlsEnabled || !root.autoRefreshChecked)) {
                camera.singleGrab()
                toolBox.updateImages = false
            }
        }
    }
    Connections {
        target: exposureTime
        function onSignalValueChanged() { if (exposureTime.value > 0) exposureSlider.value = exposureTime.value }
        function onLastErrorChanged() { var e = exposureTime.lastError; if (e !== "") root.showError(e) }
    }
    Connections {
        target: gainValue
        function onSignalValueChanged() { if (gainValue.value >= 0) gainSlider.value = gainValue.value }
        function onLastErrorChanged() { var e = gainValue.lastError; if (e !== "") root.showError(e) }
    }
    Connections {
        target: qmlModelInterface
        function onAutoAdjustGray80PercentPatchFinished() {
            toolBox.setControls(true)
            Functions.setPageEnabled(root, true)
        }
    }
    Component.onCompleted: {
        if (exposureTime.value > 0)
            exposureSlider.value = exposureTime.value
        if (gainValue.value >= 0)
            gainSlider.value = gainValue.value
        autoButton.forceActiveFocus()
    }
}
