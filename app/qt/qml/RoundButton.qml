import QtQuick
import Vellomir

// A round icon button of the HUD; on the smallest windows it keeps a size a finger can still hit.
Rectangle {
    id: button
    property real u: 1
    property string iconName
    signal clicked()
    width: Math.max(64 * u, 32)
    height: width
    radius: width / 2
    color: area.pressed ? "#3b4562" : Qt.rgba(0.07, 0.09, 0.14, 0.78)
    border.color: "#5a6690"
    Image {
        anchors.centerIn: parent
        width: Math.round(parent.width * 0.55)
        height: width
        sourceSize: Qt.size(width, height)
        source: HudState.icon(button.iconName)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: HudState.buttonSound(true)
        onReleased: HudState.buttonSound(false)
        onClicked: button.clicked()
    }
}
