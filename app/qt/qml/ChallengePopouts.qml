import QtQuick
import QtQuick.Controls
import Vellomir

// The two popouts before a level's first play: the key warning (start, or not now; the player who has
// played before may silence it) and the note that no key is left, with the time to the next free one.
Item {
    id: popouts
    property real u: 1
    readonly property var view: HudState.challenge
    visible: view.keyWarningOpen || view.noKeyOpen

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent; onClicked: popouts.view.closePopouts() }
    }
    Rectangle {
        objectName: popouts.view.keyWarningOpen ? "keyWarningPopout" : "noKeyPopout"
        anchors.centerIn: parent
        width: 520 * popouts.u
        height: column.implicitHeight + 48 * popouts.u
        radius: 16 * popouts.u
        color: "#1b2131"
        border.color: "#ffd166"
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 48 * popouts.u
            spacing: 16 * popouts.u
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64 * popouts.u
                height: width
                sourceSize: Qt.size(width, height)
                source: HudState.icon("sprite-11.svg")
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: HudState.tr(popouts.view.keyWarningOpen ? "MENU.CHALLENGE.KEYWARNING.TITLE"
                                                         : "MENU.CHALLENGE.NOKEY.TITLE", HudState.language)
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(30 * popouts.u)
                font.bold: true
            }
            RichLabel {
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                rich: popouts.view.keyWarningOpen ? HudState.tr("MENU.CHALLENGE.KEYWARNING.BODY", HudState.language)
                                                  : popouts.view.noKeys
                px: 20 * popouts.u
            }
            CheckBox {
                objectName: "keyWarningOff"
                visible: popouts.view.keyWarningOpen && popouts.view.keyWarningToggleShown
                anchors.horizontalCenter: parent.horizontalCenter
                checked: popouts.view.keyWarningOff
                onToggled: popouts.view.setKeyWarningOff(checked)
                contentItem: Text {
                    leftPadding: parent.indicator.width + 8 * popouts.u
                    verticalAlignment: Text.AlignVCenter
                    text: HudState.tr("MENU.CHALLENGE.KEYWARNING.DONTWARN", HudState.language)
                    color: "#a8b0c8"
                    font.pixelSize: HudState.textSize(18 * popouts.u)
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20 * popouts.u
                GameButton {
                    objectName: "keyWarningStart"
                    visible: popouts.view.keyWarningOpen
                    width: 200 * popouts.u
                    height: 60 * popouts.u
                    onClicked: popouts.view.confirmKeyWarning()
                    Text {
                        anchors.centerIn: parent
                        text: HudState.tr("MENU.CHALLENGE.START", HudState.language)
                        color: "white"
                        font.pixelSize: HudState.textSize(22 * popouts.u)
                        font.bold: true
                    }
                }
                GameButton {
                    objectName: "popoutClose"
                    width: 200 * popouts.u
                    height: 60 * popouts.u
                    baseColor: "#4a5585"
                    onClicked: popouts.view.closePopouts()
                    Text {
                        anchors.centerIn: parent
                        text: HudState.tr(popouts.view.keyWarningOpen ? "MENU.CHALLENGE.NOTNOW" : "MENU.CHALLENGE.OK",
                                     HudState.language)
                        color: "white"
                        font.pixelSize: HudState.textSize(22 * popouts.u)
                    }
                }
            }
        }
    }
}
