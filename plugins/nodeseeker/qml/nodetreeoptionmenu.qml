import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import FeatureOptionsMenu 1.0
import Utils 1.0

// "Edit Feature Tabs": name the four user tabs and fill them by dragging
// features out of the explorer's tables.
FeatureOptionsMenu {
    id: menu
    width: 350
    height: defaultWindowHeight

    signal cancel()
    signal hide()
    signal add()

    PlatformInfo { id: platform }
    SystemPalette { id: sys }

    readonly property var currentList: (featureLists.length > userTabIndex && userTabIndex >= 0)
                                       ? featureLists[userTabIndex] : []

    Rectangle {
        anchors.fill: parent
        color: sys.window
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        Label {
            text: qsTr("Edit Feature Tabs")
            font.bold: true
        }

        GridLayout {
            columns: 2
            Layout.fillWidth: true
            Repeater {
                model: menu.supportedUserTabCount
                delegate: RowLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Button {
                        Layout.fillWidth: true
                        checkable: true
                        checked: menu.userTabIndex === index
                        // "&" would be taken for a mnemonic.
                        text: menu.userTabNames[index] !== "" ? menu.userTabNames[index].replace(/&/g, "&&")
                                                            : qsTr("Tab %1").arg(index + 1)
                        onClicked: menu.userTabIndex = index
                    }
                    ToolButton {
                        text: "\u2715"
                        enabled: menu.userTabNames[index] !== ""
                                 || (menu.featureLists.length > index && menu.featureLists[index].length > 0)
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Delete this tab")
                        onClicked: menu.onRemove(index)
                    }
                }
            }
        }

        Label { text: qsTr("Name") }
        TextField {
            id: nameField
            Layout.fillWidth: true
            enabled: menu.userTabIndex >= 0
            placeholderText: qsTr("Name of the tab")
            text: menu.userTabIndex >= 0 ? menu.userTabNames[menu.userTabIndex] : ""
            onTextEdited: menu.onNameChanged(menu.userTabIndex, text)
        }

        Label {
            text: qsTr("Features (drag them here from a feature table)")
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            border.color: dropArea.containsDrag ? sys.highlight : sys.mid
            border.width: dropArea.containsDrag ? 2 : 1
            color: sys.base

            ListView {
                id: list
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                model: menu.currentList
                delegate: RowLayout {
                    width: list.width
                    Label {
                        Layout.fillWidth: true
                        leftPadding: 4
                        text: modelData.name
                        elide: Text.ElideRight
                        ToolTip.visible: rowMouse.containsMouse
                        ToolTip.text: modelData.fullName
                        MouseArea { id: rowMouse; anchors.fill: parent; hoverEnabled: true }
                    }
                    ToolButton {
                        text: "\u2715"
                        onClicked: menu.onRemoveFeature(menu.userTabIndex, modelData.fullName)
                    }
                }
            }

            Label {
                anchors.centerIn: parent
                visible: list.count === 0
                text: menu.featureLists.length === 0 ? qsTr("Open a camera first.") : qsTr("No features yet.")
                color: sys.mid
            }

            DropArea {
                id: dropArea
                anchors.fill: parent
                // Only features dragged out of the explorer's own tables. The
                // drop is taken as a copy: the dragged row stays as it was.
                onDropped: {
                    if (drop.hasText && menu.userTabIndex >= 0 && drop.source
                            && drop.source.objectName === "nodeseekerTableView") {
                        menu.onAddFeature(menu.userTabIndex, drop.text.trim())
                        drop.accept(Qt.CopyAction)
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                text: qsTr("Cancel")
                onClicked: menu.cancel()
            }
            Button {
                text: qsTr("OK")
                highlighted: true
                onClicked: menu.add()
            }
        }
    }
}
