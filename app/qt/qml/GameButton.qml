import QtQuick

// A pressable panel: green when it can be afforded, grey when not. `held` follows the finger; a
// press the list takes over for scrolling reports `slid` instead of a release.
Rectangle {
    id: button
    property bool affordable: true
    property bool enabledLook: true
    property alias pressed: area.pressed
    property color baseColor: affordable ? "#0dbf00" : Qt.rgba(0.5, 0.5, 0.5, 0.55)
    signal held(bool down)
    signal slid()
    signal clicked()

    radius: height * 0.18
    color: area.pressed ? Qt.darker(baseColor, 1.25) : baseColor
    border.color: Qt.rgba(0, 0, 0, 0.35)
    border.width: 1
    scale: area.pressed && !hud.settings.reducedMotion ? 0.9 : 1.0
    Behavior on scale {
        NumberAnimation { duration: 90; easing.type: area.pressed ? Easing.OutQuad : Easing.OutBack }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: { hud.buttonSound(true); button.held(true) }
        onReleased: { hud.buttonSound(false); button.held(false); if (containsMouse) button.clicked() }
        onCanceled: { button.slid(); button.held(false) }
    }
}
