import QtQuick
import Vellomir

// Running into an enemy costs speed steps: this says so beside the runner ("speed step 5 → 2"), rising
// and fading in a second. With reduced motion it stands still and fades.
Text {
    id: cue
    property real u: 1
    readonly property bool calm: HudState.settings.reducedMotion
    property int losses: HudState.cues.speedLosses
    property real rise: 0
    visible: opacity > 0
    opacity: 0
    text: HudState.tr("HUD.SPEEDLOST", HudState.language).replace("{0}", HudState.cues.speedLostFrom)
                                                 .replace("{1}", HudState.cues.speedLostTo)
    color: "#ff8a80"
    style: Text.Outline
    styleColor: "#1b2131"
    font.pixelSize: HudState.textSize(24 * u)
    font.bold: true
    transform: Translate { y: -cue.rise }

    onLossesChanged: shown.restart()

    SequentialAnimation {
        id: shown
        PropertyAction { target: cue; property: "rise"; value: 0 }
        PropertyAction { target: cue; property: "opacity"; value: 1 }
        ParallelAnimation {
            NumberAnimation { target: cue; property: "rise"; to: cue.calm ? 0 : 40 * cue.u; duration: 1100; easing.type: Easing.OutCubic }
            SequentialAnimation {
                PauseAnimation { duration: 700 }
                NumberAnimation { target: cue; property: "opacity"; to: 0; duration: 400 }
            }
        }
    }
}
