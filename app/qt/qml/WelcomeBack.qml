import QtQuick
import Vellomir

// After an absence: how long the player was away and what the buildings earned meanwhile, big enough to
// notice, with the bank's second share to take now or later.
Rectangle {
    id: popout
    property real u: 1
    readonly property var view: HudState.welcomeBack
    readonly property bool calm: HudState.settings.reducedMotion

    visible: view.open
    color: Qt.rgba(0, 0, 0, 0.55)
    MouseArea { anchors.fill: parent } // the run waits behind it

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 24 * popout.u, Math.max(520 * popout.u, 260))
        height: column.implicitHeight + 44 * popout.u
        radius: 18 * popout.u
        color: "#1b2131"
        border.color: "#ffd166"
        border.width: 2
        // It springs open once; nothing moves while it is read.
        scale: 1
        NumberAnimation on scale {
            running: popout.visible && !popout.calm
            from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack
        }
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 40 * popout.u
            spacing: 12 * popout.u
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: HudState.tr("HUD.WELCOMEBACK.TITLE", HudState.language)
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(34 * popout.u)
                font.bold: true
            }
            RichLabel {
                objectName: "welcomeBackTime"
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                rich: HudState.tr("GENERAL.AWAYFOR", HudState.language) + " " + popout.view.timeAway
                px: 24 * popout.u
                color: "#c9d1e6"
            }
            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: HudState.tr("HUD.WELCOMEBACK.EARNED", HudState.language)
                color: "#c9d1e6"
                font.pixelSize: HudState.textSize(20 * popout.u)
            }
            RichLabel {
                objectName: "welcomeBackGold"
                anchors.horizontalCenter: parent.horizontalCenter
                rich: popout.view.goldEarned
                px: 54 * popout.u
                font.bold: true
                color: "#ffd166"
            }
            GameButton {
                id: bank
                objectName: "welcomeBackBank"
                visible: popout.view.bankShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(column.width, Math.max(bankText.implicitWidth + 40 * popout.u, 300 * popout.u))
                height: Math.max(64 * popout.u, bankText.implicitHeight + 14 * popout.u)
                baseColor: "#c98a12"
                onClicked: { HudState.doubleIncomeBank(); popout.view.close() }
                RichLabel {
                    id: bankText
                    anchors.centerIn: parent
                    rich: HudState.tr("HUD.WELCOMEBACK.BANK", HudState.language) + " " + popout.view.bank
                    px: 24 * popout.u
                    font.bold: true
                    color: "white"
                }
            }
            Text {
                visible: bank.visible
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: HudState.tr("HUD.WELCOMEBACK.BANKNOTE", HudState.language)
                color: "#8a90a6"
                font.pixelSize: HudState.textSize(16 * popout.u)
            }
            GameButton {
                objectName: "welcomeBackContinue"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(220 * popout.u, continueText.implicitWidth + 40 * popout.u)
                height: Math.max(56 * popout.u, continueText.implicitHeight + 14 * popout.u)
                baseColor: "#4a5585"
                onClicked: popout.view.close()
                Text {
                    id: continueText
                    anchors.centerIn: parent
                    text: HudState.tr("HUD.WELCOMEBACK.CONTINUE", HudState.language)
                    color: "white"
                    font.pixelSize: HudState.textSize(22 * popout.u)
                    font.bold: true
                }
            }
        }
    }
}
