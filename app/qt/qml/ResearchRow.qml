import QtQuick
import Vellomir

// One row of the research tab: a tier's heading, or one upgrade of an open tier.
Item {
    id: row
    property real u: 1
    required property int index
    required property bool isTier
    required property int tier
    required property int upgrade
    required property string title
    required property string description
    required property string progress
    required property string price
    required property real steps
    required property bool locked
    required property bool open
    required property bool done
    required property bool buyShown
    required property bool affordable
    onStepsChanged: if (!isTier) { stepPop.play(); stepFlash.play("#8fd3ff") }
    onDoneChanged: if (done) { (isTier ? tierFlash : stepFlash).play("#7ee081") }

    width: ListView.view ? ListView.view.width : 0
    height: isTier ? Math.max(62 * u, heading.implicitHeight + 22 * u, buyAll.height + 16 * u)
           : Math.max(104 * u, texts.implicitHeight + 20 * u, upgradeBuy.height + 12 * u)

    // A tier's heading: tap to show or hide its research.
    Rectangle {
        objectName: row.isTier ? "researchTier" + row.tier : ""
        visible: row.isTier
        anchors.fill: parent
        anchors.topMargin: 6 * row.u
        anchors.margins: 3 * row.u
        radius: 8 * row.u
        color: row.locked ? "#1c2030" : row.done ? "#243b2c" : "#34304f"
        border.color: row.locked ? "#2c3246" : "#5a5290"
        Behavior on color { ColorAnimation { duration: HudState.settings.reducedMotion ? 0 : 500 } }
        Flash { id: tierFlash; u: row.u; duration: 1000; strength: 1 }

        MouseArea {
            anchors.fill: parent
            enabled: !row.locked
            onClicked: HudState.research.toggleTier(row.tier)
        }
        Image {
            id: tierMark
            x: 12 * row.u
            anchors.verticalCenter: parent.verticalCenter
            width: 28 * row.u
            height: width
            sourceSize: Qt.size(width, height)
            source: HudState.icon(row.locked ? "lock.svg" : row.done ? "done.svg" : "sprite-5.svg")
        }
        Column {
            id: heading
            anchors.left: tierMark.right
            anchors.leftMargin: 10 * row.u
            anchors.right: buyAll.visible ? buyAll.left : parent.right
            anchors.rightMargin: 10 * row.u
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: row.title + (row.locked ? "" : "  " + (row.open ? "▾" : "▸"))
                color: row.locked ? "#8a90a6" : "#f4f1ea"
                width: parent.width
                elide: Text.ElideRight
                font.pixelSize: HudState.textSize(20 * row.u)
                font.bold: true
            }
            RichLabel {
                visible: row.description.length > 0
                rich: row.description
                px: 15 * row.u
                color: row.locked ? "#8a90a6" : "#ffb4a2"
                width: parent.width
                elide: Text.ElideRight
            }
        }
        GameButton {
            id: buyAll
            visible: row.buyShown
            objectName: "buyAllTier" + row.tier
            anchors.right: parent.right
            anchors.rightMargin: 8 * row.u
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(120 * row.u, buyAllText.implicitWidth + 14 * row.u)
            height: Math.max(42 * row.u, buyAllText.implicitHeight + 8 * row.u)
            affordable: row.affordable
            tellsAffordability: true
            onHeld: down => HudState.research.press(row.tier, -1, down)
            onSlid: HudState.research.slide(row.tier, -1)
            Text {
                id: buyAllText
                anchors.centerIn: parent
                text: HudState.tr("MENU.RESEARCH.BUYALL", HudState.language)
                color: "white"
                font.pixelSize: HudState.textSize(17 * row.u)
                font.bold: true
            }
        }
    }

    // One upgrade.
    Rectangle {
        visible: !row.isTier
        anchors.fill: parent
        anchors.margins: 3 * row.u
        anchors.leftMargin: 14 * row.u
        radius: 8 * row.u
        color: row.done ? "#23302a" : "#2a3147"
        border.color: "#3b4562"
        Flash { id: stepFlash; u: row.u; duration: 450; strength: 0.6 }

        Column {
            id: texts
            anchors.left: parent.left
            anchors.leftMargin: 12 * row.u
            anchors.right: row.buyShown ? upgradeBuy.left : doneMark.left
            anchors.rightMargin: 10 * row.u
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3 * row.u
            Text {
                text: row.title
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(19 * row.u)
                font.bold: true
                width: parent.width
                elide: Text.ElideRight
            }
            RichLabel {
                rich: row.description
                px: 15 * row.u
                color: "#d5dbeb"
                width: parent.width
                wrapMode: Text.WordWrap
            }
            Row {
                spacing: 8 * row.u
                Meter {
                    id: stepsMeter
                    Pop { id: stepPop; target: stepsMeter; peak: 1.2 }
                    glides: true
                    anchors.verticalCenter: parent.verticalCenter
                    width: 110 * row.u
                    height: 8 * row.u
                    fraction: row.steps
                    fill: row.done ? "#7ee081" : "#8fd3ff"
                }
                RichLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    rich: row.progress
                    px: 15 * row.u
                }
            }
        }
        GameButton {
            id: upgradeBuy
            visible: row.buyShown
            objectName: "buyResearch" + row.tier + "_" + row.upgrade
            anchors.right: parent.right
            anchors.rightMargin: 10 * row.u
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(140 * row.u, researchPrice.implicitWidth + 14 * row.u)
            height: Math.max(70 * row.u, researchPrice.implicitHeight + 10 * row.u)
            affordable: row.affordable
            tellsAffordability: true
            onHeld: down => HudState.research.press(row.tier, row.upgrade, down)
            onSlid: HudState.research.slide(row.tier, row.upgrade)
            // The game writes the coin at 70 % of the price: at the buildings' price size it still reads as a coin.
            RichLabel {
                id: researchPrice
                objectName: "researchPrice"
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                rich: row.price
                px: 17 * row.u
                color: "white"
            }
        }
        Column {
            id: doneMark
            visible: row.done
            anchors.right: parent.right
            anchors.rightMargin: 24 * row.u
            anchors.verticalCenter: parent.verticalCenter
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36 * row.u
                height: width
                sourceSize: Qt.size(width, height)
                source: HudState.icon("done.svg")
            }
            Text {
                text: HudState.tr("MENU.RESEARCH.DONE", HudState.language)
                color: "#7ee081"
                font.pixelSize: HudState.textSize(14 * row.u)
            }
        }
    }
}
