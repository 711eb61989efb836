import QtQuick
import Vellomir

// A round ability control: its face fills from the middle as the ability recharges and its rim
// lights up when it is ready.
Rectangle {
    id: button
    property real u: 1
    property string iconName
    /// How far it has recharged, 0..1.
    property real readiness: 1
    signal pressed()
    readonly property bool ready: readiness >= 1
    radius: width / 2
    color: Qt.rgba(0.07, 0.09, 0.14, 0.8)
    border.color: ready ? "#8fd3ff" : "#50617f"
    border.width: 4 * u
    scale: area.pressed ? 0.93 : 1.0
    Rectangle {
        anchors.centerIn: parent
        width: (parent.width - 8 * button.u) * Math.max(0, Math.min(1, button.readiness))
        height: width
        radius: width / 2
        color: Qt.rgba(0.56, 0.83, 1.0, button.ready ? 0.3 : 0.16)
    }
    Image {
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.6)
        height: width
        sourceSize: Qt.size(width, height)
        source: HudState.icon(button.iconName)
        opacity: button.ready ? 1 : 0.6
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: button.pressed()
    }
}
