import QtQuick
import QtQuick.Window
import Vellomir

Window {
    id: window
    width: 1280
    height: 720
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Vellomir"
    color: "black"

    // The first start's character choice, given by the front end.
    required property FirstChoiceModel firstChoice

    // The desktop window follows the player's window mode; a size chosen in the settings is taken at once
    // (at the next start the window comes back where and as large as it was).
    property bool windowSettingsRead: false
    property int windowModeApplied: 2
    property size windowSizeApplied: Qt.size(0, 0)
    function followWindowSettings() {
        const view = HudState.settings
        if (Qt.platform.os === "android" || Qt.platform.os === "ios") return
        const sizeChanged = view.windowSize.width !== windowSizeApplied.width
                          || view.windowSize.height !== windowSizeApplied.height
        windowSizeApplied = view.windowSize
        if (view.windowMode !== windowModeApplied) {
            windowModeApplied = view.windowMode
            if (view.windowMode === 2) window.showNormal()
            else window.showFullScreen()
        } else if (windowSettingsRead && sizeChanged && view.windowMode === 2 && view.windowSize.width > 0) {
            window.showNormal()
            window.width = view.windowSize.width
            window.height = view.windowSize.height
        }
        windowSettingsRead = true
    }
    Connections {
        target: HudState.settings
        function onChanged() { window.followWindowSettings() }
    }
    // F11 or Alt+Enter: full screen and back, through the same window mode as the settings tab.
    Shortcut {
        sequences: ["F11", "Alt+Return", "Alt+Enter"]
        context: Qt.ApplicationShortcut
        // A screen asking for a key hears F11 itself (and refuses it).
        enabled: !HudState.settings.keysHeld
        onActivated: HudState.settings.setWindowMode(HudState.settings.windowMode === 2 ? 0 : 2)
    }

    StageItem {
        id: stage
        objectName: "stage"
        anchors.fill: parent
        lift: hudLayer.stageLift
        Behavior on lift { enabled: !HudState.settings.reducedMotion; NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
    }

    Hud {
        id: hudLayer
        objectName: "hud"
        anchors.fill: parent
    }

    // Before the game opens: the terms, what's new, a holiday's announcement.
    StartScreens {
        objectName: "startScreens"
        anchors.fill: parent
        z: 2
    }

    // Over the HUD: before the first choice nothing else may be pressed.
    FirstChoiceMenu {
        objectName: "firstChoiceMenu"
        anchors.fill: parent
        choice: window.firstChoice
    }
}
