import QtQuick 2.5
import com.vardek.chromafit.trapezoid 1.0
import "functions.js" as Functions

// The live image with the chart grid; on step 1 four handles move the grid's corners.
Item {
    id: canvasRoot
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)

    property int transformedWidth: 0
    property int transformedHeight: 0
    property int transformedX: 0
    property int transformedY: 0
    property bool initial: true
    property bool handlesVisible: qmlModelInterface.showGrid && qmlModelInterface.activeStep === root.iStep1 && !initial

    function fit() {
        Functions.fitTransformation(canvasRoot, root, camera, transformer)
    }
    function placeHandles() {
        placeHandle(upperLeft, gridOutline.upperLeft)
        placeHandle(upperRight, gridOutline.upperRight)
        placeHandle(lowerLeft, gridOutline.lowerLeft)
        placeHandle(lowerRight, gridOutline.lowerRight)
    }
    function placeHandle(handle, corner) {
        handle.x = corner.x - 8
        handle.y = corner.y - 8
    }
    function centre(handle) { return Qt.point(handle.x + 8, handle.y + 8) }
    function cross(a, b) { return a.x * b.y - a.y * b.x }
    function minus(a, b) { return Qt.point(a.x - b.x, a.y - b.y) }
    function accept(corner, n) {
        if (!(n.x > transformedX && n.x < transformedX + transformedWidth && n.y > transformedY && n.y < transformedY + transformedHeight))
            return false
        var ul = Qt.point(upperLeft.x, upperLeft.y), ur = Qt.point(upperRight.x, upperRight.y)
        var ll = Qt.point(lowerLeft.x, lowerLeft.y), lr = Qt.point(lowerRight.x, lowerRight.y)
        var order, v, w, o
        if (corner === upperLeft) {
            order = n.x < ur.x && n.y < ll.y
            v = minus(ur, ll); w = minus(n, centre(lowerLeft)); o = minus(n, centre(lowerRight))
        } else if (corner === upperRight) {
            order = n.x > ul.x && n.y < lr.y
            v = minus(lr, ul); w = minus(n, centre(upperLeft)); o = minus(n, centre(lowerLeft))
        } else if (corner === lowerLeft) {
            order = n.x < lr.x && n.y > ul.y
            v = minus(ul, lr); w = minus(n, centre(lowerRight)); o = minus(n, centre(upperRight))
        } else {
            order = n.x > ll.x && n.y > ur.y
            v = minus(ll, ur); w = minus(n, centre(upperRight)); o = minus(n, centre(upperLeft))
        }
        return order && cross(v, w) < 0 && cross(o, w) > 0
    }
    function moved(handle) {
        var n = centre(handle)
        if (!accept(handle, n))
            return
        if (handle === upperLeft) gridOutline.upperLeft = n
        else if (handle === upperRight) gridOutline.upperRight = n
        else if (handle === lowerLeft) gridOutline.lowerLeft = n
        else gridOutline.lowerRight = n
        qmlModelInterface.updateTrapezoidList()
        canvas.requestPaint()
    }
    function resetOutline() {
        var w = transformedWidth, h = transformedHeight
        var x0 = (width - w) / 2, y0 = (height - h) / 2
        gridOutline.upperLeft = Qt.point(x0 + 10, y0 + 10)
        gridOutline.upperRight = Qt.point(x0 + w - 18, y0 + 10)
        gridOutline.lowerRight = Qt.point(x0 + w - 18, y0 + h - 18)
        gridOutline.lowerLeft = Qt.point(x0 + 10, y0 + h - 18)
        placeHandles()
        qmlModelInterface.updateTrapezoidList()
        canvas.requestPaint()
    }

    onWidthChanged: { fit(); placeHandles(); canvas.requestPaint() }
    onHeightChanged: { fit(); placeHandles(); canvas.requestPaint() }

    Image {
        id: live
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
            if (!showGrid.checked || canvasRoot.initial)
                return
            ctx.lineWidth = root.mMinLineThickness
            ctx.strokeStyle = "black"
            Functions.drawTrapezoid(ctx, gridOutline)
            for (var i = 0; i < grid.count(); ++i)
                Functions.drawTrapezoid(ctx, grid.list[i])
            ctx.strokeStyle = "white"
            for (var j = 0; j < grid.count(); ++j)
                Functions.drawTrapezoidMoved(ctx, grid.list[j], 1, 1)
            Functions.drawTrapezoidMoved(ctx, gridOutline, 1, 1)
        }
    }

    DragPoint { id: upperLeft; visible: canvasRoot.handlesVisible; onPointChanged: canvasRoot.moved(upperLeft); onMouseReleased: canvasRoot.placeHandles(); onKeyPressed: canvasRoot.keyMoved() }
    DragPoint { id: upperRight; visible: canvasRoot.handlesVisible; onPointChanged: canvasRoot.moved(upperRight); onMouseReleased: canvasRoot.placeHandles(); onKeyPressed: canvasRoot.keyMoved() }
    DragPoint { id: lowerLeft; visible: canvasRoot.handlesVisible; onPointChanged: canvasRoot.moved(lowerLeft); onMouseReleased: canvasRoot.placeHandles(); onKeyPressed: canvasRoot.keyMoved() }
    DragPoint { id: lowerRight; visible: canvasRoot.handlesVisible; onPointChanged: canvasRoot.moved(lowerRight); onMouseReleased: canvasRoot.placeHandles(); onKeyPressed: canvasRoot.keyMoved() }
    // Arrow-key moves that the outline refused leave a handle off its
    // corner: the first key move starts the timer, which from then on puts
    // the handles back at its next tick after a key move.
    property bool isKeyDragging: false
    function keyMoved() {
        isKeyDragging = true
        if (!snapTimer.running)
            snapTimer.start()
    }
    Timer {
        id: snapTimer
        interval: 5000
        repeat: true
        onTriggered: {
            if (canvasRoot.isKeyDragging) {
                canvasRoot.isKeyDragging = false
                canvasRoot.placeHandles()
            }
        }
    }

    Row {
        spacing: 10
        x: canvasRoot.transformedX + canvasRoot.transformedWidth - width
        y: canvasRoot.transformedY + canvasRoot.transformedHeight + 6
        AutoRefreshCheckBox {
            id: showGrid
            text: qsTr("Show Grid")
            hoverText: qsTr("Show/hide grid pattern.")
            enabled: false
            checked: qmlModelInterface.showGrid
            onToolTip: canvasRoot.toolTipStandard(x + parent.x, y + parent.y, text)
            function toggleGrabbing() {
                qmlModelInterface.showGrid = !qmlModelInterface.showGrid
                if (qmlModelInterface.showGrid)
                    qmlModelInterface.updateTrapezoidList()
                canvas.requestPaint()
            }
        }
        AutoRefreshCheckBox {
            onToolTip: canvasRoot.toolTipStandard(x + parent.x, y + parent.y, text)
        }
    }

    Connections {
        target: camera
        function onImageChanged() {
            if (!canvasRoot.initial)
                return
            if (root.autoRefreshChecked)
                root.startGrabbing()
            if (showGrid.checked)
                qmlModelInterface.updateTrapezoidList()
            canvasRoot.placeHandles()
            canvasRoot.initial = false
            showGrid.enabled = true
            canvas.requestPaint()
        }
        function onImageFailed() { showGrid.enabled = false }
        function onOriginalSizeChanged() {
            canvasRoot.fit()
            qmlModelInterface.getGridPosition()
            qmlModelInterface.updateTrapezoidList()
            canvasRoot.placeHandles()
            canvas.requestPaint()
        }
    }
    Connections {
        target: gridOutline
        function onResetOutline() { canvasRoot.resetOutline() }
    }
    Connections {
        target: grid
        function onListChanged() { canvas.requestPaint() }
    }
    Connections {
        target: qmlModelInterface
        function onAutoChartFindFinished(valid) {
            qmlModelInterface.getGridPosition()
            canvasRoot.placeHandles()
            canvas.requestPaint()
        }
    }

    Component.onCompleted: {
        fit()
        camera.singleGrab()
        if (qmlModelInterface.initial) {
            qmlModelInterface.initial = false
            qmlModelInterface.getGridPosition()
        }
        placeHandles()
    }
}
