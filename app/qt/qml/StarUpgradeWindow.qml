import QtQuick
import QtQuick.Controls as Controls
import Vellomir

// The star upgrade window of the quests tab: the stars to spend, the grid row by row (a closed row is
// shaded and says how many stars are still to spend), the selection panel with every step's bonus and
// the buy button, and the reset that gives every star back for amber, after its prompt.
Item {
    id: window
    property real u: 1
    readonly property var view: HudState.challenge.starUpgrades

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56 * window.u
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10 * window.u
            RoundButton {
                objectName: "starWindowClose"
                anchors.verticalCenter: parent.verticalCenter
                u: window.u * 0.8
                iconName: "close.svg"
                onClicked: window.view.toggle(false)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: HudState.tr("MENU.STAR.TITLE", HudState.language)
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(24 * window.u)
                font.bold: true
            }
            // The stars still to spend, out of every star earned.
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "starWindowStarsCaption"
                    text: HudState.tr("MENU.STAR.TOSPEND", HudState.language)
                    color: "#a8b0c8"
                    font.pixelSize: HudState.textSize(14 * window.u)
                }
                RichLabel {
                    objectName: "starWindowStars"
                    rich: window.view.stars
                    px: 20 * window.u
                    color: "#ffd166"
                }
            }
        }
        GameButton {
            objectName: "starReset"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: resetRow.implicitWidth + 24 * window.u
            height: 44 * window.u
            baseColor: "#3a2f4f"
            // Without its question (the player's choice) the reset happens at once; a reset that cannot be
            // paid still shows the prompt, which says why.
            onClicked: if (HudState.settings.confirms("reset") || !window.view.resetAvailable) prompt.visible = true
                       else window.view.reset()
            Row {
                id: resetRow
                anchors.centerIn: parent
                spacing: 6 * window.u
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: HudState.tr("MENU.STAR.RESET", HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(17 * window.u)
                }
                RichLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    rich: window.view.resetPrice
                    px: 17 * window.u
                }
            }
        }
    }

    Flickable {
        id: grid
        objectName: "starGrid"
        anchors.top: header.bottom
        anchors.topMargin: 6 * window.u
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: panel.top
        anchors.bottomMargin: 8 * window.u
        clip: true
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }

        Column {
            id: rows
            width: grid.width
            spacing: 8 * window.u
            Repeater {
                model: window.view.rows
                delegate: Item {
                    id: rowItem
                    required property var modelData
                    readonly property bool closed: modelData.lockedText.length > 0
                    width: rows.width
                    height: 96 * window.u
                    Row {
                        anchors.centerIn: parent
                        spacing: 14 * window.u
                        Repeater {
                            model: rowItem.modelData.buttons
                            delegate: Rectangle {
                                required property var modelData
                                objectName: "starButton" + modelData.row + "_" + modelData.id
                                width: 86 * window.u
                                height: 86 * window.u
                                radius: 14 * window.u
                                color: modelData.colour
                                border.width: modelData.selected ? 4 * window.u : (modelData.frame ? 3 * window.u : 1)
                                border.color: modelData.selected ? "#ffffff" : (modelData.frame ? "#fff3b0" : Qt.rgba(0, 0, 0, 0.4))
                                scale: buttonArea.pressed ? 0.95 : 1
                                Image {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.top: parent.top
                                    anchors.topMargin: 8 * window.u
                                    width: 46 * window.u
                                    height: width
                                    sourceSize: Qt.size(width, height)
                                    source: HudState.icon(modelData.icon)
                                    opacity: modelData.dimmed ? 0.35 : 1
                                }
                                Text {
                                    visible: !modelData.dimmed
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 5 * window.u
                                    text: modelData.progress
                                    color: "#ffffff"
                                    style: Text.Outline
                                    styleColor: Qt.rgba(0, 0, 0, 0.6)
                                    font.pixelSize: HudState.textSize(17 * window.u)
                                    font.bold: true
                                }
                                MouseArea {
                                    id: buttonArea
                                    anchors.fill: parent
                                    onPressed: HudState.buttonSound(true)
                                    onReleased: HudState.buttonSound(false)
                                    onClicked: window.view.select(modelData.row, modelData.id)
                                }
                            }
                        }
                    }
                    // A closed row: shaded, with the stars still to spend.
                    Rectangle {
                        objectName: "starRowLock" + rowItem.modelData.row
                        visible: rowItem.closed
                        anchors.fill: parent
                        radius: 12 * window.u
                        color: Qt.rgba(0.2, 0.2, 0.2, 0.8)
                        Row {
                            anchors.centerIn: parent
                            spacing: 8 * window.u
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 26 * window.u
                                height: width
                                sourceSize: Qt.size(width, height)
                                source: HudState.icon("lock.svg")
                            }
                            RichLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                rich: rowItem.modelData.lockedText
                                px: 17 * window.u
                                color: "#e0e4f0"
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "starPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(96 * window.u, panelColumn.implicitHeight + 16 * window.u)
        radius: 12 * window.u
        color: "#1e2436"
        border.color: "#3b4562"
        Text {
            visible: window.view.panelEmpty
            anchors.fill: parent
            anchors.margins: 12 * window.u
            text: HudState.tr("MENU.STAR.HINT", HudState.language)
            color: "#8a90a6"
            font.pixelSize: HudState.textSize(16 * window.u)
            font.italic: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Column {
            id: panelColumn
            visible: !window.view.panelEmpty
            anchors.left: parent.left
            anchors.right: buyButton.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 12 * window.u
            spacing: 4 * window.u
            Row {
                width: parent.width
                spacing: 8 * window.u
                Text {
                    objectName: "starPanelTitle"
                    text: window.view.panelTitle
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(20 * window.u)
                    font.bold: true
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, parent.width - progressLabel.width - parent.spacing)
                }
                Text {
                    id: progressLabel
                    objectName: "starPanelProgress"
                    anchors.verticalCenter: parent.verticalCenter
                    text: window.view.panelProgress
                    color: "#ffd166"
                    font.pixelSize: HudState.textSize(17 * window.u)
                }
            }
            RichLabel {
                objectName: "starPanelDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                rich: window.view.panelDescription
                px: 16 * window.u
            }
        }
        GameButton {
            id: buyButton
            objectName: "starBuy"
            visible: !window.view.panelEmpty && !window.view.panelBought
            anchors.right: parent.right
            anchors.rightMargin: 10 * window.u
            anchors.verticalCenter: parent.verticalCenter
            width: 120 * window.u
            height: 70 * window.u
            affordable: window.view.panelBuyEnabled
            onClicked: if (window.view.panelBuyEnabled) window.view.buy()
            Column {
                anchors.centerIn: parent
                RichLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: window.view.panelPrice
                    px: 18 * window.u
                    font.bold: true
                }
                RichLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: window.view.panelBuy
                    px: 16 * window.u
                }
            }
        }
        Image {
            visible: !window.view.panelEmpty && window.view.panelBought
            anchors.right: parent.right
            anchors.rightMargin: 24 * window.u
            anchors.verticalCenter: parent.verticalCenter
            width: 44 * window.u
            height: width
            sourceSize: Qt.size(width, height)
            source: HudState.icon("done.svg")
        }
    }

    // The reset's prompt: its question, and the reset only while it can be bought.
    Rectangle {
        id: prompt
        objectName: "starResetPrompt"
        anchors.fill: parent
        visible: false
        color: Qt.rgba(0, 0, 0, 0.7)
        MouseArea { anchors.fill: parent; onClicked: prompt.visible = false }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 24 * window.u, 440 * window.u)
            height: promptColumn.implicitHeight + 40 * window.u
            radius: 16 * window.u
            color: "#1b2131"
            border.color: "#ffb347"
            MouseArea { anchors.fill: parent }
            Column {
                id: promptColumn
                anchors.centerIn: parent
                width: parent.width - 40 * window.u
                spacing: 14 * window.u
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: HudState.tr("MENU.STAR.RESET.TITLE", HudState.language)
                    color: "#ffd166"
                    font.pixelSize: HudState.textSize(24 * window.u)
                    font.bold: true
                }
                RichLabel {
                    objectName: "starResetBody"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    rich: window.view.resetBody
                    px: 18 * window.u
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16 * window.u
                    GameButton {
                        objectName: "starResetKeep"
                        width: 150 * window.u
                        height: 54 * window.u
                        affordable: false
                        onClicked: prompt.visible = false
                        Text {
                            anchors.centerIn: parent
                            text: HudState.tr("MENU.STAR.KEEP", HudState.language)
                            color: "#f4f1ea"
                            font.pixelSize: HudState.textSize(19 * window.u)
                        }
                    }
                    GameButton {
                        objectName: "starResetConfirm"
                        width: 150 * window.u
                        height: 54 * window.u
                        baseColor: window.view.resetAvailable ? "#c77700" : Qt.rgba(0.5, 0.5, 0.5, 0.55)
                        onClicked: if (window.view.resetAvailable) { window.view.reset(); prompt.visible = false }
                        RichLabel {
                            anchors.centerIn: parent
                            rich: window.view.resetPrice
                            px: 20 * window.u
                            font.bold: true
                        }
                    }
                }
            }
        }
    }

    onVisibleChanged: if (!visible) prompt.visible = false
}
