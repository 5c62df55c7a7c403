import QtQuick 2.10
import QtQuick.Templates 2.1 as T
import Greeter 1.0

T.Button {
    id: control
    font: Theme.font
    text: "Button"
    padding: 6
    implicitWidth: textMetrics.advanceWidth + 2 * padding
    implicitHeight: textMetrics.height + 2 * padding

    property color textColor: "#000000"
    property color backgroundColor: "#e1e1e1"
    property color backgroundDownColor: "#cfcfcf"
    property color backgroundHoverColor: "#e4f0fa"
    property color borderColor: "#979797"
    property color borderFocusColor: "#0066ff"
    property color borderHoverColor: "#0479d6"

    TextMetrics { id: textMetrics; font: control.font; text: control.text }

    background: Rectangle {
        id: buttonBackground
        anchors.fill: parent
        color: control.backgroundColor
        border.color: control.borderColor
        border.width: 1
        opacity: control.enabled ? 1 : 0.3
    }
    contentItem: Text {
        id: buttonText
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    states: [
        State {
            name: "hovered"; when: control.enabled && !control.down && control.hovered
            PropertyChanges { target: buttonBackground; color: control.backgroundHoverColor; border.color: control.borderHoverColor }
        },
        State {
            name: "focused"; when: control.enabled && !control.down && !control.hovered && control.visualFocus
            PropertyChanges { target: buttonBackground; border.color: control.borderFocusColor; border.width: 2 }
        },
        State {
            name: "pressed"; when: control.enabled && control.down
            PropertyChanges { target: buttonBackground; color: control.backgroundDownColor }
        },
        State {
            name: "disabled"; when: !control.enabled
            PropertyChanges { target: buttonText; color: Qt.rgba(control.textColor.r, control.textColor.g, control.textColor.b, 0.3) }
        }
    ]
}
