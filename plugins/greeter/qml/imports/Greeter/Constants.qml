pragma Singleton
import QtQuick 2.10

QtObject {
    readonly property int width: 960
    readonly property int height: 680
}
