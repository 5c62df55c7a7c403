import QtQuick 2.5
import QtQuick.Controls 1.4

Row {
    id: navigation
    spacing: 10
    signal next()
    signal back()
    signal cancel()

    function disable() { enabled = false }
    function enable() { enabled = true }

    Button {
        id: backButton
        width: root.mButtonWidth
        height: root.mButtonHeight
        text: qsTr("Back")
        visible: qmlModelInterface.activeStep !== root.iStep1
        onClicked: navigation.back()
        Keys.onSpacePressed: navigation.back()
    }
    Button {
        width: root.mButtonWidth
        height: root.mButtonHeight
        text: qmlModelInterface.activeStep === root.iStep4 ? qsTr("Finish") : qsTr("Next")
        isDefault: qmlModelInterface.activeStep !== root.iStep2
        onClicked: navigation.next()
    }
    Button {
        width: root.mButtonWidth
        height: root.mButtonHeight
        text: qsTr("Cancel")
        onClicked: navigation.cancel()
    }
}
