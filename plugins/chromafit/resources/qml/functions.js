function isHexRepresentation(s) {
    return /^#([A-Fa-f0-9]{3}){1,2}$/.test(s)
}

function convertHexToRGB(s) {
    var v = parseInt(s.substring(1), 16)
    return "R: " + ((v >> 16) & 255) + " G: " + ((v >> 8) & 255) + " B: " + (v & 255)
}

function convertModelValuesToRGB(object) {
    for (var key in object) {
        if (typeof object[key] === "string" && isHexRepresentation(object[key]))
            object[key] = convertHexToRGB(object[key])
    }
    return object
}

// Places the camera's picture in the canvas: as large as fits, centred
// horizontally, at the top.
function fitTransformation(canvas, root, camera, transformer) {
    var original = camera.originalSize
    if (canvas.width <= 0 || canvas.height <= 0)
        return
    var rx = original.width / canvas.width
    var ry = original.height / canvas.height
    if (rx <= 0 || ry <= 0)
        return
    var r = Math.max(rx, ry)
    canvas.transformedWidth = Math.floor(original.width / r)
    canvas.transformedHeight = Math.floor(original.height / r)
    canvas.transformedX = Math.floor((canvas.width - canvas.transformedWidth) / 2)
    canvas.transformedY = 0
    root.distanceToImage = canvas.height - canvas.transformedHeight
    transformer.scale = r
    transformer.setX(canvas.transformedX)
    transformer.setY(canvas.transformedY)
    camera.size = Qt.size(canvas.transformedWidth, canvas.transformedHeight)
}

function drawTrapezoid(ctx, t) {
    drawTrapezoidMoved(ctx, t, 0, 0)
}

function drawTrapezoidMoved(ctx, t, dx, dy) {
    ctx.beginPath()
    ctx.moveTo(t.lowerLeft.x + dx, t.lowerLeft.y + dy)
    ctx.lineTo(t.lowerRight.x + dx, t.lowerRight.y + dy)
    ctx.lineTo(t.upperRight.x + dx, t.upperRight.y + dy)
    ctx.lineTo(t.upperLeft.x + dx, t.upperLeft.y + dy)
    ctx.closePath()
    ctx.stroke()
}

function drawDashed(ctx, fromX, fromY, toX, toY, dashLen) {
    var length = Math.sqrt((toX - fromX) * (toX - fromX) + (toY - fromY) * (toY - fromY))
    if (length === 0)
        return
    var r = dashLen / length
    var a = 0
    var count = 0
    ctx.beginPath()
    ctx.moveTo(fromX, fromY)
    while (a < 1 - r) {
        a += r
        count++
        var x = fromX + (toX - fromX) * a
        var y = fromY + (toY - fromY) * a
        if (count % 2 === 0)
            ctx.moveTo(x, y)
        else
            ctx.lineTo(x, y)
    }
    count++
    if (count % 2 === 1)
        ctx.lineTo(toX, toY)
    ctx.stroke()
}

function setPageEnabled(root, enabled) {
    qmlModelInterface.singleShotEnabled = enabled && !root.autoRefreshChecked
    if (enabled)
        root.enableNavigation()
    else
        root.disableNavigation()
    if (root.autoRefreshChecked) {
        if (enabled)
            root.startGrabbing()
        else
            root.stopGrabbing()
    }
}

function cleanUpQml(root) {
    root.stopGrabbing()
    root.autoRefreshChecked = true
}

// Calibrates again after an automatic brightness adjustment (review and save pages).
function autoCalibrate(root) {
    var success = true
    var error = ""
    if (!qmlModelInterface.applyInitialCameraImageAndPatchValues()) {
        error = qsTr("Unable to apply initial camera image and patch values.")
        success = false
    }
    if (!qmlModelInterface.setNeutralSettings()) {
        if (error === "")
            error = qsTr("Unable to set neutral settings.")
        success = false
    }
    if (success && !qmlModelInterface.applyInitialColorPatchValues()) {
        error = qsTr("Apply initial values failed.")
        success = false
    }
    if (success && !qmlModelInterface.executeCalibrationAndApply()) {
        error = qsTr("Calibration process failed.")
        success = false
    }
    if (!success) {
        console.log("Calibration process failed: Restore camera settings.")
        qmlModelInterface.restoreSettingsBackup()
        root.showError(error)
    }
    return success
}
