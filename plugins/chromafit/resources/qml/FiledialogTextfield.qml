import QtQuick 2.5

Rectangle {
    id: field
    width: 200
    height: 20
    color: "white"
    border.width: 1
    border.color: "#c0c0c0"
    property alias text: input.text
    signal openFileDialog()
    signal editFinished(string text)
    signal toolTip(real x, real y)
    signal closeToolTip()

    TextInput {
        id: input
        x: 3
        y: (parent.height - height) / 2
        width: parent.width - icon.width - 8
        clip: true
        font.pixelSize: root.mDefaultPixelSize
        onEditingFinished: field.editFinished(text)
    }
    Image {
        id: icon
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.mIconSize
        height: root.mIconSize
        source: "qrc:/Chromix/fileopen.png"
        activeFocusOnTab: true
        Keys.onSpacePressed: field.openFileDialog()
        MouseArea {
            anchors.fill: parent
            onClicked: field.openFileDialog()
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: field.toolTip(field.x + mouseX, field.y + mouseY)
        onExited: field.closeToolTip()
    }
}
