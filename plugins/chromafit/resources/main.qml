import QtQuick 2.5
import QtQuick.Window 2.2
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import com.vardek.chromafit.trapezoid 1.0
import "qml"
import "qml/functions.js" as Functions

Rectangle {
    id: root
    width: 1000
    height: 750
    color: cVardekLightGrey
    focus: true

    readonly property int iStep1: 1
    readonly property int iStep2: 2
    readonly property int iStep3: 3
    readonly property int iStep4: 4
    readonly property real mSliderMin: 0
    readonly property real mSliderMax: 1
    readonly property real mStepSize: 0.01
    readonly property int mSliderWidth: 430
    readonly property int mDefaultPixelSize: 11
    readonly property int mToolboxHeight: 180
    readonly property int mButtonHeight: 24
    readonly property int mButtonWidth: 100
    readonly property int mIconSize: 16
    readonly property int margin: 10
    readonly property int mTouchPointRadius: 8
    readonly property int mBorderDist: 10
    readonly property int mMinLineThickness: 1
    readonly property int mTextFieldCorrection: -2
    readonly property int mTextInputCursorCorrection: 3
    readonly property real mGray80PercentHitRateNoValue: 1000
    readonly property real mGray80PercentHitScale: 200
    readonly property int mTableColumnMinWidth: 60
    readonly property color cVardekLightGrey: "#f0f0f0"
    readonly property color cVardekBorderGrey: "#828790"
    readonly property color cTouchPointColor: "#333333"
    readonly property color cVardekGrey: "#a3a3a3"
    readonly property color cStepColorDark: "#666666"
    readonly property color cStepColorLight: "#cccccc"

    property bool autoRefreshChecked: true
    property int distanceToImage: 0
    property bool bImageToDark: false
    property bool bImageToBright: false

    onAutoRefreshCheckedChanged: qmlModelInterface.singleShotEnabled = !autoRefreshChecked

    function disableNavigation() { navigation.disable() }
    function enableNavigation() { navigation.enable() }
    function showError(text) { errorBox.text = text; errorBox.open() }
    function showWarning(text) { warningBox.text = text; warningBox.open() }
    function showCritical(text) { criticalBox.text = text; criticalBox.open() }
    function stopGrabbing() { camera.stopGrab() }
    function startGrabbing() { camera.startGrab() }
    function cancelWizard() {
        camera.stopGrab()
        qmlModelInterface.cancel()
    }
    function askCancel() {
        if (qmlModelInterface.activeStep === iStep1)
            cancelWizard()
        else
            cancelQuestion.open()
    }
    function showToolTip(x, y, text) {
        toolTip.text = text
        var px = x + 5
        if (x > workPlane.width - toolTip.toolTipWidth + 25)
            px = x - toolTip.toolTipWidth
        toolTip.x = px
        toolTip.y = y + 20
        toolTip.visible = text.length > 0
    }
    function hideToolTip() { toolTip.visible = false }
    // The navigation and the brightness page's Auto button, for keyboard and test drivers.
    function next() { progress.jumpNext() }
    function back() { progress.jumpPrev() }
    function runAuto() { toolBox.runAutoButton() }
    function autoPositionGrid() { qmlModelInterface.findChartAsync() }

    Keys.onReturnPressed: {
        if (qmlModelInterface.activeStep === iStep2)
            toolBox.runAutoButton()
        else
            progress.jumpNext()
    }
    Keys.onEscapePressed: askCancel()
    Shortcut {
        sequence: "Ctrl+Z"
        onActivated: if (qmlModelInterface.activeStep === iStep1) gridOutline.resetOutline()
    }

    Progress {
        id: progress
        x: margin
        y: margin
        width: root.width - 2 * margin
        height: 34
        onClose: {
            root.autoRefreshChecked = false
            camera.stopGrab()
            qmlModelInterface.finish()
        }
    }

    Rectangle {
        id: workPlane
        anchors.top: progress.bottom
        anchors.topMargin: margin
        anchors.left: parent.left
        anchors.leftMargin: margin
        anchors.right: parent.right
        anchors.rightMargin: margin
        anchors.bottom: footer.top
        color: cVardekLightGrey
        border.width: 1
        border.color: cVardekBorderGrey

        Body {
            id: body
            anchors.top: parent.top
            anchors.topMargin: margin
            anchors.left: parent.left
            anchors.leftMargin: 1
            anchors.right: parent.right
            anchors.rightMargin: 1
            anchors.bottom: toolBox.top
            anchors.bottomMargin: 30
            onToolTipStandard: root.showToolTip(mouseX, mouseY, toolTipText)
        }
        ToolBox {
            id: toolBox
            height: mToolboxHeight
            anchors.left: parent.left
            anchors.leftMargin: margin
            anchors.right: parent.right
            anchors.rightMargin: margin
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1
            onToolTipStandard: root.showToolTip(mouseX, mouseY, toolTipText)
        }
    }

    Item {
        id: footer
        height: 48
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Navigation {
            id: navigation
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.topMargin: margin
            onNext: progress.jumpNext()
            onBack: progress.jumpPrev()
            onCancel: root.askCancel()
        }
    }

    VardekToolTip {
        id: toolTip
        objectName: "toolTip"
        visible: false
        z: 100
    }

    MessageDialog {
        id: errorBox
        objectName: "errorBox"
        title: qsTr("Color Calibrator")
        icon: StandardIcon.Critical
        modality: Qt.ApplicationModal
        standardButtons: StandardButton.Ok
    }
    MessageDialog {
        id: warningBox
        title: qsTr("Color Calibrator")
        icon: StandardIcon.Warning
        modality: Qt.ApplicationModal
        standardButtons: StandardButton.Ok
    }
    MessageDialog {
        id: criticalBox
        title: qsTr("Color Calibrator")
        icon: StandardIcon.Critical
        modality: Qt.ApplicationModal
        standardButtons: StandardButton.Ok
        onAccepted: root.cancelWizard()
    }
    MessageDialog {
        id: cancelQuestion
        title: qsTr("Color Calibrator")
        icon: StandardIcon.Warning
        modality: Qt.ApplicationModal
        standardButtons: StandardButton.Yes | StandardButton.No
        text: qsTr("If you cancel the color calibration, any changes you made will be lost. The original settings will be restored. \nDo you really want to cancel?")
        onYes: root.cancelWizard()
    }

    Connections {
        target: qmlModelInterface
        function onCleanupQML() { Functions.cleanUpQml(root) }
    }
}
