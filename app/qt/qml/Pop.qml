import QtQuick
import Vellomir

// A jump of its target, played on a purchase, a level or a landing coin: up to `peak` and back. It runs
// only when played and not at all under reduced motion.
SequentialAnimation {
    id: pop
    property Item target
    property real peak: 1.15
    property int duration: 240
    function play() {
        if (!HudState.settings.reducedMotion) {
            restart()
        }
    }
    NumberAnimation {
        target: pop.target; property: "scale"; to: pop.peak
        duration: pop.duration * 0.35; easing.type: Easing.OutQuad
    }
    NumberAnimation {
        target: pop.target; property: "scale"; to: 1
        duration: pop.duration * 0.65; easing.type: Easing.OutBack
    }
}
