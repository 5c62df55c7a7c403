import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

CheckBox {
    id: box
    signal toolTip(real x, real y, string text)
    property string hoverText: qsTr("Continuously capture five images per second.")
    text: qsTr("Continuous Shot")
    checked: root.autoRefreshChecked
    onClicked: toggleGrabbing()
    Keys.onSpacePressed: toggleGrabbing()
    function toggleGrabbing() {
        root.autoRefreshChecked = !root.autoRefreshChecked
        if (root.autoRefreshChecked)
            root.startGrabbing()
        else
            root.stopGrabbing()
    }
    style: CheckBoxStyle {
        indicator: Rectangle {
            implicitWidth: 13
            implicitHeight: 13
            color: "white"
            border.color: "black"
            border.width: 1
            Image {
                anchors.centerIn: parent
                source: "qrc:/Chromix/checked.png"
                opacity: control.checked ? (control.enabled ? 1 : 0.5) : 0
                Behavior on opacity { NumberAnimation { duration: 80 } }
            }
        }
        label: Text {
            text: control.text
            font.pixelSize: root.mDefaultPixelSize
            color: control.enabled ? "black" : "#808080"
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: box.toolTip(box.x + mouseX, box.y + mouseY, box.hoverText)
        onExited: root.hideToolTip()
    }
}
