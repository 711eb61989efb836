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

    StageItem {
        id: stage
        objectName: "stage"
        anchors.fill: parent
    }

    Hud {
        objectName: "hud"
        anchors.fill: parent
    }

    // Over the HUD: before the first choice nothing else may be pressed.
    FirstChoiceMenu {
        objectName: "firstChoiceMenu"
        anchors.fill: parent
        choice: firstChoice
    }
}
