import QtQuick
import Vellomir

// A challenge level's HUD: the progress bar with its three stars (an earlier best's stars dimmed), the
// end splash that pops open with the pack and level, the earlier best stars, this run's stars one by
// one with 3 amber floating up from each new one and the gold climbing, play again and back; and the
// level's own pause menu.
Item {
    id: hudRoot
    property real u: 1
    readonly property var view: HudState.challenge

    // The progress bar: kills out of the level's enemies, stars at 60, 80 and 100 %.
    Item {
        id: bar
        objectName: "challengeBar"
        visible: hudRoot.view.barShown && !hudRoot.view.splashShown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18 * hudRoot.u
        width: 460 * hudRoot.u
        height: 64 * hudRoot.u
        Rectangle {
            anchors.fill: parent
            radius: 14 * hudRoot.u
            color: Qt.rgba(0.07, 0.09, 0.14, 0.78)
            border.color: "#3b4562"
        }
        Meter {
            id: meter
            objectName: "challengeMeter"
            x: 20 * hudRoot.u
            y: parent.height * 0.62
            width: parent.width - 40 * hudRoot.u
            height: 12 * hudRoot.u
            fraction: hudRoot.view.progressFraction
            fill: "#9be89d"
        }
        Text {
            objectName: "challengeProgress"
            x: 20 * hudRoot.u
            y: 6 * hudRoot.u
            text: hudRoot.view.progress
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(20 * hudRoot.u)
            font.bold: true
        }
        Repeater {
            model: hudRoot.view.barStars
            Image {
                required property var modelData
                required property int index
                readonly property real share: [0.6, 0.8, 1.0][index]
                objectName: "challengeBarStar" + index
                width: 30 * hudRoot.u
                height: width
                x: meter.x + meter.width * share - width / 2
                y: meter.y - height - 2 * hudRoot.u
                sourceSize: Qt.size(width * 2, height * 2)
                source: HudState.icon(modelData.full ? "sprite-12.svg" : "sprite-14.svg")
                opacity: modelData.earnedBefore ? 0.5 : 1.0
                scale: modelData.full ? 1.0 : 0.85
                Behavior on scale { enabled: !HudState.settings.reducedMotion; NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
            }
        }
    }

    // The end splash.
    Rectangle {
        id: splash
        objectName: "challengeSplash"
        anchors.fill: parent
        visible: hudRoot.view.splashShown
        color: Qt.rgba(0, 0, 0, 0.55)
        MouseArea { anchors.fill: parent }
        Rectangle {
            id: panel
            anchors.centerIn: parent
            width: 560 * hudRoot.u
            height: splashColumn.implicitHeight + 56 * hudRoot.u
            radius: 20 * hudRoot.u
            color: "#1b2131"
            border.color: "#ffd166"
            border.width: 2
            scale: 0
            // The splash pops open; the stars follow from the game's own timing.
            Connections {
                target: splash
                function onVisibleChanged() {
                    if (!splash.visible) return
                    if (HudState.settings.reducedMotion) panel.scale = 1
                    else pop.restart()
                }
            }
            SequentialAnimation {
                id: pop
                NumberAnimation { target: panel; property: "scale"; from: 0; to: 1.08; duration: 260; easing.type: Easing.OutCubic }
                NumberAnimation { target: panel; property: "scale"; to: 1.0; duration: 120 }
            }
            Column {
                id: splashColumn
                anchors.centerIn: parent
                spacing: 18 * hudRoot.u
                Text {
                    objectName: "splashStage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: HudState.tr("HUD.CHALLENGE.LEVEL", HudState.language) + " " + hudRoot.view.splashStage
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(34 * hudRoot.u)
                    font.bold: true
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 18 * hudRoot.u
                    Repeater {
                        model: 3
                        Item {
                            id: slot
                            required property int index
                            readonly property bool shown: index < hudRoot.view.starsShown
                            readonly property bool earlier: index < hudRoot.view.starsOld
                            objectName: "splashStar" + index
                            width: 96 * hudRoot.u
                            height: width
                            // The earlier best, dimmed, or an empty outline.
                            Image {
                                anchors.fill: parent
                                sourceSize: Qt.size(width * 2, height * 2)
                                source: HudState.icon(slot.earlier ? "sprite-12.svg" : "sprite-14.svg")
                                opacity: slot.earlier ? 0.45 : 0.9
                            }
                            // This run's star, popping in.
                            Image {
                                id: won
                                anchors.fill: parent
                                sourceSize: Qt.size(width * 2, height * 2)
                                source: HudState.icon("sprite-12.svg")
                                scale: slot.shown ? 1 : 0
                                Behavior on scale { enabled: !HudState.settings.reducedMotion; NumberAnimation { duration: 320; easing.type: Easing.OutBack } }
                            }
                            // 3 amber rising from a new star.
                            RichLabel {
                                id: amber
                                anchors.horizontalCenter: parent.horizontalCenter
                                rich: "+3 <sprite=8>"
                                px: 26 * hudRoot.u
                                font.bold: true
                                color: "#ffb347"
                                opacity: 0
                                y: 0
                            }
                            property bool flew: false
                            onShownChanged: {
                                // Calm screens show the amber beside its star instead of letting it rise.
                                if (shown && !earlier && !flew) {
                                    flew = true
                                    if (HudState.settings.reducedMotion) amber.opacity = 1
                                    else flight.restart()
                                }
                                if (!shown) { flew = false; amber.opacity = 0 }
                            }
                            ParallelAnimation {
                                id: flight
                                NumberAnimation { target: amber; property: "y"; from: 0; to: -46 * hudRoot.u; duration: 900; easing.type: Easing.OutQuad }
                                SequentialAnimation {
                                    NumberAnimation { target: amber; property: "opacity"; from: 0; to: 1; duration: 150 }
                                    PauseAnimation { duration: 450 }
                                    NumberAnimation { target: amber; property: "opacity"; to: 0; duration: 350 }
                                }
                            }
                        }
                    }
                }
                RichLabel {
                    objectName: "splashGold"
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: hudRoot.view.goldGot
                    px: 30 * hudRoot.u
                    font.bold: true
                    color: "#ffd166"
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20 * hudRoot.u
                    GameButton {
                        objectName: "playAgainButton"
                        width: 220 * hudRoot.u
                        height: 62 * hudRoot.u
                        baseColor: "#4a5585"
                        onClicked: hudRoot.view.playAgain()
                        Text {
                            anchors.centerIn: parent
                            text: HudState.tr("HUD.CHALLENGE.PLAYAGAIN", HudState.language)
                            color: "white"
                            font.pixelSize: HudState.textSize(22 * hudRoot.u)
                            font.bold: true
                        }
                    }
                    GameButton {
                        objectName: "backButton"
                        width: 220 * hudRoot.u
                        height: 62 * hudRoot.u
                        onClicked: hudRoot.view.back()
                        Text {
                            anchors.centerIn: parent
                            text: HudState.tr("HUD.CHALLENGE.BACK", HudState.language)
                            color: "white"
                            font.pixelSize: HudState.textSize(22 * hudRoot.u)
                            font.bold: true
                        }
                    }
                }
            }
        }
    }

    // The level's pause menu: go on, or leave the level with what it has paid so far.
    Rectangle {
        anchors.fill: parent
        visible: hudRoot.view.paused
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: 420 * hudRoot.u
            height: levelPause.implicitHeight + 48 * hudRoot.u
            radius: 16 * hudRoot.u
            color: "#1b2131"
            border.color: "#4a5585"
            Column {
                id: levelPause
                anchors.centerIn: parent
                spacing: 16 * hudRoot.u
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: HudState.tr("MENU.PAUSE.TITLE", HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(34 * hudRoot.u)
                    font.bold: true
                }
                GameButton {
                    objectName: "levelContinueButton"
                    width: 320 * hudRoot.u
                    height: 64 * hudRoot.u
                    onClicked: hudRoot.view.resume()
                    Text {
                        anchors.centerIn: parent
                        text: HudState.tr("MENU.PAUSE.CONTINUE", HudState.language)
                        color: "white"
                        font.pixelSize: HudState.textSize(24 * hudRoot.u)
                        font.bold: true
                    }
                }
                GameButton {
                    objectName: "levelQuitButton"
                    width: 320 * hudRoot.u
                    height: 64 * hudRoot.u
                    baseColor: "#8c3b3b"
                    onClicked: hudRoot.view.quitLevel()
                    Text {
                        anchors.centerIn: parent
                        text: HudState.tr("MENU.PAUSE.LEAVELEVEL", HudState.language)
                        color: "white"
                        font.pixelSize: HudState.textSize(24 * hudRoot.u)
                    }
                }
            }
        }
    }
}
