import QtQuick 2.5
import QtGraphicalEffects 1.0

Item {
    id: toolTip
    property alias text: label.text
    readonly property int toolTipWidth: box.width
    readonly property int toolTipHeight: box.height
    width: box.width
    height: box.height

    Rectangle {
        id: box
        width: Math.min(label.implicitWidth, 300) + 10
        height: label.height + 6
        color: "white"
        border.width: 1
        border.color: "black"
        Text {
            id: label
            x: 5
            y: 3
            width: Math.min(implicitWidth, 300)
            wrapMode: Text.WordWrap
            font.pixelSize: 11
        }
    }
    DropShadow {
        anchors.fill: box
        source: box
        horizontalOffset: 3
        verticalOffset: 4
        radius: 4
        samples: 8
        color: "#60000000"
        z: -1
    }
}
