import QtQuick
import QtQuick.Controls
import Vellomir

// Changing the keys: press an action's key cap, then the new key. A key another action had goes to that
// action in exchange for the old one, and the line below says so; the window's own keys (F11 and
// Alt+Enter for full screen, Esc to keep the old key) are refused. Every change is stored at once.
Rectangle {
    id: screen
    property real u: 1
    // The action waiting for its new key ("" when none), and what the last press did.
    property string waiting: ""
    property string outcome: ""
    signal closed()
    function t(key) { return HudState.tr(key, HudState.language) }
    function actionName(action) { return t("MENU.KEYS.ACTION." + action.toUpperCase()) }
    function open() {
        waiting = ""
        outcome = ""
        visible = true
        HudState.settings.holdKeys(true)
        forceActiveFocus()
    }
    function close() {
        visible = false
        HudState.settings.holdKeys(false)
        closed()
    }
    function press(event) {
        event.accepted = true
        if (waiting === "") {
            if (event.key === Qt.Key_Escape) close()
            return
        }
        if (event.key === Qt.Key_Escape) {
            waiting = ""
            outcome = ""
            return
        }
        const key = HudState.settings.keyName(event.key, event.modifiers)
        if (key === "") return // a modifier alone: wait for the key it goes with
        const result = HudState.settings.bindHotkey(waiting, event.key, event.modifiers)
        if (result.reserved === "fullScreen") {
            outcome = t("MENU.KEYS.RESERVED").replace("{0}", key)
            return
        }
        outcome = result.swapped
            ? t("MENU.KEYS.SWAPPED").replace("{0}", key).replace("{1}", actionName(result.swapped))
                                    .replace("{2}", result.swappedKey || t("MENU.KEYS.NONE"))
            : t("MENU.KEYS.BOUND").replace("{0}", key).replace("{1}", actionName(waiting))
        waiting = ""
    }

    visible: false
    color: Qt.rgba(0, 0, 0, 0.65)
    Keys.onPressed: event => screen.press(event)
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 24 * screen.u, Math.max(560 * screen.u, 280))
        height: Math.min(parent.height - 24 * screen.u, list.contentHeight + 32 * screen.u)
        radius: 16 * screen.u
        color: "#1b2131"
        border.color: "#4a5585"
        Flickable {
            id: list
            anchors.fill: parent
            anchors.margins: 16 * screen.u
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            Column {
                id: column
                width: list.width
                spacing: 8 * screen.u
                Text {
                    text: screen.t("MENU.KEYS.CHANGE")
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(28 * screen.u)
                    font.bold: true
                }
                Text {
                    objectName: "keyBindingsPrompt"
                    width: column.width
                    text: screen.waiting !== "" ? screen.t("MENU.KEYS.PRESS").replace("{0}", screen.actionName(screen.waiting))
                                                : screen.t("MENU.KEYS.PICK")
                    color: screen.waiting !== "" ? "#ffd166" : "#c9d1e6"
                    font.pixelSize: HudState.textSize(17 * screen.u)
                    wrapMode: Text.WordWrap
                }
                Repeater {
                    model: HudState.settings.hotkeyActions.length
                    delegate: KeyRow {
                        required property int index
                        readonly property string action: HudState.settings.hotkeyActions[index]
                        objectName: "bindKey_" + action
                        u: screen.u
                        width: column.width
                        pressable: true
                        waiting: screen.waiting === action
                        label: screen.actionName(action)
                        keyText: HudState.settings.hotkeys[index] || screen.t("MENU.KEYS.NONE")
                        onPressed: { screen.waiting = action; screen.outcome = "" }
                    }
                }
                Text {
                    objectName: "keyBindingsOutcome"
                    visible: text !== ""
                    width: column.width
                    text: screen.outcome
                    color: "#9fe09a"
                    font.pixelSize: HudState.textSize(17 * screen.u)
                    wrapMode: Text.WordWrap
                }
                Flow {
                    width: column.width
                    spacing: 10 * screen.u
                    GameButton {
                        objectName: "keyBindingsReset"
                        width: Math.max(220 * screen.u, resetText.implicitWidth + 28 * screen.u)
                        height: Math.max(52 * screen.u, resetText.implicitHeight + 12 * screen.u)
                        baseColor: "#4a5585"
                        onClicked: {
                            HudState.settings.resetHotkeys()
                            screen.waiting = ""
                            screen.outcome = screen.t("MENU.KEYS.RESETDONE")
                        }
                        Text {
                            id: resetText
                            anchors.centerIn: parent
                            text: screen.t("MENU.KEYS.RESET")
                            color: "#f4f1ea"
                            font.pixelSize: HudState.textSize(19 * screen.u)
                        }
                    }
                    GameButton {
                        objectName: "keyBindingsDone"
                        width: Math.max(160 * screen.u, doneText.implicitWidth + 28 * screen.u)
                        height: Math.max(52 * screen.u, doneText.implicitHeight + 12 * screen.u)
                        onClicked: screen.close()
                        Text {
                            id: doneText
                            anchors.centerIn: parent
                            text: screen.t("MENU.KEYS.DONE")
                            color: "white"
                            font.pixelSize: HudState.textSize(19 * screen.u)
                            font.bold: true
                        }
                    }
                }
            }
        }
    }
}
