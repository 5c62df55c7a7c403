import QtQuick 2.10
import QtQuick.Templates 2.1 as T
import Greeter 1.0

T.CheckBox {
    id: control
    font: Theme.font
    text: "Checkbox"
    focusPolicy: Qt.TabFocus
    leftPadding: 6
    implicitWidth: leftPadding + indicatorBox.width + 6 + textMetrics.advanceWidth + rightPadding
    implicitHeight: Math.max(22, textMetrics.height) + topPadding + bottomPadding

    property color textColor: "#000000"
    property color indicatorColor: "#000000"
    property color indicatorDownColor: "#005499"
    property color indicatorHoverColor: "#0176d3"
    property color backgroundColor: "#f0f0f0"
    property color backgroundIndicatorColor: "#ffffff"
    property color backgroundIndicatorDownColor: "#cce4f7"
    property color backgroundIndicatorHoverColor: "#ffffff"
    property color borderIndicatorColor: "#979797"
    property color borderIndicatorFocusColor: "#0066ff"
    property color borderIndicatorDownColor: "#005499"
    property color borderIndicatorHoverColor: "#0176d3"

    function tick(color) {
        return "data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' width='13' height='9'>"
             + "<path d='M1 4.5 L4.5 8 L12 1' fill='none' stroke-width='2' stroke='" + color + "'/></svg>";
    }

    TextMetrics { id: textMetrics; font: control.font; text: control.text }

    indicator: Rectangle {
        id: indicatorBox
        width: 22; height: 22
        x: control.leftPadding
        y: (control.height - height) / 2
        opacity: control.enabled ? 1 : 0.3
        color: control.backgroundIndicatorColor
        border.color: control.borderIndicatorColor
        border.width: 1
        Image { id: tickNormal; anchors.centerIn: parent; visible: false; source: control.tick(String(control.indicatorColor)) }
        Image { id: tickHover; anchors.centerIn: parent; visible: false; source: control.tick(String(control.indicatorHoverColor)) }
        Image { id: tickDown; anchors.centerIn: parent; visible: false; source: control.tick(String(control.indicatorDownColor)) }
    }
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.textColor
        leftPadding: indicatorBox.width + 6
        verticalAlignment: Text.AlignVCenter
        opacity: control.enabled ? 1 : 0.3
    }
    states: [
        State {
            name: "unchecked_hover"; when: !control.checked && !control.down && control.hovered
            PropertyChanges { target: indicatorBox; color: control.backgroundIndicatorHoverColor; border.color: control.borderIndicatorHoverColor }
        },
        State {
            name: "unchecked_focus"; when: !control.checked && !control.down && control.visualFocus
            PropertyChanges { target: indicatorBox; border.color: control.borderIndicatorFocusColor; border.width: 2 }
        },
        State { name: "unchecked"; when: !control.checked && !control.down },
        State {
            name: "checked_hover"; when: control.checked && !control.down && control.hovered
            PropertyChanges { target: indicatorBox; color: control.backgroundIndicatorHoverColor; border.color: control.borderIndicatorHoverColor }
            PropertyChanges { target: tickHover; visible: true }
        },
        State {
            name: "checked_focus"; when: control.checked && !control.down && control.visualFocus
            PropertyChanges { target: indicatorBox; border.color: control.borderIndicatorFocusColor; border.width: 2 }
            PropertyChanges { target: tickNormal; visible: true }
        },
        State {
            name: "checked"; when: control.checked && !control.down
            PropertyChanges { target: tickNormal; visible: true }
        },
        State {
            name: "unchecked_down"; when: !control.checked && control.down
            PropertyChanges { target: indicatorBox; color: control.backgroundIndicatorDownColor; border.color: control.borderIndicatorDownColor }
        },
        State {
            name: "checked_down"; when: control.checked && control.down
            PropertyChanges { target: indicatorBox; color: control.backgroundIndicatorDownColor; border.color: control.borderIndicatorDownColor }
            PropertyChanges { target: tickDown; visible: true }
        }
    ]
}
