import QtQuick
import Vellomir

// One action and its key, the key drawn as a key cap; a `pressable` row pressed asks for a new key.
Item {
    id: row
    property real u: 1
    property string label: ""
    property string keyText: ""
    property bool pressable: false
    property bool waiting: false
    signal pressed()

    height: Math.max(44 * u, labelText.implicitHeight + 8 * u, cap.height + 4 * u)
    Text {
        id: labelText
        anchors.left: parent.left
        anchors.right: cap.left
        anchors.rightMargin: 12 * row.u
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: "#f4f1ea"
        font.pixelSize: HudState.textSize(18 * row.u)
        wrapMode: Text.WordWrap
    }
    Rectangle {
        id: cap
        objectName: "keyCap"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(96 * row.u, capText.implicitWidth + 24 * row.u)
        height: Math.max(40 * row.u, capText.implicitHeight + 10 * row.u)
        radius: 8 * row.u
        color: row.waiting ? "#4a5585" : "#262c40"
        border.color: row.waiting ? "#ffd166" : "#8fa0e0"
        border.width: row.waiting ? 3 : 1
        Text {
            id: capText
            anchors.centerIn: parent
            text: row.waiting ? "…" : row.keyText
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(18 * row.u)
            font.bold: true
        }
    }
    // The whole row answers, not only its key cap.
    MouseArea {
        anchors.fill: parent
        enabled: row.pressable
        onPressed: HudState.buttonSound(true)
        onReleased: HudState.buttonSound(false)
        onClicked: row.pressed()
    }
}
