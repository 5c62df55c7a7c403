import QtQuick 2.5
import "functions.js" as Functions

Row {
    spacing: 10
    Column {
        id: texts
        Text { text: qsTr("1 - Target Value"); font.pixelSize: root.mDefaultPixelSize }
        Text { text: qsTr("2 - Original Value"); font.pixelSize: root.mDefaultPixelSize }
        Text { text: qsTr("3 - Current Value"); font.pixelSize: root.mDefaultPixelSize }
    }
    Rectangle {
        width: texts.height * 4 / 3
        height: width
        color: "white"
        border.width: 1
        border.color: root.cVardekBorderGrey
        Canvas {
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d")
                ctx.strokeStyle = root.cStepColorDark
                ctx.lineWidth = 2
                Functions.drawDashed(ctx, 0, 0, width / 2, height / 2, 3)
                Functions.drawDashed(ctx, width, 0, width / 2, height / 2, 3)
                Functions.drawDashed(ctx, width / 2, height, width / 2, height / 2, 3)
            }
        }
        Text { text: "1"; font.pixelSize: 10; x: parent.width / 2 - 3; y: 2 }
        Text { text: "2"; font.pixelSize: 10; x: 4; y: parent.height / 2 }
        Text { text: "3"; font.pixelSize: 10; x: parent.width - 10; y: parent.height / 2 }
    }
}
