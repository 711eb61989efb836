import QtQuick
import Vellomir

// The title over a group of settings.
Text {
    property real u: 1
    width: parent ? parent.width : 0
    topPadding: 10 * u
    color: "#8fa0e0"
    font.pixelSize: HudState.textSize(21 * u)
    font.bold: true
}
