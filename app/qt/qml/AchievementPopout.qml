import QtQuick
import Vellomir

// One achievement in detail: its picture (a padlock until earned), rarity and tier, title ("???" until
// earned), what it asks with the progress so far, and the day it was earned.
Rectangle {
    id: popout
    property real u: 1
    property string tierName: ""
    readonly property var view: HudState.achievements
    readonly property bool hasRarity: view.popoutRarityColour !== "" && view.popoutRarityColour !== "#00000000"

    color: Qt.rgba(0, 0, 0, 0.7)
    MouseArea { anchors.fill: parent; onClicked: popout.view.closePopout() }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 24 * popout.u, 460 * popout.u)
        height: column.implicitHeight + 40 * popout.u
        radius: 16 * popout.u
        color: "#1b2131"
        border.color: popout.hasRarity ? popout.view.popoutRarityColour : "#8fa0e0"
        border.width: 3 * popout.u
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 40 * popout.u
            spacing: 12 * popout.u
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120 * popout.u
                height: width
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: popout.view.popoutEarned ? "#f4f1ea" : "#3a3f52"
                    border.width: popout.hasRarity ? 6 * popout.u : 0
                    border.color: popout.hasRarity ? popout.view.popoutRarityColour : "transparent"
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width * 0.74
                    height: width
                    radius: width / 2
                    color: "#1b2131"
                    visible: popout.view.popoutEarned
                }
                Image {
                    objectName: "achievementPopoutIcon"
                    anchors.centerIn: parent
                    width: parent.width * 0.6
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: popout.view.popoutIcon !== "" ? HudState.icon(popout.view.popoutIcon) : ""
                    opacity: popout.view.popoutEarned ? 1 : 0.55
                }
                Rectangle {
                    visible: popout.tierName !== ""
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: Math.max(40 * popout.u, tierLabel.implicitWidth + 8 * popout.u)
                    height: Math.max(28 * popout.u, tierLabel.implicitHeight + 4 * popout.u)
                    radius: 8 * popout.u
                    color: "#ffd166"
                    Text {
                        id: tierLabel
                        anchors.centerIn: parent
                        text: popout.tierName
                        color: "#3a2600"
                        font.pixelSize: HudState.textSize(16 * popout.u)
                        font.bold: true
                    }
                }
            }
            Text {
                objectName: "achievementPopoutTitle"
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: popout.view.popoutTitle
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(28 * popout.u)
                font.bold: true
            }
            RichLabel {
                objectName: "achievementPopoutDescription"
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                rich: popout.view.popoutDescription
                px: 20 * popout.u
            }
            Text {
                objectName: "achievementPopoutDate"
                visible: popout.view.popoutDate !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                text: popout.view.popoutDate
                color: "#8a90a6"
                font.pixelSize: HudState.textSize(16 * popout.u)
            }
            RoundButton {
                objectName: "achievementPopoutClose"
                anchors.horizontalCenter: parent.horizontalCenter
                u: popout.u * 0.7
                iconName: "close.svg"
                onClicked: popout.view.closePopout()
            }
        }
    }
}
