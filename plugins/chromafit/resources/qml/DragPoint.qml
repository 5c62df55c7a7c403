import QtQuick 2.5

Item {
    id: point
    width: 16
    height: 16
    signal pointChanged(int movedX, int movedY)
    signal mouseReleased()
    signal mousePressed()
    signal keyPressed()
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        radius: root.mTouchPointRadius
        color: root.cTouchPointColor
        border.width: point.activeFocus ? 1 : 0
        border.color: "white"
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: 6
            color: "white"
            opacity: 0.0
        }
    }
    MouseArea {
        anchors.fill: parent
        property bool dragging: false
        onPressed: {
            dragging = true
            point.forceActiveFocus()
            point.mousePressed()
        }
        onPositionChanged: {
            if (!dragging)
                return
            point.x += mouse.x
            point.y += mouse.y
            point.pointChanged(0, 0)
        }
        onReleased: {
            dragging = false
            point.mouseReleased()
        }
    }
    Keys.onLeftPressed: move(-1, 0)
    Keys.onRightPressed: move(1, 0)
    Keys.onUpPressed: move(0, -1)
    Keys.onDownPressed: move(0, 1)
    function move(dx, dy) {
        x += dx
        y += dy
        keyPressed()
        pointChanged(0, 0)
    }
}
