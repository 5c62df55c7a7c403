import QtQuick 2.5
import QtQuick.Controls 1.4

Button {
    id: button
    signal toolTip(real x, real y, string text)
    width: 210
    height: root.mButtonHeight
    text: qsTr("Single Shot")
    iconSource: "qrc:/Chromix/singleshot.png"
    enabled: qmlModelInterface.singleShotEnabled
    onClicked: camera.singleGrab()
    Keys.onSpacePressed: camera.singleGrab()
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: button.toolTip(button.x + mouseX, button.y + mouseY, qsTr("Capture a single image."))
        onExited: root.hideToolTip()
    }
}
