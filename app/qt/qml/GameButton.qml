import QtQuick
import Vellomir

// A pressable panel: in the palette's affordable colour when it can be afforded, grey when not. A buy
// button (`tellsAffordability`) in the colour-blind-safe palette also wears a light rim while affordable, so
// that colour is never the only sign. `held` follows the finger; a press the list takes over for scrolling
// reports `slid` instead of a release.
Rectangle {
    id: button
    property bool affordable: true
    property bool enabledLook: true
    property alias pressed: area.pressed
    property bool tellsAffordability: false
    property color baseColor: affordable ? HudState.settings.palette.affordable : HudState.settings.palette.unaffordable
    signal held(bool down)
    signal slid()
    signal clicked()

    radius: height * 0.18
    color: area.pressed ? Qt.darker(baseColor, 1.25) : baseColor
    readonly property bool rimmed: tellsAffordability && affordable && HudState.settings.colourBlindPalette
    border.color: rimmed ? "#f4f1ea" : Qt.rgba(0, 0, 0, 0.35)
    border.width: rimmed ? Math.max(2, height * 0.06) : 1
    scale: area.pressed && !HudState.settings.reducedMotion ? 0.9 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 90; easing.type: area.pressed ? Easing.OutQuad : Easing.OutBack }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: { HudState.buttonSound(true); button.held(true) }
        onReleased: { HudState.buttonSound(false); button.held(false); if (containsMouse) button.clicked() }
        onCanceled: { button.slid(); button.held(false) }
    }
}
