import QtQuick
import Vellomir

// The energy control: a bar of the energy stored with the time it lasts. A press switches energy
// on (the bar glows and drains while the runner slashes by itself) or off again.
Rectangle {
    id: control
    property real u: 1
    radius: height / 2
    color: Qt.rgba(0.07, 0.09, 0.14, 0.8)
    border.color: HudState.energyOn ? "#ffe066" : "#50617f"
    border.width: 4 * u
    scale: area.pressed ? 0.95 : 1.0
    Rectangle {
        id: fill
        x: 4 * control.u
        y: 4 * control.u
        height: parent.height - 8 * control.u
        width: Math.max(height, (parent.width - 8 * control.u) * Math.max(0, Math.min(1, HudState.energyFill)))
        visible: HudState.energyFill > 0
        radius: height / 2
        color: HudState.energyOn ? Qt.rgba(1.0, 0.88, 0.4, 0.55) : Qt.rgba(1.0, 0.88, 0.4, 0.22)
        SequentialAnimation on opacity {
            running: HudState.energyOn && !HudState.settings.reducedMotion
            loops: Animation.Infinite
            onRunningChanged: if (!running) fill.opacity = 1
            NumberAnimation { to: 0.6; duration: 400 }
            NumberAnimation { to: 1.0; duration: 400 }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 8 * control.u
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(control.height * 0.62)
            height: width
            sourceSize: Qt.size(width, height)
            source: HudState.icon("energy.svg")
        }
        Text {
            objectName: "energyText"
            anchors.verticalCenter: parent.verticalCenter
            text: HudState.energyText
            font.pixelSize: HudState.textSize(28 * control.u)
            font.bold: true
            color: HudState.energyTextColour === "green" ? "#7ee081" : HudState.energyTextColour === "red" ? "#ff6b6b" : "#f4f1ea"
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: HudState.energy()
    }
}
