import QtQuick 2.5
import com.vardek.chromafit.filedialog 1.0

Item {
    id: wrapper
    property var useFilters: []
    property url folder
    signal signalFileName(string path)
    function openDialog() { dialog.open() }
    function pathOf(url) {
        var text = url.toString().replace(/^file:\/\/\//, "").replace("qrc://", "").replace("http://", "")
        return decodeURIComponent(text)
    }
    QMLFileDialog {
        id: dialog
        title: "Choose a file"
        selectFolder: false
        selectMultiple: false
        nameFilters: wrapper.useFilters
        folder: wrapper.folder
        onAccepted: wrapper.signalFileName(wrapper.pathOf(fileUrl))
        onRejected: console.log("Rejected")
    }
}
