import QtQuick
import Vellomir

// The settings tab. Its sections are the pages inside `pages` that carry a `sectionKey` (the
// translation key of the section's button); the bar above offers them when there are more than one.
// A new section is one more page in `pages`, with `visible: page.shows(this)`.
Item {
    id: page
    property real u: 1
    property int section: 0
    readonly property var sectionPages: {
        const found = []
        for (let i = 0; i < pages.children.length; ++i) {
            if (pages.children[i].sectionKey !== undefined) found.push(pages.children[i])
        }
        return found
    }
    function shows(item) { return sectionPages.indexOf(item) === section }

    Row {
        id: sectionBar
        visible: page.sectionPages.length > 1
        height: visible ? 44 * page.u : 0
        width: parent.width
        spacing: 6 * page.u
        Repeater {
            model: page.sectionPages.length
            delegate: Rectangle {
                required property int index
                objectName: "settingsSection" + index
                readonly property bool lit: page.section === index
                width: (sectionBar.width - (page.sectionPages.length - 1) * sectionBar.spacing) / page.sectionPages.length
                height: sectionBar.height
                radius: 8 * page.u
                color: lit ? "#4a5585" : "#262c40"
                border.color: lit ? "#8fa0e0" : "#3b4562"
                Text {
                    anchors.centerIn: parent
                    text: HudState.tr(page.sectionPages[index].sectionKey, HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(18 * page.u)
                    font.bold: parent.lit
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: HudState.buttonSound(true)
                    onReleased: HudState.buttonSound(false)
                    onClicked: page.section = index
                }
            }
        }
    }

    Item {
        id: pages
        anchors.top: sectionBar.bottom
        anchors.topMargin: sectionBar.visible ? 8 * page.u : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        SettingsOptions {
            readonly property string sectionKey: "MENU.SETTINGS.SECTION.OPTIONS"
            objectName: "settingsOptions"
            anchors.fill: parent
            visible: page.shows(this)
            u: page.u
        }
        SaveTransferPanel {
            readonly property string sectionKey: "MENU.SETTINGS.SECTION.SAVES"
            objectName: "settingsSaves"
            anchors.fill: parent
            visible: page.shows(this)
            u: page.u
        }
        SettingsControls {
            readonly property string sectionKey: "MENU.SETTINGS.SECTION.CONTROLS"
            objectName: "settingsControls"
            anchors.fill: parent
            visible: page.shows(this)
            u: page.u
        }
    }
}
