import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtQuick.Controls 2.12

// One feature of the selected tab, with its remove button.
Rectangle {
    id: chip
    property alias button: removeButton
    property alias text: label.text
    SystemPalette { id: sysPalette }
    color: sysPalette.button
    width: 20 + 5 + label.width + 5
    height: 5 + label.height + 5

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Button {
            id: removeButton
            flat: true
            width: 20
            height: label.height
            background: Rectangle {
                color: sysPalette.button
                Image {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 5
                    width: 10
                    height: 10
                    sourceSize: Qt.size(10, 10)
                    source: "image://standardIcons/SP_TitleBarCloseButton"
                }
            }
        }
        Label {
            id: label
            horizontalAlignment: Text.AlignLeft
            bottomPadding: 2
        }
    }
}
