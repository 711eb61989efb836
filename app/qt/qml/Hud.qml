import QtQuick
import Vellomir

// Everything drawn over the stage: gold and income, the katana's readiness, the speed step, the
// kill-income counter, toasts, the double-income button, the side menu and the pause menu. It lays
// out for 1280 × 720 in landscape and 720 × 1280 in portrait, scaled to the window, inside the safe
// area, and switches when the game sees the screen turn.
Item {
    id: root
    // Play, and with it the HUD, begins once the first character has been chosen.
    visible: HudState.ready && HudState.playing
    focus: true
    // The keys are the player's own (the settings bind them); each is the twin of a HUD control.
    Keys.onPressed: event => {
        const action = HudState.settings.actionOfKey(event.key, event.modifiers)
        if (action === "") return
        event.accepted = true
        // Held down, only the katana repeats.
        if (event.isAutoRepeat && action !== "katanaSlash") return
        if (action === "katanaSlash") HudState.katanaSlash()
        else if (action === "shurikenVortex") HudState.shurikenVortex()
        else if (action === "ropeHook") HudState.ropeHook()
        else if (action === "energy") HudState.energy()
        else if (action === "menu") HudState.toggleMenu(!HudState.menuOpen)
        else if (action === "pause") { if (HudState.paused) HudState.resume(); else HudState.pause() }
        else if (action === "doubleIncome") { if (HudState.doubleIncomeShown) HudState.doubleIncomeBank() }
        else if (action === "help") keyHelp.open()
        else event.accepted = false
    }
    readonly property bool landscape: HudState.landscape
    // In portrait the open menu is a sheet over the lower part of the window, pulled up by its handle as
    // far as the top; the run is lifted above it so that the runner and the enemies before him stay in
    // sight.
    readonly property bool sheet: !landscape && HudState.menuOpen
    property real sheetShare: sheetRestingShare
    readonly property real sheetRestingShare: 0.55
    onSheetChanged: if (!sheet) sheetShare = sheetRestingShare
    Behavior on sheetShare {
        enabled: !sheetHandle.dragging && !HudState.settings.reducedMotion
        NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
    }
    // Where the portrait camera puts the runner's feet, as a share of the window's height.
    readonly property real runnerFeet: 0.775
    readonly property real stageLift: sheet ? Math.max(0, runnerFeet * height - (1 - sheetRestingShare) * height + 40 * u)
                                            : 0
    // The layout unit, grown or shrunk by the player's interface size.
    readonly property real u: (landscape ? Math.min(width / 1280, height / 720) : Math.min(width / 720, height / 1280))
                              * HudState.settings.uiScale
    // The gold panel and what hangs under it (the speed-step badges, the double-income button):
    // toasts keep to the right of it in landscape and below it in portrait.
    readonly property real goldColumnRight: Math.max(goldPanel.x + goldPanel.width, stepBadges.x + stepBadges.width,
                                                     doubleIncome.visible ? doubleIncome.x + doubleIncome.width : 0,
                                                     eventTimers.visible ? eventTimers.x + eventTimers.width : 0)
    readonly property real goldColumnBottom: eventTimers.visible ? eventTimers.y + eventTimers.height
                                           : doubleIncome.visible ? doubleIncome.y + doubleIncome.height
                                                                  : stepBadges.y + stepBadges.height
    // The room across for what hangs under the gold: up to the open menu in landscape, else the window.
    readonly property real goldColumnRoom: (landscape && HudState.menuOpen ? sideMenu.x : safe.width) - goldPanel.x - 8 * u

    EventCue {
        objectName: "eventCue"
        anchors.fill: parent
        kind: HudState.eventCue
    }

    Item {
        id: safe
        x: HudState.safeArea.x * root.width
        y: HudState.safeArea.y * root.height
        width: HudState.safeArea.width * root.width
        height: HudState.safeArea.height * root.height

        // Gold and income.
        Rectangle {
            id: goldPanel
            objectName: "goldPanel"
            visible: HudState.goldShown
            x: root.landscape ? 16 * root.u : (parent.width - width) / 2
            y: 14 * root.u
            width: Math.max(300 * root.u, goldColumn.implicitWidth + 36 * root.u)
            height: goldColumn.implicitHeight + 20 * root.u
            radius: 14 * root.u
            color: Qt.rgba(0.07, 0.09, 0.14, 0.78)
            border.color: "#3b4562"
            Pop { id: goldPop; target: goldColumn; peak: 1.08; duration: 160 }
            Column {
                id: goldColumn
                anchors.centerIn: parent
                spacing: 4 * root.u
                RichLabel {
                    objectName: "goldText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: "<sprite=9> " + HudState.gold
                    px: 38 * root.u
                    font.bold: true
                    color: "#ffd166"
                }
                RichLabel {
                    objectName: "incomeText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: HudState.goldPerSecond
                    px: 22 * root.u
                    color: "#9be89d"
                }
                // What ascending now would pay, and the way to the next whole elixir.
                Row {
                    objectName: "elixirDisplay"
                    visible: HudState.ascension.unlocked
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10 * root.u
                    RichLabel {
                        objectName: "elixirText"
                        anchors.verticalCenter: parent.verticalCenter
                        rich: HudState.ascension.elixirToGet
                        px: 20 * root.u
                        color: "#d9b3ff"
                    }
                    Meter {
                        objectName: "elixirBar"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120 * root.u
                        height: 10 * root.u
                        fraction: HudState.ascension.elixirBar
                        fill: "#b66dff"
                    }
                }
            }
        }

        // Beside the open menu of a small window the badges keep to the room it leaves: their figures
        // alone, one under the other if need be.
        Item {
            id: stepBadges
            objectName: "stepBadges"
            anchors.top: goldPanel.bottom
            anchors.topMargin: 8 * root.u
            x: goldPanel.x
            width: badgeFlow.implicitWidth
            height: badgeFlow.implicitHeight
            Flow {
                id: badgeFlow
                width: root.goldColumnRoom
                spacing: 8 * root.u
                StepBadge {
                    objectName: "speedStepBadge"
                    visible: HudState.speedStepShown
                    entrance: HudState.speedStepScale
                    u: root.u
                    iconName: "speed.svg"
                    label: HudState.tr("HUD.SPEEDSTEP", HudState.language) + " " + HudState.speedStep
                    shortLabel: HudState.speedStep
                    maxWidth: root.goldColumnRoom
                    value: parseInt(HudState.speedStep) || 0
                }
                StepBadge {
                    objectName: "coinMultiplierBadge"
                    visible: HudState.coinMultiplierShown
                    entrance: HudState.coinMultiplierScale
                    u: root.u
                    iconName: "sprite-0.svg"
                    label: HudState.tr("HUD.COINMULTIPLIER", HudState.language) + " " + HudState.coinMultiplier
                    shortLabel: HudState.coinMultiplier
                    maxWidth: root.goldColumnRoom
                    value: parseInt(HudState.coinMultiplier.substring(1)) || 0
                }
            }
        }

        GameButton {
            id: doubleIncome
            objectName: "doubleIncome"
            visible: HudState.doubleIncomeShown
            anchors.top: stepBadges.bottom
            anchors.topMargin: 8 * root.u
            x: goldPanel.x
            // Narrower than its text beside the open menu of a small window: the text takes two lines.
            width: Math.min(doubleText.implicitWidth + 30 * root.u, root.goldColumnRoom)
            height: Math.max(52 * root.u, doubleText.height + 10 * root.u)
            onClicked: HudState.doubleIncomeBank()
            RichLabel {
                id: doubleText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 30 * root.u)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                rich: HudState.doubleIncome
                px: 22 * root.u
                color: "white"
                font.bold: true
            }
        }

        // The running firefly events and boosts, each with its time left.
        Column {
            id: eventTimers
            objectName: "eventTimers"
            visible: HudState.eventTimerLines.length > 0
            anchors.top: doubleIncome.visible ? doubleIncome.bottom : stepBadges.bottom
            anchors.topMargin: 8 * root.u
            x: goldPanel.x
            spacing: 4 * root.u
            Repeater {
                model: HudState.eventTimerLines
                Rectangle {
                    width: lineText.implicitWidth + 24 * root.u
                    height: lineText.implicitHeight + 8 * root.u
                    radius: height / 2
                    color: Qt.rgba(0.07, 0.09, 0.14, 0.72)
                    border.color: "#ffd166"
                    RichLabel {
                        id: lineText
                        anchors.centerIn: parent
                        rich: modelData
                        px: 22 * root.u
                        font.bold: true
                        color: "#ffe7a3"
                    }
                }
            }
        }

        // The counter of recent kills' gold, near the runner.
        Rectangle {
            id: killIncome
            visible: opacity > 0
            opacity: HudState.killIncomeShowing ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 300 } }
            x: (root.landscape ? 0.08 : 0.06) * safe.width
            y: (root.landscape ? 0.46 : 0.6) * safe.height - root.stageLift
            width: killText.implicitWidth + 24 * root.u
            height: killText.implicitHeight + 8 * root.u
            radius: height / 2
            color: Qt.rgba(0.07, 0.09, 0.14, 0.72)
            // What the sum is: the gold the last kills paid, counted on while they come in a row. It sits
            // on a tab of the counter's dark rather than in an outline, which would draw it five times
            // every frame.
            Rectangle {
                anchors.bottom: parent.top
                anchors.bottomMargin: 2 * root.u
                anchors.left: parent.left
                anchors.leftMargin: 10 * root.u
                width: killLabel.implicitWidth + 14 * root.u
                height: killLabel.implicitHeight + 2 * root.u
                radius: height / 2
                color: parent.color
                Text {
                    id: killLabel
                    objectName: "killIncomeLabel"
                    anchors.centerIn: parent
                    text: HudState.tr("HUD.KILLINCOMELABEL", HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(16 * root.u)
                    font.bold: true
                }
            }
            RichLabel {
                id: killText
                anchors.centerIn: parent
                rich: HudState.killIncome
                px: 32 * root.u
                font.bold: true
                color: "#ffd166"
            }
            property int pops: HudState.killIncomePops
            onPopsChanged: {
                popAnimation.restart()
                // From the counter's end, so its sum stays readable.
                coinFlight.launch(killIncome.mapToItem(coinFlight, killIncome.width, killIncome.height / 2),
                                  HudState.killGemstones)
            }
            SequentialAnimation {
                id: popAnimation
                NumberAnimation { target: killIncome; property: "scale"; to: HudState.settings.reducedMotion ? 1 : 1.2; duration: 70 }
                NumberAnimation { target: killIncome; property: "scale"; to: 1.0; duration: 140 }
            }
        }

        CoinFlight {
            id: coinFlight
            objectName: "coinFlight"
            anchors.fill: parent
            u: root.u
            target: goldPanel
            onLanded: goldPop.play()
        }

        // The katana: its face fills as it recharges. Space does the same on a keyboard.
        AbilityButton {
            id: katana
            objectName: "katanaButton"
            visible: HudState.playing && !HudState.paused
            u: root.u
            width: 124 * root.u
            height: width
            // Over the sheet it keeps to the right, clear of the runner.
            x: root.sheet ? safe.width - width - 28 * root.u : 28 * root.u
            y: root.sheet ? sideMenu.y - height - 16 * root.u : safe.height - height - 28 * root.u
            iconName: "katana.svg"
            readiness: HudState.slashReadiness
            onPressed: HudState.katanaSlash()
        }

        // The abilities research unlocks, beside the katana; Q (vortex), W (rope hook) and E (energy) do
        // the same on a keyboard.
        Row {
            id: abilities
            objectName: "abilityControls"
            visible: HudState.playing && !HudState.paused
            x: root.sheet ? katana.x - width - 18 * root.u : katana.x + katana.width + 18 * root.u
            anchors.verticalCenter: katana.verticalCenter
            spacing: 14 * root.u
            AbilityButton {
                objectName: "vortexButton"
                visible: HudState.vortexShown
                u: root.u
                width: 96 * root.u
                height: width
                iconName: "vortex.svg"
                readiness: HudState.vortexReadiness
                onPressed: HudState.shurikenVortex()
            }
            AbilityButton {
                objectName: "ropeHookButton"
                visible: HudState.ropeHookShown
                u: root.u
                width: 96 * root.u
                height: width
                iconName: "ropehook.svg"
                readiness: HudState.ropeHookReadiness
                onPressed: HudState.ropeHook()
            }
            EnergyControl {
                objectName: "energyControl"
                visible: HudState.energyShown
                u: root.u
                width: 190 * root.u
                height: 72 * root.u
            }
        }

        // Menu and pause buttons, beside the side menu when it is open.
        Row {
            id: corner
            objectName: "cornerButtons"
            // On a small window (or a large interface) the open menu, or in portrait the window itself, leaves
            // no room beside the gold: they go under the gold and everything that hangs from it.
            readonly property bool crowded: root.landscape ? HudState.menuOpen && sideMenu.x - width - 14 * root.u < goldPanel.x + goldPanel.width
                                                           : parent.width - width - 14 * root.u < goldPanel.x + goldPanel.width
            y: crowded ? root.goldColumnBottom + 8 * root.u : 14 * root.u
            // Never past the window's left edge, however wide a large interface makes the menu.
            x: Math.max(14 * root.u, (root.landscape && HudState.menuOpen ? sideMenu.x : parent.width) - width - 14 * root.u)
            spacing: 10 * root.u
            RoundButton {
                objectName: "pauseButton"
                // The end splash has settled its level: there is nothing to pause.
                visible: !HudState.challenge.splashShown
                u: root.u
                iconName: "pause.svg"
                onClicked: HudState.pause()
            }
            RoundButton {
                objectName: "menuButton"
                // A challenge level runs without the side menu; it opens again at the level's end.
                visible: !HudState.challenge.barShown && !HudState.challenge.splashShown
                u: root.u
                iconName: HudState.menuOpen ? "close.svg" : "menu.svg"
                onClicked: HudState.toggleMenu(!HudState.menuOpen)
                Shine { u: root.u; active: HudState.menuShine && !HudState.menuOpen }
            }
        }

        SideMenu {
            id: sideMenu
            objectName: "sideMenu"
            u: root.u
            visible: HudState.menuOpen
            // A small window still gets a menu wide enough for its texts; a large interface leaves the menu and
            // pause buttons beside it.
            width: root.landscape ? Math.min(safe.width - 20 * root.u, Math.max(500 * root.u, 240),
                                             Math.max(240, safe.width - corner.width - 42 * root.u))
                                  : safe.width - 16 * root.u
            height: root.landscape ? safe.height - 20 * root.u
                                   : Math.min(safe.height - sheetHandle.height - 8 * root.u, safe.height * root.sheetShare)
            x: root.landscape ? safe.width - width - 10 * root.u : 8 * root.u
            y: root.landscape ? 10 * root.u : safe.height - height - 8 * root.u
        }

        SheetHandle {
            id: sheetHandle
            objectName: "sheetHandle"
            visible: root.sheet
            u: root.u
            anchors.horizontalCenter: sideMenu.horizontalCenter
            anchors.bottom: sideMenu.top
            anchors.bottomMargin: -10 * root.u
            // Dragged, the sheet's top follows the finger; let go, it settles at its resting height or
            // at the top, whichever is nearer.
            onDragged: dy => root.sheetShare = Math.max(root.sheetRestingShare,
                                                        Math.min(1, root.sheetShare - dy / safe.height))
            onReleased: root.sheetShare = root.sheetShare > (1 + root.sheetRestingShare) / 2 ? 1 : root.sheetRestingShare
        }
        // Running into an enemy cost speed: said beside the runner.
        SpeedLostCue {
            objectName: "speedLostCue"
            u: root.u
            x: (root.landscape ? 0.08 : 0.06) * safe.width
            y: (root.landscape ? 0.36 : 0.52) * safe.height - root.stageLift
        }

        // The first-run hints, each beside what it is about: the katana, then the menu button or the
        // open menu (over the sheet, under the gold, clear of the lifted run; research at its tab).
        FirstRunHint {
            id: firstRunHint
            objectName: "firstRunHint"
            u: root.u
            name: HudState.cues.hint
            readonly property bool atKatana: name === "katana"
            // The runner stands right above the katana: the hint goes beside the button, low and wide, so
            // that the player sees the ninja the hint is about (over the portrait sheet the katana keeps to
            // the right, and the hint stands above it).
            readonly property bool besideKatana: atKatana && !root.sheet
            readonly property bool atMenu: !atKatana && HudState.menuOpen
            pointing: besideKatana ? "left" : atKatana ? "down" : atMenu && root.landscape ? "right" : atMenu ? "down" : "up"
            minWidth: besideKatana ? 460 * root.u : 300 * root.u
            // Never wider than the window, and always inside it.
            maxWidth: safe.width - 16 * root.u
            x: Math.max(8 * root.u, Math.min(safe.width - width - 8 * root.u, place))
            readonly property real place: besideKatana ? katana.x + katana.width + 22 * root.u
             : atKatana ? katana.x
             : atMenu && root.landscape ? sideMenu.x - width - 14 * root.u
             : atMenu ? (safe.width - width) / 2
             : Math.max(0, corner.x + corner.width - width)
            y: besideKatana ? Math.min(safe.height - height - 8 * root.u, katana.y + (katana.height - height) / 2)
             : atKatana ? katana.y - height - 18 * root.u
             : atMenu && root.landscape && name === "research" ? sideMenu.y + sideMenu.tabBarMiddle - 33 * root.u
             : atMenu && root.landscape ? sideMenu.y + 60 * root.u
             : atMenu ? root.goldColumnBottom + 16 * root.u
             : corner.y + corner.height + 18 * root.u
        }
    }

    // A challenge level's bar, its end splash and its pause menu; the key popouts before a first play.
    ChallengeHud {
        anchors.fill: parent
        u: root.u
    }
    ChallengePopouts {
        anchors.fill: parent
        u: root.u
    }
    WelcomeBack {
        objectName: "welcomeBack"
        anchors.fill: parent
        u: root.u
    }

    // Toasts keep clear of the gold and its badges, the corner buttons and the open menu, and show over
    // the popouts: a save that failed must not hide behind the welcome back.
    Item {
        x: safe.x
        y: safe.y
        width: safe.width
        height: safe.height
        Toast {
            objectName: "toast"
            u: root.u
            readonly property real leftBeside: root.landscape ? root.goldColumnRight + 16 * root.u : 0
            readonly property real rightBeside: root.landscape && HudState.menuOpen ? sideMenu.x - 10 * root.u : safe.width
            // Beside the gold and the open menu of a small window there is no room for it: it takes the
            // window's width, under the gold, the badges and the corner buttons.
            readonly property bool roomBeside: rightBeside - leftBeside >= 200
            areaLeft: roomBeside ? leftBeside : 0
            areaRight: roomBeside ? rightBeside : safe.width
            topMargin: roomBeside && root.landscape ? corner.y + corner.height + 10 * root.u
                     : Math.max(root.goldColumnBottom, corner.y + corner.height) + 10 * root.u
        }
    }

    // The pause menu dims everything and waits.
    Rectangle {
        anchors.fill: parent
        visible: HudState.paused
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: Math.max(420 * root.u, pauseColumn.implicitWidth + 48 * root.u)
            height: pauseColumn.implicitHeight + 48 * root.u
            radius: 16 * root.u
            color: "#1b2131"
            border.color: "#4a5585"
            Column {
                id: pauseColumn
                anchors.centerIn: parent
                spacing: 16 * root.u
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: HudState.tr("MENU.PAUSE.TITLE", HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(34 * root.u)
                    font.bold: true
                }
                GameButton {
                    objectName: "continueButton"
                    width: Math.max(320 * root.u, 160)
                    height: Math.max(64 * root.u, HudState.textSize(24 * root.u) + 16 * root.u)
                    onClicked: HudState.resume()
                    Text {
                        anchors.centerIn: parent
                        text: HudState.tr("MENU.PAUSE.CONTINUE", HudState.language)
                        color: "white"
                        font.pixelSize: HudState.textSize(24 * root.u)
                        font.bold: true
                    }
                }
                GameButton {
                    objectName: "quitButton"
                    width: Math.max(320 * root.u, 160)
                    height: Math.max(64 * root.u, HudState.textSize(24 * root.u) + 16 * root.u)
                    baseColor: "#8c3b3b"
                    onClicked: HudState.quit()
                    Text {
                        anchors.centerIn: parent
                        text: HudState.tr("MENU.PAUSE.QUIT", HudState.language)
                        color: "white"
                        font.pixelSize: HudState.textSize(24 * root.u)
                    }
                }
            }
        }
    }

    // The key list (the help key) and the screen that changes the keys; closed, the keys are the HUD's again.
    KeyHelp {
        id: keyHelp
        objectName: "keyHelp"
        anchors.fill: parent
        u: root.u
        onClosed: root.forceActiveFocus()
        onChangeKeys: keyBindings.open()
    }
    KeyBindings {
        id: keyBindings
        objectName: "keyBindings"
        anchors.fill: parent
        u: root.u
        onClosed: root.forceActiveFocus()
    }
    Connections {
        target: HudState.settings
        function onKeyBindingsAsked() { keyBindings.open() }
    }
}
