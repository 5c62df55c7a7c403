import QtQuick 2.5

// Loads the canvas of the active step.
Item {
    id: body
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)

    function sourceFor(step) {
        if (step === root.iStep3)
            return "CanvasStep3.qml"
        if (step === root.iStep4)
            return "CanvasStep4.qml"
        return "CanvasStep12.qml"
    }

    Loader {
        id: loader
        anchors.fill: parent
        source: body.sourceFor(qmlModelInterface.activeStep)
        onLoaded: if (item.toolTipStandard) item.toolTipStandard.connect(function(x, y, text) { body.toolTipStandard(x + loader.x, y + loader.y, text) })
    }
    Connections {
        target: qmlModelInterface
        function onActiveStepChanged() {
            var step = qmlModelInterface.activeStep
            if ((step === root.iStep1 || step === root.iStep2) && root.autoRefreshChecked && loader.status === Loader.Ready && !loader.item.initial)
                root.startGrabbing()
        }
    }
}
