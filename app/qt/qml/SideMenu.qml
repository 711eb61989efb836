import QtQuick
import Vellomir
import QtQuick.Controls

// The side menu: tab buttons, the buy-quantity selector, the buildings and research lists, the
// ascension tab, the achievements, the challenges, the settings, and the statistics page over them.
// Only tabs whose pages exist are offered; the others stay hidden until their systems join the game.
Rectangle {
    id: menu
    property real u: 1
    readonly property var pages: [0, 1, 2, 3, 4, 6]
    readonly property var tabKeys: ["MENU.TAB.BUILDINGS", "MENU.TAB.UPGRADES", "MENU.TAB.ASCENSION",
        "MENU.TAB.ACHIEVEMENTS", "MENU.TAB.QUESTS", "MENU.TAB.AMBERSTORE", "MENU.TAB.SETTINGS"]
    readonly property var tabIcons: ["sprite-13.svg", "sprite-5.svg", "sprite-6.svg", "achievement-laurel.svg", "sprite-11.svg", "",
        "settings.svg"]
    readonly property var quantityKeys: ["MENU.BUYQUANTITY.X1", "MENU.BUYQUANTITY.X10", "MENU.BUYQUANTITY.X25",
        "MENU.BUYQUANTITY.XNEXT", "MENU.BUYQUANTITY.XMAX"]

    color: Qt.rgba(0.09, 0.11, 0.17, 0.94)
    radius: 14 * u
    border.color: "#3b4562"

    // The tab bar's middle, for a hint that points at a tab from beside the menu.
    readonly property real tabBarMiddle: tabBar.y + tabBar.height / 2
    // Tabs share the bar's width between those shown.
    readonly property int shownTabs: Math.max(1, pages.filter(function(tab) {
        return HudState.tabsShown.length > tab && HudState.tabsShown[tab] }).length)
    readonly property real tabWidth: (width - 20 * u - shownTabs * tabBar.spacing - statisticsButton.width) / shownTabs
    // One look for the whole bar, whatever the window: every tab with its icon and name, else every tab
    // with its name alone, else every tab with its icon alone; the names all at one size, the size the
    // longest of them fits its tab at (never above the usual, never below the smallest readable).
    readonly property real tabNameSize: HudState.textSize(20 * u)
    readonly property real tabNameSmallest: HudState.textSize(10 * u)
    // An icon a finger and an eye can still find on the smallest windows.
    readonly property real tabIconSize: Math.max(30 * u, 18)
    readonly property real tabIconRoom: tabIconSize + 8 * u // the icon and the space after it
    readonly property real tabMargins: 16 * u
    readonly property real widestTabName: {
        let widest = 1
        for (let i = 0; i < tabRepeater.count; ++i) {
            const tab = tabRepeater.itemAt(i)
            if (tab !== null && tab.shown) widest = Math.max(widest, tab.nameWidth)
        }
        return widest
    }
    function nameSizeFor(room) {
        return Math.floor(Math.min(tabNameSize, tabNameSize * room / widestTabName))
    }
    readonly property bool tabIconsShown: !tabNamesShown || nameSizeFor(tabWidth - tabMargins - tabIconRoom) >= tabNameSmallest
    readonly property bool tabNamesShown: nameSizeFor(tabWidth - tabMargins) >= tabNameSmallest
    readonly property int tabNamePixels: Math.max(tabNameSmallest, nameSizeFor(tabWidth - tabMargins - (tabIconsShown ? tabIconRoom : 0)))

    Row {
        id: tabBar
        x: 10 * menu.u
        y: 10 * menu.u
        spacing: 8 * menu.u
        Repeater {
            id: tabRepeater
            model: menu.pages
            delegate: Rectangle {
                required property int modelData
                readonly property bool active: HudState.activeTab === modelData
                readonly property bool shown: HudState.tabsShown.length > modelData && HudState.tabsShown[modelData]
                // The name's width at the usual size, bold as the open tab's.
                readonly property real nameWidth: nameMetrics.advanceWidth
                visible: shown
                objectName: "tab" + modelData
                width: menu.tabWidth
                height: Math.max(54 * menu.u, tabLabel.implicitHeight + 10 * menu.u)
                radius: 10 * menu.u
                color: active ? "#4a5585" : "#262c40"
                border.color: active ? "#8fa0e0" : "#3b4562"
                TextMetrics {
                    id: nameMetrics
                    text: tabLabel.text
                    font.pixelSize: menu.tabNameSize
                    font.bold: true
                }
                Row {
                    anchors.centerIn: parent
                    spacing: 8 * menu.u
                    Image {
                        objectName: "tabIcon" + modelData
                        visible: menu.tabIconsShown
                        anchors.verticalCenter: parent.verticalCenter
                        width: menu.tabIconSize
                        height: width
                        sourceSize: Qt.size(width, height)
                        source: HudState.icon(menu.tabIcons[modelData])
                    }
                    Text {
                        id: tabLabel
                        objectName: "tabName" + modelData
                        visible: menu.tabNamesShown
                        anchors.verticalCenter: parent.verticalCenter
                        verticalAlignment: Text.AlignVCenter
                        text: HudState.tr(menu.tabKeys[modelData], HudState.language)
                        color: "#f4f1ea"
                        font.pixelSize: menu.tabNamePixels
                        font.bold: parent.parent.active
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: HudState.buttonSound(true)
                    onReleased: HudState.buttonSound(false)
                    onClicked: { HudState.statistics.closePage(); HudState.changeTab(modelData) }
                }
                Shine {
                    u: menu.u
                    active: !parent.active && HudState.tabsShine.length > modelData && HudState.tabsShine[modelData]
                }
            }
        }
        StatisticsButton {
            id: statisticsButton
            objectName: "statisticsOpen"
            u: menu.u
            visible: HudState.statistics.available
            width: visible ? 54 * menu.u : 0
            height: 54 * menu.u
            active: HudState.statistics.open
            onClicked: HudState.statistics.open ? HudState.statistics.closePage() : HudState.statistics.openPage()
        }
    }

    Row {
        id: quantities
        // The buildings' quantities, not the statistics' when that page covers the tab.
        visible: HudState.activeTab === 0 && HudState.buyQuantityShown && !HudState.statistics.open
        anchors.top: tabBar.bottom
        anchors.topMargin: 8 * menu.u
        x: 10 * menu.u
        spacing: 6 * menu.u
        height: visible ? Math.max(40 * menu.u, HudState.textSize(17 * menu.u) + 8 * menu.u) : 0
        Repeater {
            model: 5
            delegate: Rectangle {
                required property int index
                objectName: "buyQuantity" + index
                visible: HudState.buyQuantityButtons.length > index && HudState.buyQuantityButtons[index]
                width: (menu.width - 20 * menu.u - 24 * menu.u) / 5
                height: quantities.height
                radius: 8 * menu.u
                color: HudState.buyQuantity === index ? "#2f7a52" : "#262c40"
                opacity: HudState.buyQuantity === index ? 1.0 : 0.85
                border.color: "#3b4562"
                Text {
                    anchors.centerIn: parent
                    text: HudState.tr(menu.quantityKeys[index], HudState.language)
                    color: "white"
                    font.pixelSize: HudState.textSize(17 * menu.u)
                    font.bold: true
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: HudState.buttonSound(true)
                    onReleased: HudState.buttonSound(false)
                    onClicked: HudState.selectBuyQuantity(index)
                }
            }
        }
    }

    Item {
        id: pageArea
        anchors.top: quantities.visible ? quantities.bottom : tabBar.bottom
        anchors.topMargin: 8 * menu.u
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6 * menu.u
        clip: true

        ListView {
            id: buildingList
            objectName: "buildingList"
            anchors.fill: parent
            visible: HudState.activeTab === 0
            model: HudState.buildings
            boundsBehavior: Flickable.StopAtBounds
            property int seenScrollTop: 0
            onContentYChanged: HudState.buildingsScrolled(contentY)
            delegate: BuildingRow { u: menu.u }
            footer: Item {
                width: buildingList.width
                visible: HudState.discoveryHint.length > 0
                height: visible ? Math.max(56 * menu.u, hintText.implicitHeight + 8 * menu.u) : 0
                Text {
                    id: hintText
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    text: HudState.discoveryHint
                    color: "#8a90a6"
                    font.pixelSize: HudState.textSize(16 * menu.u)
                    font.italic: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        }

        ListView {
            id: researchList
            objectName: "researchList"
            anchors.fill: parent
            visible: HudState.activeTab === 1
            model: HudState.research
            boundsBehavior: Flickable.StopAtBounds
            property int seenScroll: 0
            delegate: ResearchRow { u: menu.u }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            // Brings a tier's heading to the top: a short way (a tier just finished) glides there, so
            // the player sees where the list went; a long one, or on calm screens, jumps.
            function showRow(index) {
                const from = contentY
                positionViewAtIndex(index, ListView.Beginning)
                const to = contentY
                if (HudState.settings.reducedMotion || !visible || Math.abs(to - from) > height) {
                    return
                }
                contentY = from
                glide.to = to
                glide.row = index
                glide.restart()
            }
            SequentialAnimation {
                id: glide
                property real to: 0
                property int row: 0
                NumberAnimation {
                    target: researchList; property: "contentY"; to: glide.to
                    duration: 260; easing.type: Easing.OutCubic
                }
                // Rows laid out on the way may have moved the heading a little.
                ScriptAction { script: researchList.positionViewAtIndex(glide.row, ListView.Beginning) }
            }
        }

        AscensionPage {
            objectName: "ascensionPage"
            anchors.fill: parent
            visible: HudState.activeTab === 2
            u: menu.u
        }

        AchievementsPage {
            objectName: "achievementsPage"
            anchors.fill: parent
            visible: HudState.activeTab === 3
            u: menu.u
        }

        QuestsPage {
            objectName: "questsPage"
            anchors.fill: parent
            visible: HudState.activeTab === 4
            u: menu.u
        }

        SettingsPage {
            objectName: "settingsPage"
            anchors.fill: parent
            visible: HudState.activeTab === 6
            u: menu.u
        }

        StatisticsPage {
            objectName: "statisticsPage"
            anchors.fill: parent
            visible: HudState.statistics.open
            u: menu.u
        }

        Connections {
            target: HudState
            function onMenuChanged() {
                if (HudState.buildingsScrollTop !== buildingList.seenScrollTop) {
                    buildingList.seenScrollTop = HudState.buildingsScrollTop
                    buildingList.positionViewAtBeginning()
                }
                if (HudState.researchScrollRequests !== researchList.seenScroll) {
                    researchList.seenScroll = HudState.researchScrollRequests
                    researchList.showRow(HudState.researchScrollRow)
                }
            }
        }
    }
}
