import QtQuick
import Vellomir

// A building passing a milestone: "×2" rises out of its row in gold and fades. Drawn only while it plays.
Text {
    id: burst
    property real u: 1
    text: "×2"
    color: "#ffd166"
    style: Text.Outline
    styleColor: "#7a4a00"
    font.pixelSize: HudState.textSize(40 * u)
    font.bold: true
    opacity: 0
    visible: opacity > 0
    function play() {
        if (!HudState.settings.reducedMotion) {
            rise.restart()
        }
    }
    ParallelAnimation {
        id: rise
        NumberAnimation { target: burst; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InQuad }
        NumberAnimation { target: burst; property: "anchors.verticalCenterOffset"; from: 0; to: -40 * burst.u; duration: 900; easing.type: Easing.OutCubic }
        SequentialAnimation {
            NumberAnimation { target: burst; property: "scale"; from: 0.5; to: 1.4; duration: 250; easing.type: Easing.OutBack }
            NumberAnimation { target: burst; property: "scale"; to: 1.1; duration: 650 }
        }
    }
}
