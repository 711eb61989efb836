import QtQuick
import Vellomir

// An on/off setting: its label and a switch that shows the stored state. The switch is named `name`.
Item {
    id: setting
    property real u: 1
    property string label: ""
    property string name: ""
    property bool checked: false
    signal toggled(bool on)

    width: parent ? parent.width : 0
    height: Math.max(48 * u, labelText.implicitHeight + 8 * u)
    Text {
        id: labelText
        anchors.left: parent.left
        anchors.right: knobTrack.left
        anchors.rightMargin: 12 * setting.u
        anchors.verticalCenter: parent.verticalCenter
        text: setting.label
        color: "#f4f1ea"
        font.pixelSize: HudState.textSize(18 * setting.u)
        wrapMode: Text.WordWrap
    }
    Rectangle {
        id: knobTrack
        objectName: setting.name
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 72 * setting.u
        height: 36 * setting.u
        radius: height / 2
        color: setting.checked ? "#2f7a52" : "#3b4562"
        border.color: Qt.rgba(0, 0, 0, 0.35)
        Rectangle {
            width: parent.height - 8 * setting.u
            height: width
            radius: width / 2
            y: 4 * setting.u
            x: setting.checked ? parent.width - width - 4 * setting.u : 4 * setting.u
            color: "#f4f1ea"
        }
        MouseArea {
            anchors.fill: parent
            onPressed: HudState.buttonSound(true)
            onReleased: HudState.buttonSound(false)
            onClicked: setting.toggled(!setting.checked)
        }
    }
}
