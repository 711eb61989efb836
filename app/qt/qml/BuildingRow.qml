import QtQuick
import Vellomir

// One building of the buildings tab.
Item {
    id: row
    property real u: 1
    required property int index
    required property bool shown
    required property string name
    required property string icon
    required property string level
    required property string income
    required property string price
    required property string quantity
    required property bool affordable
    required property real milestone
    required property int levelUps
    required property int milestonesPassed
    onLevelUpsChanged: { levelPop.play(); rowFlash.play("#9be89d") }
    onMilestonesPassedChanged: { milestoneFlash.play("#ffd166"); milestoneBurst.play(); iconPop.play() }

    width: ListView.view ? ListView.view.width : 0
    height: shown ? Math.max(96 * u, texts.implicitHeight + 20 * u, buy.height + 16 * u) : 0
    visible: shown

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4 * row.u
        radius: 10 * row.u
        color: row.index % 2 === 0 ? "#2a3147" : "#262c40"
        border.color: "#3b4562"
        Flash { id: rowFlash; u: row.u; duration: 380; strength: 0.45 }
        Flash { id: milestoneFlash; u: row.u; duration: 900; strength: 1 }

        Rectangle {
            id: iconBack
            x: 10 * row.u
            anchors.verticalCenter: parent.verticalCenter
            width: 64 * row.u
            height: width
            radius: width / 2
            color: "#1a1f2e"
            Pop { id: iconPop; target: iconBack; peak: 1.35; duration: 420 }
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.7
                height: width
                sourceSize: Qt.size(width, height)
                source: HudState.icon(row.icon)
            }
        }

        Column {
            id: texts
            anchors.left: iconBack.right
            anchors.leftMargin: 12 * row.u
            anchors.right: buy.left
            anchors.rightMargin: 10 * row.u
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3 * row.u
            Text {
                text: row.name
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(22 * row.u)
                font.bold: true
                elide: Text.ElideRight
                width: parent.width
            }
            Row {
                spacing: 8 * row.u
                Text {
                    id: levelText
                    objectName: "buildingLevel" + row.index
                    Pop { id: levelPop; target: levelText; peak: 1.25 }
                    transformOrigin: Item.Left
                    text: row.level
                    color: "#c9d1e6"
                    font.pixelSize: HudState.textSize(16 * row.u)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Meter {
                    // The way to the next milestone, where the row has room for it.
                    visible: texts.width >= levelText.implicitWidth + 8 * row.u + width
                    anchors.verticalCenter: parent.verticalCenter
                    glides: true
                    width: 90 * row.u
                    height: 8 * row.u
                    fraction: row.milestone
                }
            }
            RichLabel {
                rich: row.income
                px: 17 * row.u
                color: "#9be89d"
            }
        }

        MilestoneBurst {
            id: milestoneBurst
            objectName: "milestoneBurst" + row.index
            u: row.u
            anchors.centerIn: iconBack
        }

        GameButton {
            id: buy
            objectName: "buyBuilding" + row.index
            anchors.right: parent.right
            anchors.rightMargin: 10 * row.u
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(150 * row.u, buyTexts.implicitWidth + 14 * row.u)
            height: Math.max(70 * row.u, buyTexts.implicitHeight + 10 * row.u)
            affordable: row.affordable
            tellsAffordability: true
            onHeld: down => HudState.buildings.press(row.index, down)
            onSlid: HudState.buildings.slide(row.index)
            Shine { u: row.u; active: row.index === 0 && HudState.firstBuyShine }
            // Shows a new player where to begin.
            Image {
                id: hand
                visible: row.index === 0 && HudState.pointingHand && HudState.firstBuyShine
                width: 56 * row.u
                height: width
                sourceSize: Qt.size(width, height)
                source: HudState.icon("hand.svg")
                x: -width * 0.9
                y: parent.height * 0.35
                rotation: -90
                SequentialAnimation on x {
                    running: hand.visible && !HudState.settings.reducedMotion // the hand's own: hidden, it must not keep the window drawing
                    loops: Animation.Infinite
                    NumberAnimation { to: -56 * row.u * 0.7; duration: 400; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: -56 * row.u * 0.9; duration: 400; easing.type: Easing.InOutQuad }
                }
            }
            Column {
                id: buyTexts
                anchors.centerIn: parent
                spacing: 2 * row.u
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: row.quantity
                    color: "white"
                    font.pixelSize: HudState.textSize(17 * row.u)
                    font.bold: true
                }
                RichLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: row.price
                    px: 17 * row.u
                    color: "white"
                }
            }
        }
    }
}
