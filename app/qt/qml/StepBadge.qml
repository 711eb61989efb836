import QtQuick
import Vellomir

// A HUD badge that takes the room of its entrance scale (so a growing badge never covers its neighbour)
// and, when `value` changes, shows which way: a green jump when it rises, a red shake when it falls back.
Item {
    id: slot
    property real u: 1
    property alias iconName: badge.iconName
    property alias label: badge.label
    property alias shortLabel: badge.shortLabel
    property alias maxWidth: badge.maxWidth
    property real entrance: 1
    property int value: 0
    property int shownValue: value
    width: badge.width * entrance
    height: badge.height * entrance

    onValueChanged: {
        if (value > shownValue) {
            tint.play("#7ee081")
            rise.play()
        } else if (value < shownValue) {
            tint.play("#ff6b6b")
            if (!HudState.settings.reducedMotion) shake.restart()
        }
        shownValue = value
    }

    Badge {
        id: badge
        u: slot.u
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Left
        scale: slot.entrance
        Flash { id: tint; u: slot.u; duration: 420; strength: 0.9 }
    }
    Pop { id: rise; target: badge; peak: 1.18 * slot.entrance; duration: 200 }
    SequentialAnimation {
        id: shake
        NumberAnimation { target: badge; property: "x"; to: 6 * slot.u; duration: 45 }
        NumberAnimation { target: badge; property: "x"; to: -6 * slot.u; duration: 90 }
        NumberAnimation { target: badge; property: "x"; to: 4 * slot.u; duration: 70 }
        NumberAnimation { target: badge; property: "x"; to: 0; duration: 50 }
    }
}
