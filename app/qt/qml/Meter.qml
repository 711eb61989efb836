import QtQuick
import Vellomir

// A thin rounded bar filled to `fraction` (0..1): a building's milestone, a research's steps.
Rectangle {
    id: meter
    property real fraction: 0
    property color fill: "#ffd166"
    // A bar that moves on purchases glides to its new fill; one that follows the gold every frame does not.
    property bool glides: false
    radius: height / 2
    color: "#161a26"
    Rectangle {
        width: meter.width * meter.fraction
        Behavior on width {
            enabled: meter.glides && !HudState.settings.reducedMotion
            NumberAnimation { duration: 280; easing.type: Easing.OutCubic }
        }
        height: meter.height
        radius: height / 2
        color: meter.fill
    }
}
