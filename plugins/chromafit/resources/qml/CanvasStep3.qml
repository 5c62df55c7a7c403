import QtQuick 2.5
import com.vardek.chromafit.trapezoid 1.0
import "functions.js" as Functions

// The calibrated live image with every patch split into target, original and live colour.
Item {
    id: canvasRoot
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)
    property int transformedWidth: 0
    property int transformedHeight: 0
    property int transformedX: 0
    property int transformedY: 0
    property bool initial: false

    function fit() {
        Functions.fitTransformation(canvasRoot, root, camera, transformer)
        qmlModelInterface.getGridPosition()
        qmlModelInterface.updateTrapezoidList()
        canvas.requestPaint()
    }
    onWidthChanged: fit()
    onHeightChanged: fit()

    Image {
        source: camera.pictureNumber > 0 ? "image://cameraLive/" + camera.pictureNumber : ""
        cache: false
        smooth: false
        x: canvasRoot.transformedX
        y: canvasRoot.transformedY
        width: canvasRoot.transformedWidth
        height: canvasRoot.transformedHeight
    }
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            for (var i = 0; i < grid.count(); ++i) {
                var t = grid.list[i]
                var c = t.center, b = t.bottomCenter
                ctx.fillStyle = grid.targetColorAt(i)
                ctx.beginPath()
                ctx.moveTo(t.upperLeft.x, t.upperLeft.y)
                ctx.lineTo(t.upperRight.x, t.upperRight.y)
                ctx.lineTo(c.x, c.y)
                ctx.closePath()
                ctx.fill()
                ctx.fillStyle = grid.originalColorAt(i)
                ctx.beginPath()
                ctx.moveTo(t.upperLeft.x, t.upperLeft.y)
                ctx.lineTo(c.x, c.y)
                ctx.lineTo(b.x, b.y)
                ctx.lineTo(t.lowerLeft.x, t.lowerLeft.y)
                ctx.closePath()
                ctx.fill()
            }
            ctx.strokeStyle = "black"
            ctx.lineWidth = 1
            for (var j = 0; j < grid.count(); ++j)
                Functions.drawTrapezoid(ctx, grid.list[j])
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: {
            var c = grid.colorAtPoint(mouse.x, mouse.y)
            if (c.a !== 0) {
                var label = grid.textOfColor(c)
                labelBlack.text = label
                labelWhite.text = label
                labelBlack.x = mouse.x
                labelBlack.y = mouse.y - 10
                labelWhite.x = mouse.x + 1
                labelWhite.y = mouse.y - 9
            } else {
                labelBlack.text = ""
                labelWhite.text = ""
            }
        }
    }
    Text { id: labelWhite; color: "white"; font.pixelSize: 11 }
    Text { id: labelBlack; color: "black"; font.pixelSize: 11 }
    AutoRefreshCheckBox {
        x: canvasRoot.transformedX + canvasRoot.transformedWidth - width
        y: canvasRoot.transformedY + canvasRoot.transformedHeight + 6
        onToolTip: canvasRoot.toolTipStandard(x, y, text)
    }
    Connections {
        target: camera
        function onOriginalSizeChanged() { canvasRoot.fit() }
    }
    Connections {
        target: grid
        function onListChanged() { canvas.requestPaint() }
    }
    Component.onCompleted: {
        fit()
        if (root.autoRefreshChecked)
            root.startGrabbing()
        else
            camera.singleGrab()
    }
}
