import QtQuick
import QtQuick.Controls as Controls
import Vellomir

// The achievements tab: the completion bar with the income bonus, the categories with their progress,
// one category's achievements, and the detail popout of one achievement.
Item {
    id: page
    property real u: 1
    readonly property var view: HudState.achievements
    readonly property var tierNames: ["", "I", "II", "III", "IV", "V"]

    // The completion bar. The laurel at its left is the hidden achievement's spot.
    Rectangle {
        id: bar
        width: parent.width
        height: 64 * page.u
        radius: 12 * page.u
        color: "#1b2131"
        border.color: "#3b4562"
        Image {
            id: laurel
            x: 10 * page.u
            anchors.verticalCenter: parent.verticalCenter
            width: 40 * page.u
            height: width
            sourceSize: Qt.size(width, height)
            source: HudState.icon("achievement-laurel.svg")
            MouseArea {
                objectName: "achievementSecret"
                anchors.fill: parent
                onClicked: page.view.secretButton()
            }
        }
        Meter {
            id: completion
            objectName: "achievementCompletion"
            anchors.left: laurel.right
            anchors.right: parent.right
            anchors.margins: 12 * page.u
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10 * page.u
            height: 12 * page.u
            fraction: page.view.completionShare
            fill: page.view.completionColour
        }
        RichLabel {
            objectName: "achievementCompletionText"
            anchors.left: completion.left
            anchors.bottom: completion.top
            anchors.bottomMargin: 4 * page.u
            rich: page.view.completionText
            px: 22 * page.u
            font.bold: true
        }
    }

    // The categories.
    GridView {
        id: categoryGrid
        objectName: "achievementCategories"
        visible: !page.view.pageOpen
        anchors.top: bar.bottom
        anchors.topMargin: 8 * page.u
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        readonly property int columns: Math.max(2, Math.floor(width / (230 * page.u)))
        cellWidth: width / columns
        // Tall enough for the name over the count and the bar, at the smallest text size too.
        cellHeight: Math.max(92 * page.u, 1.4 * (HudState.textSize(20 * page.u) + HudState.textSize(16 * page.u)) + 36 * page.u)
        model: page.view.categories
        delegate: Rectangle {
            required property var modelData
            objectName: "achievementCategory" + modelData.category
            width: categoryGrid.cellWidth - 8 * page.u
            height: categoryGrid.cellHeight - 8 * page.u
            radius: 12 * page.u
            color: area.pressed ? "#3b4562" : "#262c40"
            border.color: "#3b4562"
            Text {
                x: 12 * page.u
                y: 10 * page.u
                width: parent.width - 24 * page.u
                text: modelData.name
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(20 * page.u)
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: 12 * page.u
                anchors.bottom: categoryMeter.top
                anchors.bottomMargin: 4 * page.u
                text: modelData.progress
                color: "#c9cfe4"
                font.pixelSize: HudState.textSize(16 * page.u)
            }
            Meter {
                id: categoryMeter
                x: 12 * page.u
                width: parent.width - 24 * page.u
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12 * page.u
                height: 10 * page.u
                fraction: modelData.share
                fill: modelData.colour
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onPressed: HudState.buttonSound(true)
                onReleased: HudState.buttonSound(false)
                onClicked: page.view.openCategory(modelData.category)
            }
        }
        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }
    }

    // One category's achievements.
    Item {
        id: categoryPage
        visible: page.view.pageOpen
        anchors.top: bar.bottom
        anchors.topMargin: 8 * page.u
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        RoundButton {
            id: back
            objectName: "achievementBack"
            u: page.u * 0.7
            iconName: "close.svg"
            onClicked: page.view.closeCategory()
        }
        Text {
            anchors.left: back.right
            anchors.leftMargin: 12 * page.u
            anchors.verticalCenter: back.verticalCenter
            text: page.view.pageTitle
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(24 * page.u)
            font.bold: true
        }
        GridView {
            id: entryGrid
            objectName: "achievementEntries"
            anchors.top: back.bottom
            anchors.topMargin: 8 * page.u
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Each cell stays big enough to tap on the smallest windows.
            readonly property int columns: Math.max(4, Math.floor(width / Math.max(92 * page.u, 48)))
            cellWidth: width / columns
            cellHeight: cellWidth
            model: page.view.entries
            delegate: Rectangle {
                required property var modelData
                objectName: "achievement" + modelData.listID + "_" + modelData.id
                width: entryGrid.cellWidth - 8 * page.u
                height: width
                radius: 12 * page.u
                color: modelData.earned ? "#f4f1ea" : "#3a3f52"
                border.width: modelData.earned && modelData.rarityColour !== "#00000000" ? 4 * page.u : 1
                border.color: modelData.earned && modelData.rarityColour !== "#00000000" ? modelData.rarityColour
                                                                                       : "#3b4562"
                Rectangle {
                    anchors.fill: icon
                    anchors.margins: -4 * page.u
                    radius: width / 2
                    color: "#1b2131"
                    visible: modelData.earned
                }
                Image {
                    id: icon
                    anchors.centerIn: parent
                    width: parent.width * 0.62
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: HudState.icon(modelData.icon)
                    opacity: modelData.earned ? 1 : 0.55
                }
                Text {
                    visible: modelData.tier > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 4 * page.u
                    text: page.tierNames[modelData.tier]
                    color: "#8a5a00"
                    font.pixelSize: HudState.textSize(14 * page.u)
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: HudState.buttonSound(true)
                    onReleased: HudState.buttonSound(false)
                    onClicked: page.view.openAchievement(modelData.listID, modelData.id)
                }
            }
            Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }
        }
    }

    AchievementPopout {
        objectName: "achievementPopout"
        anchors.fill: parent
        visible: page.view.popoutOpen
        u: page.u
        tierName: page.tierNames[page.view.popoutTier]
    }
}
