import QtQuick
import QtQuick.Controls
import Vellomir

// The saves section of the settings: the player's save copied as a text and a pasted one imported after
// its preview, and the snapshots listed with a restore each. Import and restore ask first unless the
// player turned that confirmation off; either one starts the game again from the save it chose.
Flickable {
    id: panel
    property real u: 1
    readonly property var view: HudState.saves
    // The snapshot waiting for its confirmation (-1: none), and an import waiting for its own.
    property int restoring: -1
    property bool confirmingImport: false
    // A question left open is not answered later by a stray click: it goes with the section.
    onVisibleChanged: if (!visible) restoring = -1
    function t(key) { return HudState.tr(key, HudState.language) }

    contentHeight: column.implicitHeight + 20 * u
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    component PanelButton: GameButton {
        id: pressable
        property string label: ""
        height: 48 * panel.u
        width: Math.max(170 * panel.u, caption.implicitWidth + 28 * panel.u)
        baseColor: affordable ? "#4a5585" : Qt.rgba(0.5, 0.5, 0.5, 0.55)
        Text {
            id: caption
            anchors.centerIn: parent
            text: pressable.label
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(18 * panel.u)
            font.bold: true
        }
    }
    component Line: Text {
        width: parent ? parent.width : 0
        color: "#f4f1ea"
        font.pixelSize: HudState.textSize(17 * panel.u)
        wrapMode: Text.WordWrap
    }

    Column {
        id: column
        x: 8 * panel.u
        width: panel.width - 24 * panel.u
        spacing: 10 * panel.u

        SettingHeading { u: panel.u; text: panel.t("SAVES.TRANSFER") }
        Row {
            spacing: 10 * panel.u
            PanelButton {
                objectName: "saveExport"
                label: panel.t("SAVES.EXPORT")
                onClicked: panel.view.copyExport()
            }
            PanelButton {
                objectName: "saveImportPaste"
                label: panel.t("SAVES.PASTE")
                onClicked: { panel.confirmingImport = false; panel.view.paste() }
            }
        }
        Line {
            objectName: "saveImportPreview"
            visible: panel.view.preview !== ""
            text: panel.view.preview
            color: panel.view.importable ? "#f4f1ea" : "#ff7a6b"
        }
        Line {
            visible: panel.confirmingImport
            text: panel.t("SAVES.CONFIRMIMPORT")
        }
        Row {
            visible: panel.view.importable
            spacing: 10 * panel.u
            PanelButton {
                objectName: "saveImportConfirm"
                label: panel.t(panel.confirmingImport ? "SAVES.CONFIRM" : "SAVES.IMPORT")
                affordable: true
                baseColor: "#2f7a52"
                onClicked: {
                    if (!panel.confirmingImport && HudState.settings.confirms("import")) {
                        panel.confirmingImport = true
                        return
                    }
                    panel.confirmingImport = false
                    panel.view.importPasted()
                }
            }
            PanelButton {
                objectName: "saveImportCancel"
                label: panel.t("SAVES.CANCEL")
                onClicked: { panel.confirmingImport = false; panel.view.cancelImport() }
            }
        }
        Line {
            objectName: "saveStatus"
            visible: text !== ""
            text: panel.view.status
            color: panel.view.statusIsError ? "#ff7a6b" : "#9fe09a"
        }

        SettingHeading { u: panel.u; text: panel.t("SAVES.SNAPSHOTS") }
        Line {
            visible: panel.view.snapshots.length === 0
            text: panel.t("SAVES.NOSNAPSHOTS")
        }
        Repeater {
            model: panel.view.snapshots
            delegate: Item {
                id: row
                required property int index
                required property string modelData
                width: column.width
                height: Math.max(56 * panel.u, rowText.implicitHeight + 12 * panel.u,
                                 rowButtons.implicitHeight + 12 * panel.u)
                Rectangle {
                    anchors.fill: parent
                    radius: 8 * panel.u
                    color: panel.restoring === row.index ? "#3a3f5c" : "#262c40"
                    border.color: "#3b4562"
                }
                Line {
                    id: rowText
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * panel.u
                    anchors.right: rowButtons.left
                    anchors.rightMargin: 10 * panel.u
                    anchors.verticalCenter: parent.verticalCenter
                    width: undefined
                    text: panel.restoring === row.index
                          ? panel.t("SAVES.CONFIRMRESTORE").replace("{0}", panel.view.snapshotTime(row.index))
                          : row.modelData
                }
                Column {
                    id: rowButtons
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * panel.u
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6 * panel.u
                    PanelButton {
                        objectName: "saveRestore" + row.index
                        label: panel.t(panel.restoring === row.index ? "SAVES.CONFIRM" : "SAVES.RESTORE")
                        baseColor: panel.restoring === row.index ? "#2f7a52" : "#4a5585"
                        onClicked: {
                            if (panel.restoring !== row.index && HudState.settings.confirms("restore")) {
                                panel.restoring = row.index
                                return
                            }
                            panel.restoring = -1
                            panel.view.restore(row.index)
                        }
                    }
                    // The player who thought better of it keeps the save they play.
                    PanelButton {
                        objectName: "saveRestoreCancel" + row.index
                        visible: panel.restoring === row.index
                        label: panel.t("SAVES.CANCEL")
                        onClicked: panel.restoring = -1
                    }
                }
            }
        }
    }
}
