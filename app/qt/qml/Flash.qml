import QtQuick
import Vellomir

// A coloured glow over its parent that lights up and fades once when played: a level bought (soft), a
// milestone reached or a tier finished (strong). Nothing is drawn between flashes.
Rectangle {
    id: flash
    property real u: 1
    property int duration: 450
    property real strength: 0.5
    anchors.fill: parent
    radius: parent.radius !== undefined ? parent.radius : 0
    color: "transparent"
    border.width: 3 * u
    opacity: 0
    visible: opacity > 0
    function play(colour) {
        if (HudState.settings.reducedMotion) {
            return
        }
        flash.color = Qt.rgba(colour.r, colour.g, colour.b, 0.35)
        flash.border.color = colour
        fade.restart()
    }
    NumberAnimation {
        id: fade
        target: flash; property: "opacity"; from: flash.strength; to: 0
        duration: flash.duration; easing.type: Easing.InQuad
    }
}
