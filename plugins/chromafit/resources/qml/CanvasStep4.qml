import QtQuick 2.5
import com.vardek.chromafit.trapezoid 1.0
import "functions.js" as Functions

// Before and after: the calibrated live image with the image from before the
// calibration to the left of a movable split line.
Item {
    id: canvasRoot
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)
    property int transformedWidth: 0
    property int transformedHeight: 0
    property int transformedX: 0
    property int transformedY: 0
    property bool initial: false
    property string imagefile: qmlModelInterface.originalImageUrl
    property string loadedUrl: ""
    property int beforeWidth: 0
    property int beforeHeight: 0
    property real splitX: width / 2

    function fit() {
        Functions.fitTransformation(canvasRoot, root, camera, transformer)
        if (handle.x < transformedX || handle.x > width - transformedX - 8) {
            handle.x = width / 2
            splitX = handle.x + 8
        }
        adaptCaptions()
        canvas.requestPaint()
    }
    function moveSplit(x) {
        var margin = (width - transformedWidth) / 2
        if (x > margin && x < width - margin) {
            splitX = x
            handle.x = x - 8
            root.hideToolTip()
            adaptCaptions()
            canvas.requestPaint()
        }
    }
    function adaptCaptions() {
        var beforeEnd = beforeBlack.x + beforeBlack.width
        var a = splitX < beforeEnd ? Math.max(0, (splitX - beforeBlack.x) / beforeBlack.width) : 1
        beforeBlack.opacity = a
        beforeWhite.opacity = a
        var b = splitX > afterBlack.x ? Math.max(0, 1 - (splitX - afterBlack.x) / afterBlack.width) : 1
        afterBlack.opacity = b
        afterWhite.opacity = b
    }
    onWidthChanged: fit()
    onHeightChanged: fit()
    onImagefileChanged: {
        if (loadedUrl !== "")
            canvas.unloadImage(loadedUrl)
        loadedUrl = imagefile
        canvas.loadImage(imagefile)
    }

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
        onImageLoaded: {
            canvasRoot.beforeWidth = 0
            canvasRoot.beforeHeight = 0
            requestPaint()
        }
        onPaint: {
            var ctx = getContext("2d")
            if (!isImageLoaded(canvasRoot.loadedUrl))
                return
            ctx.clearRect(0, 0, width, height)
            if (canvasRoot.beforeWidth === 0) {
                var data = ctx.createImageData(canvasRoot.loadedUrl)
                canvasRoot.beforeWidth = data.width
                canvasRoot.beforeHeight = data.height
            }
            if (canvasRoot.beforeWidth === 0 || canvasRoot.beforeHeight === 0)
                return
            var r = Math.max(canvasRoot.beforeWidth / width, canvasRoot.beforeHeight / height)
            var w = canvasRoot.beforeWidth / r, h = canvasRoot.beforeHeight / r
            ctx.save()
            ctx.beginPath()
            ctx.rect(0, 0, canvasRoot.splitX, height)
            ctx.clip()
            ctx.drawImage(canvasRoot.loadedUrl, 0, 0, canvasRoot.beforeWidth - 1, canvasRoot.beforeHeight - 1, (width - w) / 2, 0, w, h)
            ctx.restore()
            ctx.strokeStyle = "black"
            ctx.lineWidth = 1
            ctx.beginPath()
            ctx.moveTo(canvasRoot.splitX, 0)
            ctx.lineTo(canvasRoot.splitX, height - root.distanceToImage)
            ctx.stroke()
            ctx.strokeStyle = "white"
            Functions.drawDashed(ctx, canvasRoot.splitX, height - root.distanceToImage - 16, canvasRoot.splitX, 0, 5)
        }
    }
    Text { id: beforeWhite; text: qsTr("Before Calibration"); color: "white"; font.pixelSize: 16; x: canvasRoot.transformedX + 10 / 3 + 1; y: 10 / 3 + 1 }
    Text { id: beforeBlack; text: qsTr("Before Calibration"); color: "black"; font.pixelSize: 16; x: canvasRoot.transformedX + 10 / 3; y: 10 / 3 }
    Text { id: afterWhite; text: qsTr("After Calibration"); color: "white"; font.pixelSize: 16; x: canvasRoot.transformedX + canvasRoot.transformedWidth - width - 10 / 3 + 1; y: 10 / 3 + 1 }
    Text { id: afterBlack; text: qsTr("After Calibration"); color: "black"; font.pixelSize: 16; x: canvasRoot.transformedX + canvasRoot.transformedWidth - width - 10 / 3; y: 10 / 3 }
    Image {
        id: handle
        source: "qrc:/Chromix/imageslider.png"
        width: 16
        height: 16
        y: canvasRoot.transformedY + canvasRoot.transformedHeight - 8
        activeFocusOnTab: true
        Rectangle { anchors.fill: parent; color: "transparent"; border.width: handle.activeFocus ? 1 : 0 }
        Keys.onLeftPressed: canvasRoot.moveSplit(canvasRoot.splitX - 1)
        Keys.onRightPressed: canvasRoot.moveSplit(canvasRoot.splitX + 1)
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            property bool dragging: false
            onPressed: { dragging = true; handle.forceActiveFocus() }
            onReleased: dragging = false
            onPositionChanged: if (dragging) canvasRoot.moveSplit(canvasRoot.splitX + mouse.x)
            onEntered: canvasRoot.toolTipStandard(handle.x + mouseX, handle.y + mouseY, qsTr("Use the slider to compare the colors in images before and after calibration."))
            onExited: root.hideToolTip()
        }
    }
    AutoRefreshCheckBox {
        x: canvasRoot.transformedX + canvasRoot.transformedWidth - width
        y: canvasRoot.transformedY + canvasRoot.transformedHeight + 10
        onToolTip: canvasRoot.toolTipStandard(x, y, text)
    }
    Connections {
        target: camera
        function onOriginalSizeChanged() { canvasRoot.fit() }
    }
    Component.onCompleted: {
        handle.x = width / 2 - 8
        fit()
        if (root.autoRefreshChecked)
            root.startGrabbing()
        else
            camera.singleGrab()
        qmlModelInterface.grabOriginalImage()
    }
}
