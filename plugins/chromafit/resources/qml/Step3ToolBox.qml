import QtQuick 2.5
import QtQuick.Controls 1.4

import "functions.js" as Functions

Rectangle {
    id: toolBox
    color: root.cVardekLightGrey
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)

    readonly property var reports: [
        { title: qsTr("Colors"), source: 75, columns: [["Current", qsTr("Current"), 150], ["DeltaE", qsTr("Delta E"), 80], ["DeltaC", qsTr("Delta C"), 80], ["Initial", qsTr("Original"), 150], ["Target", qsTr("Target"), 150]] },
        { title: qsTr("Black Level"), source: 90, columns: [["BlackLevel", qsTr("Black Level"), 75]] },
        { title: qsTr("White Balance"), source: 90, columns: [["Blue", qsTr("Blue"), 75], ["Green", qsTr("Green"), 75], ["Red", qsTr("Red"), 75]] },
        { title: qsTr("Color Transformation"), source: 90, columns: [["Gain00", "Gain00", 75], ["Gain01", "Gain01", 75], ["Gain02", "Gain02", 75], ["Gain10", "Gain10", 75], ["Gain11", "Gain11", 75], ["Gain12", "Gain12", 75], ["Gain20", "Gain20", 75], ["Gain21", "Gain21", 75], ["Gain22", "Gain22", 75]] },
        { title: qsTr("Color Adjustment Hue"), source: 90, columns: [["Blue", qsTr("Blue"), 75], ["Cyan", qsTr("Cyan"), 75], ["Green", qsTr("Green"), 75], ["Magenta", qsTr("Magenta"), 75], ["Red", qsTr("Red"), 75], ["Yellow", qsTr("Yellow"), 75]] },
        { title: qsTr("Color Adjustment Saturation"), source: 90, columns: [["Blue", qsTr("Blue"), 75], ["Cyan", qsTr("Cyan"), 75], ["Green", qsTr("Green"), 75], ["Magenta", qsTr("Magenta"), 75], ["Red", qsTr("Red"), 75], ["Yellow", qsTr("Yellow"), 75]] },
        { title: qsTr("Gamma"), source: 90, columns: [["Gamma", qsTr("Gamma"), 75]] },
        { title: qsTr("Hue, Saturation, Brightness, Contrast"), source: 90, columns: [["Brightness", qsTr("Brightness"), 75], ["Contrast", qsTr("Contrast"), 75], ["Hue", qsTr("Hue"), 75], ["Saturation", qsTr("Saturation"), 75]] },
        { title: qsTr("LUT"), source: 0, columns: [["explanation", qsTr("To use the Color Calibrator, the LUT had to be disabled. Using a LUT and the Color Calibrator at the same time, would adversely affect the color calibration."), 1000]] }
    ]

    ListModel { id: rows }

    // Whether the selected report has a column of this role (the colour
    // axes appear in the white balance and in both adjustment tables).
    function shows(role) {
        var columns = reports[combo.currentIndex].columns
        for (var i = 0; i < columns.length; ++i)
            if (columns[i][0] === role)
                return true
        return false
    }

    function fill() {
        rows.clear()
        var text = qmlModelInterface.calibrationsResultsJson
        if (text === "")
            return
        var results = JSON.parse(text)
        var index = combo.currentIndex
        var paths = [null, "BlackLevel", "WhiteBalance", "Matrix", "Hue", "Saturation", "Gamma", "HSBC", null]
        if (index === 0) {
            var colours = results["Colors"] || {}
            for (var patch in colours) {
                var row = Functions.convertModelValuesToRGB(colours[patch])
                row["source"] = patch
                rows.append(row)
            }
            return
        }
        if (index === 8)
            return
        var sources = [["Original", qsTr("Original")], ["Calibrated", qsTr("Current")]]
        for (var s = 0; s < 2; ++s) {
            var settings = results[sources[s][0]] || {}
            var value = paths[index] === "Hue" || paths[index] === "Saturation" ? (settings["BC6x2"] || {})[paths[index]] : settings[paths[index]]
            var entry = {}
            if (typeof value === "object") {
                for (var key in value)
                    entry[key] = String(value[key])
            } else {
                entry[paths[index]] = String(value)
            }
            entry["source"] = sources[s][1]
            rows.append(entry)
        }
    }

    Row {
        id: header
        spacing: 10
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Calibration Reports")
            font.pixelSize: root.mDefaultPixelSize
        }
        ComboBox {
            id: combo
            objectName: "reportCombo"
            width: 260
            model: toolBox.reports.map(function(r) { return r.title })
            onCurrentIndexChanged: toolBox.fill()
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                onEntered: toolBox.toolTipStandard(header.x + combo.x + mouseX, header.y + combo.y + mouseY, qsTr("Show an overview of the original and new camera settings by parameter."))
                onExited: root.hideToolTip()
            }
        }
    }
    TableView {
        id: table
        objectName: "reportTable"
        anchors.top: header.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: legend.left
        anchors.rightMargin: 10
        anchors.bottom: explanation.top
        anchors.bottomMargin: 10
        model: rows
        frameVisible: false
        selectionMode: combo.currentIndex === 0 ? SelectionMode.SingleSelection : SelectionMode.NoSelection
        TableViewColumn { role: "source"; title: qsTr("Source"); width: toolBox.reports[combo.currentIndex].source; visible: combo.currentIndex !== 8 }
        TableViewColumn { role: "Current"; title: qsTr("Current"); width: 150; visible: toolBox.shows("Current") }
        TableViewColumn { role: "DeltaE"; title: qsTr("Delta E"); width: 80; visible: toolBox.shows("DeltaE") }
        TableViewColumn { role: "DeltaC"; title: qsTr("Delta C"); width: 80; visible: toolBox.shows("DeltaC") }
        TableViewColumn { role: "Initial"; title: qsTr("Original"); width: 150; visible: toolBox.shows("Initial") }
        TableViewColumn { role: "Target"; title: qsTr("Target"); width: 150; visible: toolBox.shows("Target") }
        TableViewColumn { role: "BlackLevel"; title: qsTr("Black Level"); width: 75; visible: toolBox.shows("BlackLevel") }
        TableViewColumn { role: "Blue"; title: qsTr("Blue"); width: 75; visible: toolBox.shows("Blue") }
        TableViewColumn { role: "Cyan"; title: qsTr("Cyan"); width: 75; visible: toolBox.shows("Cyan") }
        TableViewColumn { role: "Green"; title: qsTr("Green"); width: 75; visible: toolBox.shows("Green") }
        TableViewColumn { role: "Magenta"; title: qsTr("Magenta"); width: 75; visible: toolBox.shows("Magenta") }
        TableViewColumn { role: "Red"; title: qsTr("Red"); width: 75; visible: toolBox.shows("Red") }
        TableViewColumn { role: "Yellow"; title: qsTr("Yellow"); width: 75; visible: toolBox.shows("Yellow") }
        TableViewColumn { role: "Gain00"; title: "Gain00"; width: 75; visible: toolBox.shows("Gain00") }
        TableViewColumn { role: "Gain01"; title: "Gain01"; width: 75; visible: toolBox.shows("Gain01") }
        TableViewColumn { role: "Gain02"; title: "Gain02"; width: 75; visible: toolBox.shows("Gain02") }
        TableViewColumn { role: "Gain10"; title: "Gain10"; width: 75; visible: toolBox.shows("Gain10") }
        TableViewColumn { role: "Gain11"; title: "Gain11"; width: 75; visible: toolBox.shows("Gain11") }
        TableViewColumn { role: "Gain12"; title: "Gain12"; width: 75; visible: toolBox.shows("Gain12") }
        TableViewColumn { role: "Gain20"; title: "Gain20"; width: 75; visible: toolBox.shows("Gain20") }
        TableViewColumn { role: "Gain21"; title: "Gain21"; width: 75; visible: toolBox.shows("Gain21") }
        TableViewColumn { role: "Gain22"; title: "Gain22"; width: 75; visible: toolBox.shows("Gain22") }
        TableViewColumn { role: "Gamma"; title: qsTr("Gamma"); width: 75; visible: toolBox.shows("Gamma") }
        TableViewColumn { role: "Brightness"; title: qsTr("Brightness"); width: 75; visible: toolBox.shows("Brightness") }
        TableViewColumn { role: "Contrast"; title: qsTr("Contrast"); width: 75; visible: toolBox.shows("Contrast") }
        TableViewColumn { role: "Hue"; title: qsTr("Hue"); width: 75; visible: toolBox.shows("Hue") }
        TableViewColumn { role: "Saturation"; title: qsTr("Saturation"); width: 75; visible: toolBox.shows("Saturation") }
        TableViewColumn { role: "explanation"; title: qsTr("To use the Color Calibrator, the LUT had to be disabled. Using a LUT and the Color Calibrator at the same time, would adversely affect the color calibration."); width: 1000; visible: combo.currentIndex === 8 }
        rowDelegate: Rectangle {
            height: 18
            color: styleData.selected ? root.cVardekGrey : (styleData.alternate ? "#f5f5f5" : "white")
        }
        // No column gets narrower than 60 pixels (the colours' "Original"
        // column than 50).
        Component.onCompleted: {
            for (var i = 0; i < columnCount; ++i) {
                (function(column) {
                    var minimum = column.role === "Initial" ? 50 : root.mTableColumnMinWidth
                    column.widthChanged.connect(function() {
                        if (column.width < minimum)
                            column.width = minimum
                    })
                })(getColumn(i))
            }
        }
    }
    Rectangle {
        id: tableFrame
        objectName: "reportTableFrame"
        anchors.fill: table
        anchors.margins: -1
        color: "transparent"
        border.width: 1
        border.color: table.activeFocus ? "black" : root.cVardekBorderGrey
    }
    Text {
        id: explanation
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: parent.width - 230
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        font.pixelSize: root.mDefaultPixelSize
        text: qsTr("Review the color values in the above image by moving the mouse over the patches in the grid. To display an overview of the values of a certain parameter, pick an item in the <b>Calibration Reports</b> list. Click <b>Next</b> to continue with these values.")
    }
    Step3Legend {
        id: legend
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
    }
    Button {
        id: recalibrate
        objectName: "recalibrateButton"
        width: 210
        height: root.mButtonHeight
        anchors.right: parent.right
        anchors.bottom: singleShot.top
        anchors.bottomMargin: 68 - height
        text: qsTr("Recalibrate Camera")
        visible: qmlModelInterface.useAutoCalibration
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: toolBox.toolTipStandard(recalibrate.x + mouseX, recalibrate.y + mouseY, qsTr("Automatically recalibrate the camera."))
            onExited: root.hideToolTip()
        }
        onClicked: {
            Functions.setPageEnabled(root, false)
            if (!qmlModelInterface.autoAdjustGray80PercentPatch()) {
                Functions.setPageEnabled(root, true)
                root.showError(qsTr("Autoadjust values <br> impossible!"))
            }
        }
    }
    SingleShotButton {
        id: singleShot
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        onToolTip: toolBox.toolTipStandard(x, y, text)
    }
    Connections {
        target: grid
        function onSelectedPatchChanged() {
            if (combo.currentIndex === 0 && grid.selectedPatch >= 0 && grid.selectedPatch < rows.count) {
                table.selection.clear()
                table.selection.select(grid.selectedPatch)
                table.positionViewAtRow(grid.selectedPatch, ListView.Beginning)
            }
        }
    }
    Connections {
        target: qmlModelInterface
        function onAutoAdjustGray80PercentPatchFinished() {
            if (!Functions.autoCalibrate(root))
                Functions.setPageEnabled(root, true)
            if (!root.autoRefreshChecked)
                camera.singleGrab()
        }
        function onCalibrationFinished() {
            Functions.setPageEnabled(root, true)
            toolBox.fill()
        }
    }
    Component.onCompleted: {
        var error = grid.lastError
        if (error !== "")
            root.showError(error)
        fill()
        combo.forceActiveFocus()
    }
}
