import QtQuick
import Vellomir

// One node of the skill tree (or an element): its state colour, its icon, a ring while selected, and a
// badge with the level a repeatable skill or an element has reached.
Rectangle {
    id: node
    property real u: 1
    property var skill: ({})
    signal picked()

    width: 72 * u
    height: width
    radius: 16 * u
    color: skill.colour
    border.color: skill.selected ? "#ffffff" : Qt.rgba(0, 0, 0, 0.45)
    border.width: skill.selected ? 3 * u : 1.5 * u

    Image {
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: width
        sourceSize: Qt.size(width, height)
        source: HudState.icon(node.skill.icon)
        opacity: node.skill.state === 0 ? 0.35 : 1
    }
    // With the colour-blind-safe palette a badge says what the colour says: a padlock while locked, the
    // elixir while it can be bought (faint while only ascending would pay for it).
    Image {
        objectName: "skillStateBadge"
        readonly property bool affordable: node.skill.state === 2 || node.skill.reachable === true
        visible: HudState.settings.colourBlindPalette && (node.skill.state === 0 || affordable)
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: -6 * node.u
        width: 26 * node.u
        height: width
        sourceSize: Qt.size(width, height)
        source: HudState.icon(node.skill.state === 0 ? "lock.svg" : "sprite-6.svg")
        opacity: node.skill.state === 2 ? 1 : 0.6
    }
    Image {
        visible: node.skill.state === 1
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -6 * node.u
        width: 26 * node.u
        height: width
        sourceSize: Qt.size(width, height)
        source: HudState.icon("done.svg")
    }
    Rectangle {
        visible: (node.skill.badge || "").length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -10 * node.u
        width: levelText.implicitWidth + 12 * node.u
        height: 22 * node.u
        radius: height / 2
        color: "#1b2131"
        border.color: "#b66dff"
        Text {
            id: levelText
            anchors.centerIn: parent
            text: node.skill.badge || ""
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(14 * node.u)
            font.bold: true
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: node.picked()
    }
}
