import QtQuick
import QtQuick.Controls
import Vellomir

// The keys of the HUD's actions as the player has bound them, over the dimmed game, with the window's own
// keys beneath. Any key or a click closes it; its button leads on to changing them.
Rectangle {
    id: help
    property real u: 1
    signal closed()
    signal changeKeys()
    function open() {
        visible = true
        HudState.settings.holdKeys(true)
        forceActiveFocus()
    }
    function close() {
        visible = false
        HudState.settings.holdKeys(false)
        closed()
    }

    visible: false
    color: Qt.rgba(0, 0, 0, 0.65)
    Keys.onPressed: event => { event.accepted = true; help.close() }
    MouseArea { anchors.fill: parent; onClicked: help.close() }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 24 * help.u, Math.max(520 * help.u, 280))
        height: Math.min(parent.height - 24 * help.u, list.contentHeight + 32 * help.u)
        radius: 16 * help.u
        color: "#1b2131"
        border.color: "#4a5585"
        MouseArea { anchors.fill: parent; onClicked: help.close() }
        Flickable {
            id: list
            anchors.fill: parent
            anchors.margins: 16 * help.u
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            Column {
                id: column
                width: list.width
                spacing: 8 * help.u
                Text {
                    text: HudState.tr("MENU.KEYS.TITLE", HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(28 * help.u)
                    font.bold: true
                }
                Repeater {
                    objectName: "keyHelpRows"
                    model: HudState.settings.hotkeyActions.length
                    delegate: KeyRow {
                        required property int index
                        objectName: "keyHelp_" + HudState.settings.hotkeyActions[index]
                        u: help.u
                        width: column.width
                        label: HudState.tr("MENU.KEYS.ACTION." + HudState.settings.hotkeyActions[index].toUpperCase(), HudState.language)
                        keyText: HudState.settings.hotkeys[index] || HudState.tr("MENU.KEYS.NONE", HudState.language)
                    }
                }
                KeyRow {
                    u: help.u
                    width: column.width
                    label: HudState.tr("MENU.KEYS.FULLSCREEN", HudState.language)
                    keyText: "F11"
                }
                KeyRow {
                    u: help.u
                    width: column.width
                    label: HudState.tr("MENU.KEYS.ESCAPE", HudState.language)
                    keyText: "Esc"
                }
                Text {
                    width: column.width
                    text: HudState.tr("MENU.KEYS.HELPCLOSE", HudState.language)
                    color: "#8a90a6"
                    font.pixelSize: HudState.textSize(16 * help.u)
                    wrapMode: Text.WordWrap
                }
                GameButton {
                    objectName: "keyHelpChange"
                    width: Math.max(220 * help.u, changeText.implicitWidth + 28 * help.u)
                    height: Math.max(52 * help.u, changeText.implicitHeight + 12 * help.u)
                    baseColor: "#4a5585"
                    onClicked: { help.close(); help.changeKeys() }
                    Text {
                        id: changeText
                        anchors.centerIn: parent
                        text: HudState.tr("MENU.KEYS.CHANGE", HudState.language)
                        color: "#f4f1ea"
                        font.pixelSize: HudState.textSize(19 * help.u)
                        font.bold: true
                    }
                }
            }
        }
    }
}
