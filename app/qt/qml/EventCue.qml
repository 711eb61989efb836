import QtQuick
import Vellomir

// While a timed firefly event runs, the edges of the stage glow in its colour and breathe slowly,
// so the player sees at a glance that something good (or a horde) is on. Calm screens keep it still.
Item {
    id: cue
    property string kind: ""
    readonly property color tone: kind === "frenzy" ? "#ff5a4a"
                                : kind === "greatBlessing" ? "#ff9a2e"
                                : kind === "blessing" ? "#ffd166"
                                : kind === "luckyCoins" ? "#9be89d"
                                : kind === "gemstoneFever" ? "#7fe0ff" : "transparent"
    readonly property real depth: Math.min(width, height) * 0.16
    visible: kind !== ""
    opacity: 0.55

    SequentialAnimation on opacity {
        running: cue.visible && !HudState.settings.reducedMotion
        loops: Animation.Infinite
        onRunningChanged: if (!running) cue.opacity = 0.55
        NumberAnimation { to: 0.85; duration: 900; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0.45; duration: 900; easing.type: Easing.InOutSine }
    }

    component Edge: Rectangle {
        property bool vertical: false
        gradient: Gradient {
            orientation: vertical ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0.0; color: Qt.rgba(cue.tone.r, cue.tone.g, cue.tone.b, 0.55) }
            GradientStop { position: 1.0; color: Qt.rgba(cue.tone.r, cue.tone.g, cue.tone.b, 0.0) }
        }
    }
    Edge { width: parent.width; height: cue.depth }
    Edge { width: parent.width; height: cue.depth; y: parent.height - height; rotation: 180 }
    Edge { vertical: true; width: cue.depth; height: parent.height }
    Edge { vertical: true; width: cue.depth; height: parent.height; x: parent.width - width; rotation: 180 }
}
