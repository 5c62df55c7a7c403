import QtQuick 2.12
import Greeter 1.0

Item {
    id: root
    implicitWidth: Constants.width
    implicitHeight: Constants.height

    JsonListModel {
        id: screens
        json: _navigationController.screensJson
    }

    Rectangle {
        anchors.fill: parent
        z: 1
        color: "transparent"
        border.color: "#d8d8d8"
        border.width: 1
    }

    Item {
        id: content
        x: 1; y: 1
        implicitWidth: 960
        implicitHeight: 680
        width: root.width - 2
        height: root.height - 2
        transform: Scale { xScale: _navigationController.scaleFactor; yScale: _navigationController.scaleFactor }

        Column {
            id: column
            anchors.fill: parent
            spacing: 0

            GreeterHeaderBar {
                id: headerBar
                objectName: "headerBar"
                width: column.width / _navigationController.scaleFactor
                height: 64
                itemWidth: 125
                model: screens.model
                tabBarCurrentIndex: _navigationController.currentScreenIndex
                applyFromTabsIsNeeded: _navigationController.applyFromTabsIsNeeded
                applyFromTabIsNeededIndex: _navigationController.applyFromTabIsNeededIndex
                onTabBarIndexChanged: _navigationController.currentScreenIndex = index
                onGetHelpButtonClicked: _navigationController.onHelpLinkClicked()
                onVardekHomepageButtonClicked: _navigationController.onVardekHomepageClicked()
            }
            Rectangle {
                width: column.width / _navigationController.scaleFactor
                height: 1
                color: "#d8d8d8"
            }
            ListView {
                id: screenList
                width: column.width / _navigationController.scaleFactor
                height: column.height / _navigationController.scaleFactor - 65
                orientation: ListView.Horizontal
                interactive: false
                snapMode: ListView.SnapOneItem
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: screens.model
                currentIndex: _navigationController.currentScreenIndex
                highlightMoveDuration: 100
                highlightMoveVelocity: -1
                delegate: Loader {
                    width: screenList.width
                    height: screenList.height
                    source: screenSource
                    enabled: !_navigationController.applyFromTabsIsNeeded
                             || index === _navigationController.applyFromTabIsNeededIndex
                }
            }
        }
    }
}
