import QtQuick 2.5
import QtQuick.Controls 1.4
import Qt.labs.settings 1.0

Rectangle {
    id: toolBox
    color: root.cVardekLightGrey
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)

    Settings {
        id: paths
        category: "ChromixPlugin/Paths/PreviousCalibration"
        property string folder: qmlModelInterface.zeltoStandardLocation
    }
    Image {
        anchors.centerIn: parent
        source: "qrc:/Chromix/step1Toolbg.png"
    }
    Row {
        id: loadRow
        x: 0
        y: 0
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Load camera settings")
            font.pixelSize: root.mDefaultPixelSize
        }
        FiledialogTextfield {
            text: qmlModelInterface.previousCalibrationFile
            onOpenFileDialog: fileDialog.openDialog()
            onToolTip: toolBox.toolTipStandard(x + loadRow.x, y + loadRow.y, qsTr("Load camera settings that were saved in a .zefs file in a previous session."))
            onCloseToolTip: root.hideToolTip()
        }
    }
    FiledialogCalibration {
        id: fileDialog
        useFilters: ["ZeltoFeatureStream files (*.zefs )"]
        folder: paths.folder
        onSignalFileName: {
            qmlModelInterface.previousCalibrationFile = path
            paths.folder = folder
        }
    }
    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: parent.width - 220
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        font.pixelSize: root.mDefaultPixelSize
        text: qsTr("To manually change the size and position of the grid, use the handles provided. The grid must be at least the same size as the color chart.<br>Click <b>Next</b> to confirm the position of the grid.")
    }
    Button {
        id: autoPosition
        width: 210
        height: root.mButtonHeight
        anchors.right: parent.right
        anchors.bottom: singleShot.top
        anchors.bottomMargin: 10
        text: qsTr("Auto-position Grid")
        isDefault: true
        onClicked: {
            autoPosition.enabled = false
            root.disableNavigation()
            qmlModelInterface.findChartAsync()
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: toolBox.toolTipStandard(autoPosition.x + mouseX, autoPosition.y + mouseY, qsTr("Automatically position the grid over the color chart."))
            onExited: root.hideToolTip()
        }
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
        function onAutoChartFindFinished(valid) {
            if (!valid)
                root.showWarning(qsTr("Grid could not be positioned automatically."))
            autoPosition.enabled = true
            root.enableNavigation()
        }
    }
    Component.onCompleted: autoPosition.forceActiveFocus()
}
