import QtQuick 2.12
import QtQuick.Controls 2.3
import Greeter 1.0

Item {
    id: root
    implicitWidth: Constants.width
    implicitHeight: 64

    property color backgroundColor: "#f0f0f0"
    property string welcomeText: qsTr("Welcome to zelto")
    property int itemWidth: 150
    property var model
    property alias tabBarCurrentIndex: tabBar.currentIndex
    property bool applyFromTabsIsNeeded: true
    property int applyFromTabIsNeededIndex: -1

    signal tabBarIndexChanged(int index)
    signal getHelpButtonClicked()
    signal vardekHomepageButtonClicked()

    Row {
        anchors.fill: parent

        Rectangle {
            id: logoBlock
            width: 238
            height: parent.height
            color: root.backgroundColor
            Image {
                x: 12; y: 16
                width: 32; height: 32
                sourceSize: Qt.size(64, 64)
                source: "images/zelto-icon-64x64.png"
            }
            Text {
                x: 68
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                text: root.welcomeText
                font.family: "Arial"
                font.bold: true
                font.pixelSize: 16
            }
        }
        Rectangle {
            width: 3
            height: parent.height
            color: root.backgroundColor
            Rectangle { x: 1; width: 1; height: 32; anchors.verticalCenter: parent.verticalCenter; color: "#d8d8d8" }
        }
        TabBar {
            id: tabBar
            width: root.itemWidth * repeater.count
            height: parent.height
            background: Rectangle { color: root.backgroundColor }
            onCurrentIndexChanged: root.tabBarIndexChanged(currentIndex)
            Repeater {
                id: repeater
                model: root.model
                ZeltoTabButton {
                    text: screenDisplayName
                    font.pixelSize: 16
                    width: root.itemWidth
                    height: 64
                    enabled: !root.applyFromTabsIsNeeded || index === root.applyFromTabIsNeededIndex
                }
            }
        }
        Rectangle {
            width: Math.max(0, root.width - x)
            height: parent.height
            color: root.backgroundColor
        }
    }
}
