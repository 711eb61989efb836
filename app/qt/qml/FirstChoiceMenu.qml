import QtQuick
import Vellomir

// The first-start character choice: two ninjas side by side in the cloth being tried, the three cloths
// under them, and the control that starts the run. Sized from the window's shorter side, so it reads the
// same in landscape and portrait.
Rectangle {
    id: menu
    required property FirstChoiceModel choice
    readonly property real unit: Math.min(width, height) / 120

    visible: choice.shown
    color: "#B3120F1E"

    // Presses meant for the menu never reach the stage below it.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * menu.unit, 92 * menu.unit)
        height: column.height + 8 * menu.unit
        radius: 3 * menu.unit
        color: "#F01D1A2E"
        border.color: "#C9A24A"
        border.width: Math.max(2, 0.5 * menu.unit)

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 4 * menu.unit
            spacing: 3 * menu.unit

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: menu.choice.title
                color: "#FFF4E0"
                font.pixelSize: HudState.textSize(7 * menu.unit)
                font.bold: true
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4 * menu.unit
                Repeater {
                    model: menu.choice.skins
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "firstChoiceSkin" + index
                        width: 38 * menu.unit
                        height: 44 * menu.unit
                        radius: 2 * menu.unit
                        color: modelData.selected ? "#3A3450" : "#2B2640"
                        border.color: modelData.selected ? "#FFC24A" : "#5E5870"
                        border.width: modelData.selected ? Math.max(3, 0.8 * menu.unit) : Math.max(1, 0.3 * menu.unit)

                        Image {
                            anchors.top: parent.top
                            anchors.topMargin: 2 * menu.unit
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 4 * menu.unit
                            height: parent.height - 11 * menu.unit
                            fillMode: Image.PreserveAspectFit
                            sourceSize: Qt.size(width, height)
                            source: card.modelData.picture
                            asynchronous: false
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 2.5 * menu.unit
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: parent.width - 2 * menu.unit
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: card.modelData.name
                            color: card.modelData.selected ? "#FFE27A" : "#E8DDC8"
                            font.pixelSize: HudState.textSize(3.6 * menu.unit)
                            font.bold: card.modelData.selected
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: menu.choice.pressSkin(card.index)
                        }
                    }
                }
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: menu.choice.dyesTitle
                color: "#A49DB3"
                font.pixelSize: HudState.textSize(4 * menu.unit)
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5 * menu.unit
                Repeater {
                    model: menu.choice.dyes
                    delegate: Column {
                        id: swatch
                        required property var modelData
                        required property int index
                        objectName: "firstChoiceDye" + index
                        spacing: 1 * menu.unit
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 11 * menu.unit
                            height: width
                            radius: width / 2
                            color: swatch.modelData.colour
                            border.color: swatch.modelData.selected ? "#FFC24A" : "#5E5870"
                            border.width: swatch.modelData.selected ? Math.max(3, 0.9 * menu.unit) : Math.max(1, 0.3 * menu.unit)
                            MouseArea {
                                anchors.fill: parent
                                onClicked: menu.choice.pressDye(swatch.index)
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: swatch.modelData.name
                            color: swatch.modelData.selected ? "#FFE27A" : "#E8DDC8"
                            font.pixelSize: HudState.textSize(3.2 * menu.unit)
                        }
                    }
                }
            }

            Rectangle {
                id: confirm
                objectName: "firstChoiceConfirm"
                anchors.horizontalCenter: parent.horizontalCenter
                width: confirmText.implicitWidth + 12 * menu.unit
                height: 10 * menu.unit
                radius: height / 2
                color: menu.choice.selectionLocked ? "#5A6072" : (confirmArea.pressed ? "#B02C33" : "#E2403A")
                border.color: "#FFF4E0"
                border.width: Math.max(1, 0.3 * menu.unit)
                Text {
                    id: confirmText
                    anchors.centerIn: parent
                    text: (menu.choice.selectionLocked ? "\u2715  " : "\u2713  ") + menu.choice.confirmText
                    color: "#FFF4E0"
                    font.pixelSize: HudState.textSize(4.6 * menu.unit)
                    font.bold: true
                }
                MouseArea {
                    id: confirmArea
                    anchors.fill: parent
                    enabled: !menu.choice.selectionLocked
                    onClicked: menu.choice.confirm()
                }
            }
        }
    }
}
