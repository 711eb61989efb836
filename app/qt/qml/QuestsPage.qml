import QtQuick
import Vellomir

// The quests tab: the keys and the daily key's timer, the pack tiles with their stars (a locked tile
// says how many stars open it), the level window of a pack with its 25 level buttons, and the star
// upgrade window, opened from the stars.
Item {
    id: page
    property real u: 1
    readonly property var view: HudState.challenge
    readonly property bool starWindowOpen: page.view.starUpgrades.open

    // Keys and stars. On a narrow page the stars and their button drop under the keys.
    Rectangle {
        id: header
        readonly property real pad: 10 * page.u
        readonly property bool stacked: keyColumn.naturalWidth + starSide.width + 4 * header.pad > width
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: stacked ? keyColumn.height + starSide.height + 3 * header.pad
                        : Math.max(70 * page.u, keyColumn.height + 2 * header.pad, starSide.height + 2 * header.pad)
        radius: 10 * page.u
        color: "#1b2131"
        border.color: "#3b4562"
        Column {
            id: keyColumn
            objectName: "challengeKeyColumn"
            readonly property real naturalWidth: Math.max(keysLabel.implicitWidth, keyTimerLabel.implicitWidth)
            x: 14 * page.u
            y: header.stacked ? header.pad : (header.height - height) / 2
            width: Math.min(naturalWidth, header.width - 2 * x)
            spacing: 2 * page.u
            RichLabel {
                id: keysLabel
                objectName: "challengeKeys"
                width: Math.min(implicitWidth, keyColumn.width)
                wrapMode: Text.WordWrap
                rich: page.view.keys
                px: 26 * page.u
                font.bold: true
                color: "#ffd166"
            }
            RichLabel {
                id: keyTimerLabel
                objectName: "challengeKeyTimer"
                width: Math.min(implicitWidth, keyColumn.width)
                wrapMode: Text.WordWrap
                rich: page.view.keyTimer
                px: 15 * page.u
                color: "#a8b0c8"
            }
        }
        Row {
            id: starSide
            objectName: "challengeStarSide"
            x: header.width - width - header.pad
            y: header.stacked ? keyColumn.y + keyColumn.height + header.pad : (header.height - height) / 2
            spacing: 12 * page.u
            // The stars earned in the levels, out of all the packs hold (the star upgrades count the
            // stars still to spend, so each count says which it is).
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "challengeStarsCaption"
                    anchors.right: parent.right
                    text: HudState.tr("MENU.CHALLENGE.STARSEARNED", HudState.language)
                    color: "#a8b0c8"
                    font.pixelSize: HudState.textSize(14 * page.u)
                }
                Row {
                    anchors.right: parent.right
                    spacing: 6 * page.u
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30 * page.u
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: HudState.icon("sprite-12.svg")
                    }
                    Text {
                        objectName: "challengeStars"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.view.stars
                        color: "#f4f1ea"
                        font.pixelSize: HudState.textSize(24 * page.u)
                        font.bold: true
                    }
                }
            }
            // The star upgrades, where the stars are spent. The button grows with its label, which
            // the smallest text size can make larger than the page's scale alone would.
            GameButton {
                id: starButton
                objectName: "starUpgradesOpen"
                anchors.verticalCenter: parent.verticalCenter
                width: starButtonLabel.width + 24 * page.u
                height: Math.max(50 * page.u, starButtonLabel.height + 12 * page.u)
                baseColor: page.starWindowOpen ? "#6b5a1e" : "#b8860b"
                onClicked: page.view.starUpgrades.toggle(!page.starWindowOpen)
                Text {
                    id: starButtonLabel
                    objectName: "starUpgradesOpenLabel"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, Math.max(150 * page.u, font.pixelSize * 6))
                    text: HudState.tr("MENU.STAR.TITLE", HudState.language)
                    color: "#ffffff"
                    font.pixelSize: HudState.textSize(17 * page.u)
                    font.bold: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    StarUpgradeWindow {
        objectName: "starUpgradeWindow"
        visible: page.starWindowOpen
        anchors.top: header.bottom
        anchors.topMargin: 10 * page.u
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        u: page.u
    }

    // The pack tiles, two a row.
    GridView {
        id: tiles
        objectName: "packTiles"
        visible: !page.view.levelWindowOpen && !page.starWindowOpen
        anchors.top: header.bottom
        anchors.topMargin: 10 * page.u
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        cellWidth: width / 2
        // Tall enough for the picture, the title and two lines of the lock text at the smallest
        // text size.
        cellHeight: Math.max(190 * page.u,
                             124 * page.u + HudState.textSize(22 * page.u) * 1.5 + HudState.textSize(15 * page.u) * 3.2)
        boundsBehavior: Flickable.StopAtBounds
        model: page.view.packs
        delegate: Item {
            required property var modelData
            width: tiles.cellWidth
            height: tiles.cellHeight
            Rectangle {
                objectName: "packTile" + modelData.pack
                anchors.fill: parent
                anchors.margins: 6 * page.u
                radius: 12 * page.u
                color: area.pressed && modelData.unlocked ? "#333b58" : "#262c40"
                border.color: modelData.unlocked ? "#8fa0e0" : "#3b4562"
                Image {
                    id: picture
                    anchors.top: parent.top
                    anchors.topMargin: 8 * page.u
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 80 * page.u
                    width: height * 1.4
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(width * 2, height * 2)
                    source: modelData.picture
                    opacity: modelData.unlocked ? 1 : 0.35
                }
                Text {
                    id: title
                    anchors.top: picture.bottom
                    anchors.topMargin: 4 * page.u
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.title
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(22 * page.u)
                    font.bold: true
                }
                Row {
                    anchors.top: title.bottom
                    anchors.topMargin: 6 * page.u
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 8 * page.u
                    visible: modelData.unlocked
                    Meter {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120 * page.u
                        height: 10 * page.u
                        fraction: modelData.fraction
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.stars
                        color: "#ffd166"
                        font.pixelSize: HudState.textSize(16 * page.u)
                    }
                }
                Row {
                    id: lockLine
                    anchors.top: title.bottom
                    anchors.topMargin: 4 * page.u
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6 * page.u
                    visible: !modelData.unlocked
                    Image {
                        id: lockIcon
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22 * page.u
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: HudState.icon("lock.svg")
                    }
                    RichLabel {
                        objectName: "packLocked" + modelData.pack
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, tiles.cellWidth - 24 * page.u - lockIcon.width - lockLine.spacing)
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        rich: modelData.lockedText
                        px: 15 * page.u
                        color: "#a8b0c8"
                    }
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onPressed: HudState.buttonSound(true)
                    onReleased: HudState.buttonSound(false)
                    onClicked: page.view.openPack(modelData.pack)
                }
            }
        }
    }

    // The level window of the chosen pack.
    Item {
        id: levelWindow
        objectName: "levelWindow"
        visible: page.view.levelWindowOpen && !page.starWindowOpen
        anchors.top: header.bottom
        anchors.topMargin: 10 * page.u
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // The pack's close button, title, bar and stars; on a narrow page the bar and the stars go under
        // the title. As tall as what it holds, so nothing reaches into the level buttons.
        Item {
            id: packHeader
            objectName: "packHeader"
            width: parent.width
            readonly property real gap: 12 * page.u
            readonly property real smallestBar: 60 * page.u
            readonly property bool stacked: closePack.width + packTitle.implicitWidth + smallestBar + packStars.implicitWidth
                                            + 3 * gap > width
            readonly property real firstLine: Math.max(56 * page.u, closePack.height, packTitle.implicitHeight)
            height: stacked ? firstLine + gap / 2 + packStars.implicitHeight : firstLine
            RoundButton {
                id: closePack
                objectName: "levelWindowClose"
                y: (packHeader.firstLine - height) / 2
                u: page.u * 0.8
                iconName: "close.svg"
                onClicked: page.view.closePack()
            }
            Text {
                id: packTitle
                objectName: "packTitle"
                x: closePack.width + packHeader.gap
                y: (packHeader.firstLine - height) / 2
                width: Math.min(implicitWidth, packHeader.width - x)
                elide: Text.ElideRight
                text: page.view.packTitle
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(26 * page.u)
                font.bold: true
            }
            Meter {
                id: packBar
                objectName: "packBar"
                x: packHeader.stacked ? packTitle.x : packTitle.x + packTitle.width + packHeader.gap
                y: packStars.y + (packStars.height - height) / 2
                width: Math.max(0, Math.min(110 * page.u, packHeader.width - x - packHeader.gap - packStars.implicitWidth))
                height: 10 * page.u
                fraction: page.view.packFraction
            }
            Text {
                id: packStars
                objectName: "packStars"
                x: packBar.x + packBar.width + packHeader.gap
                y: packHeader.stacked ? packHeader.firstLine + packHeader.gap / 2 : (packHeader.firstLine - height) / 2
                text: page.view.packStars
                color: "#ffd166"
                font.pixelSize: HudState.textSize(18 * page.u)
            }
        }

        GridView {
            id: levelGrid
            objectName: "levelGrid"
            anchors.top: packHeader.bottom
            anchors.topMargin: 8 * page.u
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            cellWidth: width / 5
            cellHeight: Math.max(92 * page.u, cellWidth * 0.95)
            boundsBehavior: Flickable.StopAtBounds
            model: page.view.levels
            delegate: Item {
                required property var modelData
                width: levelGrid.cellWidth
                height: levelGrid.cellHeight
                Rectangle {
                    objectName: "levelButton" + modelData.level
                    anchors.fill: parent
                    anchors.margins: 5 * page.u
                    radius: 10 * page.u
                    color: modelData.locked ? Qt.rgba(0.5, 0.5, 0.5, 0.5)
                                            : levelArea.pressed ? "#3d4a78" : "#2f3a5e"
                    border.color: modelData.stars === 3 ? "#ffd166" : "#4a5585"
                    Text {
                        visible: !modelData.locked
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height * 0.14
                        text: modelData.level + 1
                        color: "#f4f1ea"
                        font.pixelSize: HudState.textSize(26 * page.u)
                        font.bold: true
                    }
                    Image {
                        visible: modelData.locked
                        anchors.centerIn: parent
                        width: parent.width * 0.38
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: HudState.icon("lock.svg")
                    }
                    Row {
                        visible: modelData.started && !modelData.locked
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: parent.height * 0.12
                        spacing: 2 * page.u
                        Repeater {
                            model: 3
                            Image {
                                required property int index
                                width: 18 * page.u
                                height: width
                                sourceSize: Qt.size(width, height)
                                source: HudState.icon(index < modelData.stars ? "sprite-12.svg" : "sprite-14.svg")
                            }
                        }
                    }
                    MouseArea {
                        id: levelArea
                        anchors.fill: parent
                        onPressed: HudState.buttonSound(true)
                        onReleased: HudState.buttonSound(false)
                        onClicked: page.view.openLevel(modelData.level)
                    }
                }
            }
        }
    }
}
