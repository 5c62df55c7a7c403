import QtQuick 2.10
import Greeter 1.0

// A list model filled from JSON text, optionally narrowed by a JSONPath query.
Item {
    id: root
    property string json: ""
    property string query: ""
    property ListModel model: ListModel { id: jsonModel }
    property alias count: jsonModel.count

    onJsonChanged: updateJSONModel()
    onQueryChanged: updateJSONModel()

    function updateJSONModel() {
        jsonModel.clear();
        if (json === "")
            return;
        var objectArray = JSON.parse(json);
        if (query !== "") {
            // Script expressions "(...)" would be evaluated as code: refused.
            if (query.indexOf("(") !== -1) {
                console.warn("JsonListModel: queries with script expressions are not supported");
                return;
            }
            objectArray = JsonPath.exports.eval(objectArray, query) || [];
        }
        for (var key in objectArray)
            jsonModel.append(objectArray[key]);
    }
}
