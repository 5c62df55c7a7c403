import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtQuick.Controls 2.12

// One row of the tab names: the name field and its delete button.
Item {
    id: root
    property bool isActiveItem: false
    property alias text: field.text
    signal changed()
    signal tabDeleted()
    height: field.height

    function setActiveFocus() {
        field.forceActiveFocus(Qt.MouseFocusReason)
    }

    SystemPalette { id: sysPalette }

    Rectangle {
        anchors.fill: parent
        color: root.isActiveItem ? sysPalette.midlight : sysPalette.button
        border.width: 1
        border.color: root.isActiveItem ? sysPalette.text : sysPalette.mid
    }
    TextField {
        id: field
        anchors.left: parent.left
        width: root.width - deleteButton.width - 10
        color: sysPalette.text
        background: Item {}
        placeholderText: qsTr("New feature tab")
        selectByMouse: true
        onEditingFinished: root.changed()
    }
    Button {
        id: deleteButton
        anchors.right: parent.right
        anchors.verticalCenter: field.verticalCenter
        height: field.height
        width: 24
        background: Item {
            Image {
                anchors.centerIn: parent
                source: root.isActiveItem ? _optionsMenu.deleteIconUrl : _optionsMenu.deleteIconDisabledUrl
            }
        }
        onClicked: root.tabDeleted()
    }
}
