import QtQuick
import QtQuick.Controls
import Vellomir

// The player's own comfort: the interface's size, colours that do not rely on telling red from green,
// calmer screens, a lighter load on the battery, and which actions ask "are you sure?" first. Every switch shows what is stored and stores a change at once.
Flickable {
    id: controls
    property real u: 1
    readonly property var view: HudState.settings
    readonly property bool phone: Qt.platform.os === "android" || Qt.platform.os === "ios"
    readonly property string helpKey: view.hotkeys[view.hotkeyActions.indexOf("help")] || ""
    function t(key) { return HudState.tr(key, HudState.language) }

    contentHeight: column.implicitHeight + 20 * u
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Column {
        id: column
        x: 8 * controls.u
        width: controls.width - 24 * controls.u
        spacing: 10 * controls.u

        SettingHeading { u: controls.u; text: controls.t("MENU.SETTINGS.COMFORT") }
        SettingSlider {
            u: controls.u
            name: "uiScale"
            label: controls.t("MENU.SETTINGS.COMFORT.SCALE")
            from: 0.75
            to: 2
            value: controls.view.uiScale
            onMoved: value => controls.view.setUiScale(Math.round(value * 100))
        }
        SettingSwitch {
            u: controls.u
            name: "colourBlindPalette"
            label: controls.t("MENU.SETTINGS.COMFORT.PALETTE")
            checked: controls.view.colourBlindPalette
            onToggled: on => controls.view.setColourBlindPalette(on)
        }
        SettingSwitch {
            u: controls.u
            name: "reducedMotion"
            label: controls.t("MENU.SETTINGS.COMFORT.REDUCEDMOTION")
            checked: controls.view.reducedMotion
            onToggled: on => controls.view.setReducedMotion(on)
        }
        SettingSwitch {
            u: controls.u
            name: "lowPower"
            label: controls.t("MENU.SETTINGS.COMFORT.LOWPOWER")
            checked: controls.view.lowPower
            onToggled: on => controls.view.setLowPower(on)
        }

        // The keys exist on the desktop only.
        SettingHeading {
            visible: !controls.phone
            u: controls.u
            text: controls.t("MENU.KEYS.TITLE")
        }
        Flow {
            visible: !controls.phone
            width: column.width
            spacing: 10 * controls.u
            GameButton {
                objectName: "changeKeys"
                width: Math.max(200 * controls.u, changeKeysText.implicitWidth + 28 * controls.u)
                height: Math.max(48 * controls.u, changeKeysText.implicitHeight + 12 * controls.u)
                baseColor: "#4a5585"
                onClicked: controls.view.openKeyBindings()
                Text {
                    id: changeKeysText
                    anchors.centerIn: parent
                    text: controls.t("MENU.KEYS.CHANGE")
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(18 * controls.u)
                    font.bold: true
                }
            }
            Text {
                height: Math.max(48 * controls.u, implicitHeight)
                verticalAlignment: Text.AlignVCenter
                text: controls.t("MENU.KEYS.HELPKEY").replace("{0}", controls.helpKey)
                visible: controls.helpKey !== ""
                color: "#8a90a6"
                font.pixelSize: HudState.textSize(16 * controls.u)
            }
        }

        SettingHeading { u: controls.u; text: controls.t("MENU.SETTINGS.CONFIRM") }
        Repeater {
            // In the order of the stored confirmations.
            model: [{ action: "ascend", key: "MENU.SETTINGS.CONFIRM.ASCEND" },
                    { action: "restore", key: "MENU.SETTINGS.CONFIRM.RESTORE" },
                    { action: "import", key: "MENU.SETTINGS.CONFIRM.IMPORT" },
                    { action: "reset", key: "MENU.SETTINGS.CONFIRM.RESET" }]
            delegate: SettingSwitch {
                required property var modelData
                required property int index
                u: controls.u
                name: "confirm_" + modelData.action
                label: controls.t(modelData.key)
                checked: controls.view.confirmations.length > index && controls.view.confirmations[index]
                onToggled: on => controls.view.setConfirmation(modelData.action, on)
            }
        }

        SettingHeading { u: controls.u; text: controls.t("MENU.SETTINGS.BUGREPORT") }
        GameButton {
            objectName: "writeBugReport"
            width: Math.min(column.width, Math.max(240 * controls.u, bugReportText.implicitWidth + 28 * controls.u))
            height: Math.max(48 * controls.u, bugReportText.implicitHeight + 12 * controls.u)
            baseColor: "#4a5585"
            onClicked: controls.view.writeBugReport()
            Text {
                id: bugReportText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 20 * controls.u)
                text: controls.t("MENU.SETTINGS.BUGREPORT.WRITE")
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(18 * controls.u)
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Text {
            objectName: "bugReportStatus"
            visible: controls.view.bugReport !== ""
            width: column.width
            text: controls.t(controls.view.bugReportFailed ? "MENU.SETTINGS.BUGREPORT.FAILED"
                                                            : "MENU.SETTINGS.BUGREPORT.WRITTEN").replace("{0}", controls.view.bugReport)
            color: controls.view.bugReportFailed ? "#ff7a6b" : "#9fe09a"
            font.pixelSize: HudState.textSize(16 * controls.u)
            wrapMode: Text.Wrap
        }
    }
}
