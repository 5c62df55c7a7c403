pragma Singleton
import QtQuick 2.10

QtObject {
    property font font: Qt.font({ family: "arial", pixelSize: 12, bold: false, underline: false })
    property color vardekBackground: "#f0f0f0"
}
