import QtQuick
import Vellomir

// A first-run hint: a bubble in the HUD's colours beside what it is about, with an arrow towards it and a
// control that skips the rest. It comes in with a short pop, then rests (a hint on screen for a minute
// must not cost every frame); with reduced motion it simply appears.
Item {
    id: hint
    property real u: 1
    // Which hint ("katana", "firstFarm", "research"); empty hides it.
    property string name: ""
    // Where the pointer goes: "down" (the bubble stands above its subject), "up" (below it), "right"
    // (to the left of it) or "left" (to the right of it).
    property string pointing: "down"
    property real minWidth: 300 * u
    property real maxWidth: 520 * u
    readonly property bool calm: HudState.settings.reducedMotion
    readonly property var keys: ({ katana: "HINT.KATANA", firstFarm: "HINT.FARM", research: "HINT.RESEARCH" })
    visible: name !== ""
    width: bubble.width
    height: bubble.height

    onNameChanged: if (name !== "" && !calm) entrance.restart()

    Item {
        id: body
        width: bubble.width
        height: bubble.height
        // A golden arrow at the bubble's edge towards its subject: a text glyph, drawn as it is (a turned
        // picture would cost the software renderer a scaled draw every frame).
        Text {
            id: pointer
            objectName: "hintPointer"
            text: hint.pointing === "down" ? "\u25BC" : hint.pointing === "up" ? "\u25B2"
                : hint.pointing === "left" ? "\u25C0" : "\u25B6"
            color: "#ffd166"
            font.pixelSize: HudState.textSize(28 * hint.u)
            x: hint.pointing === "right" ? bubble.width - 2 * hint.u
             : hint.pointing === "left" ? 2 * hint.u - width
             : hint.pointing === "up" ? bubble.width - width - 30 * hint.u : 30 * hint.u
            y: hint.pointing === "down" ? bubble.height - height * 0.3
             : hint.pointing === "up" ? -height * 0.7
             : hint.pointing === "left" ? (bubble.height - height) / 2
             : Math.min(bubble.height - height - 10 * hint.u, 16 * hint.u)
        }
        Rectangle {
            id: bubble
            objectName: "hintBubble"
            width: Math.min(Math.max(520 * hint.u, hint.minWidth), hint.maxWidth,
                            Math.max(hint.minWidth, column.implicitWidth + 36 * hint.u))
            height: column.implicitHeight + 24 * hint.u
            radius: 14 * hint.u
            // Opaque: the software renderer blends a see-through fill this tall on its pooled threads,
            // waking them several times every frame the hint is on screen.
            color: Qt.rgba(0.07, 0.09, 0.14, 1)
            border.color: "#ffd166"
            border.width: 2 * hint.u
            Column {
                id: column
                x: 18 * hint.u
                y: 12 * hint.u
                width: bubble.width - 36 * hint.u
                spacing: 8 * hint.u
                Text {
                    objectName: "hintText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    // With the menu open the Farm's hint says only what is left: to buy it.
                    text: hint.name === "firstFarm" && HudState.menuOpen ? HudState.tr("HINT.FARMBUY", HudState.language)
                        : hint.name !== "" ? HudState.tr(hint.keys[hint.name], HudState.language) : ""
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(20 * hint.u)
                }
                // A small rimmed control (an underlined text costs the software renderer far more to draw
                // every frame than a rim does).
                Rectangle {
                    id: skip
                    objectName: "hintSkip"
                    anchors.right: parent.right
                    width: skipText.implicitWidth + 22 * hint.u
                    height: skipText.implicitHeight + 8 * hint.u
                    radius: height / 2
                    color: skipArea.pressed ? "#3b4562" : "transparent"
                    border.color: "#ffd166"
                    border.width: Math.max(1, 1.5 * hint.u)
                    Text {
                        id: skipText
                        anchors.centerIn: parent
                        text: HudState.tr("HINT.SKIP", HudState.language)
                        color: "#ffd166"
                        font.pixelSize: HudState.textSize(17 * hint.u)
                        font.bold: true
                    }
                    MouseArea {
                        id: skipArea
                        anchors.fill: parent
                        anchors.margins: -6 * hint.u
                        onClicked: HudState.cues.skipHints()
                    }
                }
            }
        }
    }

    SequentialAnimation {
        id: entrance
        PropertyAction { target: body; property: "opacity"; value: 0 }
        PropertyAction { target: body; property: "scale"; value: 0.85 }
        ParallelAnimation {
            NumberAnimation { target: body; property: "opacity"; to: 1; duration: 180 }
            NumberAnimation { target: body; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
        }
    }
}
