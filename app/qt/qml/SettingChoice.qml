import QtQuick
import Vellomir

// A setting with a few choices side by side: the chosen one is lit. Each choice is named
// `name` + its index for the window tests.
Column {
    id: choice
    property real u: 1
    property string label: ""
    property string name: ""
    property var options: []
    property int selected: -1
    signal chosen(int index)

    width: parent ? parent.width : 0
    spacing: 6 * u
    Text {
        visible: choice.label.length > 0
        text: choice.label
        color: "#c9d1e6"
        font.pixelSize: HudState.textSize(18 * choice.u)
    }
    Flow {
        width: choice.width
        spacing: 6 * choice.u
        Repeater {
            model: choice.options
            delegate: Rectangle {
                required property int index
                required property var modelData
                objectName: choice.name + index
                readonly property bool lit: index === choice.selected
                width: Math.max(110 * choice.u, optionText.implicitWidth + 28 * choice.u)
                height: 44 * choice.u
                radius: 8 * choice.u
                color: lit ? "#4a5585" : "#262c40"
                border.color: lit ? "#8fa0e0" : "#3b4562"
                border.width: lit ? 2 : 1
                Text {
                    id: optionText
                    anchors.centerIn: parent
                    textFormat: Text.RichText
                    text: HudState.rich(String(modelData), 17 * choice.u)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(17 * choice.u)
                    font.bold: parent.lit
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: HudState.buttonSound(true)
                    onReleased: HudState.buttonSound(false)
                    onClicked: choice.chosen(index)
                }
            }
        }
    }
}
