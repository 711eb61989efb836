import QtQuick
import Vellomir

// The highlight that draws the player to a control: a golden rim that pulses while `active` (and
// stays lit without pulsing on calm screens).
Rectangle {
    id: shine
    property bool active: false
    property real u: 1
    anchors.fill: parent
    anchors.margins: -4 * u
    radius: parent.radius !== undefined ? parent.radius + 4 * u : 8 * u
    color: "transparent"
    border.color: "#ffd166"
    border.width: 3 * u
    visible: active
    // Only while it is seen (it and every item it sits in) and the game is not paused: a running
    // animation keeps the window drawing every frame.
    SequentialAnimation on opacity {
        running: shine.visible && !HudState.paused && !HudState.settings.reducedMotion
        loops: Animation.Infinite
        onRunningChanged: if (!running) shine.opacity = 1
        NumberAnimation { from: 0.25; to: 1; duration: 550; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1; to: 0.25; duration: 550; easing.type: Easing.InOutQuad }
    }
}
