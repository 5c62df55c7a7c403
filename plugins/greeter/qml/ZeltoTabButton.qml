import QtQuick 2.10
import QtQuick.Templates 2.1 as T
import Greeter 1.0

T.TabButton {
    id: control
    font: Theme.font
    text: "Button"
    implicitWidth: textMetrics.advanceWidth + 2 * padding
    implicitHeight: 64

    property color textColor: "#000000"
    property color textFocusColor: "#0066ff"
    property color highlightColor: "#007ad9"
    property color hoverHighlightColor: "#80c4ff"
    property color backgroundColor: "#f0f0f0"

    TextMetrics { id: textMetrics; font: control.font; text: control.text }

    background: Rectangle {
        color: control.backgroundColor
        opacity: control.enabled ? 1 : 0.8
        Rectangle {
            id: bottomBar
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(4, control.height * 0.05)
            color: control.backgroundColor
        }
    }
    contentItem: Text {
        id: label
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    states: [
        State {
            name: "hovered"; when: !control.checked && control.enabled && control.hovered
            PropertyChanges { target: bottomBar; color: control.hoverHighlightColor }
        },
        State {
            name: "focused"; when: control.enabled && !control.checked && !control.hovered && control.activeFocus
            PropertyChanges { target: label; color: control.textFocusColor }
        },
        State { name: "normal"; when: !control.checked && control.enabled },
        State {
            name: "selected"; when: control.checked && control.enabled
            PropertyChanges { target: bottomBar; color: control.highlightColor }
        },
        State {
            name: "disabled"; when: !control.enabled
            PropertyChanges { target: label; color: Qt.rgba(control.textColor.r, control.textColor.g, control.textColor.b, 0.3) }
        }
    ]
}
