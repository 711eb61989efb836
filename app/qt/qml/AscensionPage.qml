import QtQuick
import QtQuick.Controls
import Vellomir

// The ascension tab: the elixir held and its income bonus, the skill tree (pan and scroll when it
// does not fit), the element menu, the selection panel with its buy button, and the ascend button
// with its confirmation.
Item {
    id: page
    property real u: 1
    readonly property var view: HudState.ascension
    readonly property real nodeMargin: 72

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Tall enough for both lines at the smallest text size too.
        height: Math.max(58 * page.u, headerLines.implicitHeight + 8 * page.u)
        Column {
            id: headerLines
            anchors.left: parent.left
            anchors.leftMargin: 8 * page.u
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * page.u
            RichLabel {
                objectName: "elixirNow"
                rich: page.view.elixirNow
                px: 22 * page.u
                font.bold: true
                color: "#d9b3ff"
            }
            RichLabel {
                objectName: "elixirBonusNow"
                visible: page.view.bonusNow.length > 0
                rich: page.view.bonusNow
                px: 16 * page.u
                color: "#9be89d"
            }
        }
        GameButton {
            objectName: "elementsButton"
            visible: page.view.elementsUnlocked
            anchors.right: parent.right
            anchors.rightMargin: 6 * page.u
            anchors.verticalCenter: parent.verticalCenter
            width: elementsLabel.implicitWidth + 60 * page.u
            height: 46 * page.u
            baseColor: page.view.elementsColour
            onClicked: page.view.toggleElementMenu()
            Row {
                anchors.centerIn: parent
                spacing: 6 * page.u
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28 * page.u
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: HudState.icon("element-aether.svg")
                }
                Text {
                    id: elementsLabel
                    anchors.verticalCenter: parent.verticalCenter
                    text: HudState.tr("ASCENSION.ELEMENTS", HudState.language)
                    color: "#ffffff"
                    font.pixelSize: HudState.textSize(18 * page.u)
                    font.bold: true
                }
            }
        }
    }

    Flickable {
        id: tree
        objectName: "skillTree"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: panel.top
        anchors.bottomMargin: 6 * page.u
        clip: true
        contentWidth: page.view.treeWidth * page.u
        contentHeight: page.view.treeHeight * page.u
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        // The tree's middle lane sits in the middle when it all fits in height.
        readonly property real offsetY: Math.max(0, (height - contentHeight) / 2)

        Repeater {
            model: page.view.arrows
            delegate: Rectangle {
                required property var modelData
                width: modelData.length * page.u
                height: 5 * page.u
                radius: height / 2
                x: (modelData.x + page.nodeMargin) * page.u - width / 2
                y: (modelData.y - page.view.treeTop) * page.u + tree.offsetY - height / 2
                rotation: modelData.angle
                // Lifted a little from the panel so that even the arrows of locked skills can be followed.
                color: Qt.lighter(modelData.colour, 1.35)
            }
        }
        Repeater {
            model: page.view.skills
            delegate: SkillNode {
                required property var modelData
                objectName: "skill" + modelData.id
                u: page.u
                skill: Object.assign({ badge: modelData.repeatable ? "∞ " + modelData.level : "" }, modelData)
                x: (modelData.x + page.nodeMargin) * page.u - width / 2
                y: (modelData.y - page.view.treeTop) * page.u + tree.offsetY - height / 2
                onPicked: page.view.selectSkill(modelData.id)
            }
        }
    }

    // The elements: shown over the tree while their menu is open.
    Rectangle {
        objectName: "elementMenu"
        visible: page.view.elementMenuOpen
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: elementRow.implicitHeight + 20 * page.u
        radius: 12 * page.u
        color: "#232a3d"
        border.color: "#b66dff"
        Row {
            id: elementRow
            anchors.centerIn: parent
            spacing: 14 * page.u
            Repeater {
                model: page.view.elements
                delegate: Column {
                    required property var modelData
                    spacing: 4 * page.u
                    SkillNode {
                        objectName: "element" + modelData.type
                        anchors.horizontalCenter: parent.horizontalCenter
                        u: page.u
                        skill: ({ colour: modelData.colour, icon: modelData.icon, selected: modelData.selected,
                                  state: modelData.level > 0 ? 1 : 2,
                                  badge: HudState.tr("GENERAL.LEVEL", HudState.language) + " " + modelData.level })
                        onPicked: page.view.selectElement(modelData.type)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: 10 * page.u
                        text: modelData.title
                        color: "#f4f1ea"
                        font.pixelSize: HudState.textSize(16 * page.u)
                    }
                }
            }
        }
    }

    Rectangle {
        id: panel
        objectName: "skillPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: ascendButton.top
        anchors.bottomMargin: 6 * page.u
        height: Math.max(96 * page.u, panelColumn.implicitHeight + 16 * page.u)
        radius: 12 * page.u
        color: "#1e2436"
        border.color: "#3b4562"
        Text {
            visible: page.view.panelEmpty
            anchors.fill: parent
            anchors.margins: 12 * page.u
            text: HudState.tr("ASCENSION.HINT", HudState.language)
            color: "#8a90a6"
            font.pixelSize: HudState.textSize(16 * page.u)
            font.italic: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Column {
            id: panelColumn
            visible: !page.view.panelEmpty
            anchors.left: parent.left
            anchors.right: buyButton.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 12 * page.u
            spacing: 4 * page.u
            Text {
                objectName: "panelTitle"
                width: parent.width
                text: page.view.panelTitle
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(20 * page.u)
                font.bold: true
                elide: Text.ElideRight
            }
            RichLabel {
                objectName: "panelDescription"
                width: parent.width
                wrapMode: Text.WordWrap
                rich: page.view.panelDescription
                px: 16 * page.u
            }
        }
        GameButton {
            id: buyButton
            objectName: "skillBuy"
            visible: !page.view.panelEmpty && !page.view.panelBought
            anchors.right: parent.right
            anchors.rightMargin: 10 * page.u
            anchors.verticalCenter: parent.verticalCenter
            width: 130 * page.u
            height: 70 * page.u
            affordable: page.view.panelBuyEnabled
            tellsAffordability: true
            onClicked: if (page.view.panelBuyEnabled) page.view.buy()
            Column {
                anchors.centerIn: parent
                RichLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: page.view.panelPrice
                    px: 18 * page.u
                    font.bold: true
                }
                RichLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    rich: page.view.panelBuy
                    px: 16 * page.u
                }
            }
        }
        Image {
            visible: !page.view.panelEmpty && page.view.panelBought
            anchors.right: parent.right
            anchors.rightMargin: 24 * page.u
            anchors.verticalCenter: parent.verticalCenter
            width: 44 * page.u
            height: width
            sourceSize: Qt.size(width, height)
            source: HudState.icon("done.svg")
        }
    }

    GameButton {
        id: ascendButton
        objectName: "ascendButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 62 * page.u
        baseColor: "#8a2be2"
        // The player may have switched the question off.
        onClicked: if (HudState.settings.confirms("ascend")) popout.visible = true; else HudState.ascension.ascend()
        RichLabel {
            anchors.centerIn: parent
            rich: page.view.ascendButton
            px: 21 * page.u
            font.bold: true
            color: "#ffffff"
        }
    }

    AscendPopout {
        id: popout
        objectName: "ascendPopout"
        anchors.fill: parent
        visible: false
        u: page.u
        onClosed: visible = false
    }

    // Opening the tab shows the first row that still has something to buy.
    onVisibleChanged: if (visible) tree.contentX = Math.max(0, Math.min(tree.contentWidth - tree.width,
        (page.view.nearestRowX + page.nodeMargin) * page.u - tree.width / 3))
}
