import QtQuick

// The title over a group of settings.
Text {
    property real u: 1
    width: parent ? parent.width : 0
    topPadding: 10 * u
    color: "#8fa0e0"
    font.pixelSize: hud.textSize(21 * u)
    font.bold: true
}
