import QtQuick 2.5

// Loads the tool box of the active step.
Item {
    id: toolBox
    signal toolTipStandard(real mouseX, real mouseY, string toolTipText)

    function runAutoButton() {
        if (loader.item && loader.item.runAutoAdjustGray80Percent)
            loader.item.runAutoAdjustGray80Percent()
    }
    function sourceFor(step) {
        if (step === root.iStep2)
            return "Step2ToolBox.qml"
        if (step === root.iStep3)
            return "Step3ToolBox.qml"
        if (step === root.iStep4)
            return "Step4ToolBox.qml"
        return "Step1ToolBox.qml"
    }

    Loader {
        id: loader
        anchors.fill: parent
        onLoaded: item.toolTipStandard.connect(function(x, y, text) { toolBox.toolTipStandard(x + loader.x + toolBox.x, y + loader.y + toolBox.y, text) })
    }
    Connections {
        target: qmlModelInterface
        function onActiveStepChanged() {
            loader.source = ""
            loader.source = toolBox.sourceFor(qmlModelInterface.activeStep)
        }
    }
    Component.onCompleted: loader.source = sourceFor(qmlModelInterface.activeStep)
}
