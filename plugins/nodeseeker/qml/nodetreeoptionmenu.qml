import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtQuick.Controls 2.12
import QtQuick.Shapes 1.12
import "qrc:/nodeseeker"
import FeatureOptionsMenu 1.0
import Utils 1.0

// "Edit Feature Tabs": the four user tabs, named in their rows and filled by
// dragging features out of the explorer's tables onto the drop area.
FeatureOptionsMenu {
    id: _optionsMenu
    objectName: "_optionsMenu"
    width: 350
    height: defaultWindowHeight

    readonly property bool userTabIsSelected: userTabIndex !== -1
    readonly property var selectedFeatures: (userTabIsSelected && featureLists.length > userTabIndex)
                                            ? featureLists[userTabIndex] : []

    signal nameChanged(int userTabIndex, string name)
    signal cancel()
    signal add()
    signal remove(int userTabIndex)
    signal addFeature(int userTabIndex, string featureFullName)
    signal removeFeature(int userTabIndex, string featureFullName)
    signal hide()

    PlatformInfo { id: platform }
    SystemPalette { id: sysPalette }

    Rectangle {
        anchors.fill: parent
        color: sysPalette.window
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Text {
                text: qsTr("Edit Feature Tabs")
                font.bold: true
                font.pointSize: 9
                color: sysPalette.text
                verticalAlignment: Text.AlignTop
                Layout.minimumHeight: 25
                Layout.fillWidth: true
            }
            Button {
                flat: true
                visible: platform.isWindows
                Layout.minimumWidth: 19
                Layout.minimumHeight: 25
                background: Rectangle {
                    color: sysPalette.base
                    Image {
                        anchors.top: parent.top
                        anchors.right: parent.right
                        width: 19
                        height: 19
                        sourceSize: Qt.size(19, 19)
                    source: "image://standardIcons/SP_TitleBarCloseButton"
                    }
                }
                onClicked: _optionsMenu.hide()
            }
        }

        ListView {
            id: editTabNameListView
            objectName: "editTabNameListView"
            property int lastClickedRow: 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: contentHeight
            spacing: 2
            focus: true
            interactive: false
            model: _optionsMenu.userTabNames
            currentIndex: _optionsMenu.userTabIndex
            onModelChanged: {
                currentIndex = lastClickedRow
                _optionsMenu.userTabIndex = lastClickedRow
            }
            delegate: EditTabName {
                id: row
                width: editTabNameListView.width
                property string modelString: modelData
                isActiveItem: index === _optionsMenu.userTabIndex
                onModelStringChanged: if (text !== modelString) text = modelString
                Component.onCompleted: text = modelString
                onIsActiveItemChanged: if (isActiveItem) setActiveFocus()
                onChanged: if (text !== modelString) _optionsMenu.nameChanged(index, text)
                onTabDeleted: {
                    _optionsMenu.userTabIndex = index
                    _optionsMenu.remove(index)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.isActiveItem
                    propagateComposedEvents: true
                    onClicked: {
                        mouse.accepted = false
                        editTabNameListView.lastClickedRow = index
                        editTabNameListView.currentIndex = index
                        _optionsMenu.userTabIndex = index
                    }
                }
            }
        }

        Item {
            id: dropZone
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 100
            Layout.topMargin: 35
            Layout.bottomMargin: 10
            Layout.leftMargin: 16
            Layout.rightMargin: 16

            Rectangle {
                anchors.fill: parent
                color: _optionsMenu.userTabIsSelected && dropArea.containsDrag ? sysPalette.button : sysPalette.base
            }
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: sysPalette.mid
                    strokeWidth: 1
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [8, 8]
                    capStyle: ShapePath.RoundCap
                    fillColor: "transparent"
                    startX: 0; startY: 0
                    PathLine { x: dropZone.width - 1; y: 0 }
                    PathLine { x: dropZone.width - 1; y: dropZone.height - 1 }
                    PathLine { x: 0; y: dropZone.height - 1 }
                    PathLine { x: 0; y: 0 }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: _optionsMenu.userTabIsSelected ? _optionsMenu.dragHandIconUrl
                                                           : _optionsMenu.dragHandIconDisabledUrl
                }
                Text {
                    width: parent.width
                    text: qsTr("Add features by drag and drop")
                    font.bold: true
                    font.pointSize: 11
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignHCenter
                    color: _optionsMenu.userTabIsSelected ? sysPalette.text : sysPalette.mid
                }
            }
            DropArea {
                id: dropArea
                anchors.fill: parent
                // Only features dragged out of the explorer's own tables. The
                // drop is taken as a copy: the dragged row stays as it was.
                onDropped: {
                    if (_optionsMenu.userTabIsSelected && drop.source
                            && drop.source.objectName === "nodeseekerTableView") {
                        _optionsMenu.addFeature(_optionsMenu.userTabIndex, drop.text)
                        drop.accept(Qt.CopyAction)
                    }
                }
            }
        }

        ScrollView {
            id: featureArea
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.maximumHeight: 55 * _optionsMenu.height / _optionsMenu.defaultWindowHeight
            Layout.preferredHeight: Math.min(chips.implicitHeight, Layout.maximumHeight)
            clip: true
            visible: _optionsMenu.userTabIsSelected && _optionsMenu.selectedFeatures.length > 0
            Flow {
                id: chips
                width: featureArea.width
                spacing: 2
                Repeater {
                    model: _optionsMenu.selectedFeatures
                    delegate: Feature {
                        text: qsTranslate("Nodeseeker", modelData.name)
                        button.onClicked: if (_optionsMenu.userTabIsSelected)
                                              _optionsMenu.removeFeature(_optionsMenu.userTabIndex, modelData.fullName)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 30
            Layout.bottomMargin: 16
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.maximumHeight: 32
            Item { Layout.fillWidth: true }
            Button {
                text: qsTr("OK")
                Layout.preferredWidth: 64
                Layout.maximumHeight: 32
                background: Rectangle {
                    color: parent.enabled ? sysPalette.midlight : sysPalette.button
                    border.width: 1
                    border.color: parent.enabled ? sysPalette.mid : sysPalette.midlight
                }
                onClicked: _optionsMenu.userTabIsSelected ? _optionsMenu.add() : _optionsMenu.cancel()
            }
            Button {
                text: qsTr("Cancel")
                Layout.preferredWidth: 80
                Layout.maximumHeight: 32
                background: Rectangle {
                    color: sysPalette.base
                    border.width: 1
                    border.color: sysPalette.button
                }
                onClicked: _optionsMenu.cancel()
            }
        }
    }
}
