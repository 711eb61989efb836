import QtQuick
import Vellomir

// A label showing the game's rich text (colours, sizes, line breaks and inline icons).
Text {
    property string rich: ""
    property real px: 16
    textFormat: Text.RichText
    font.pixelSize: HudState.textSize(px)
    color: "#f4f1ea"
    text: HudState.rich(rich, HudState.textSize(px))
}
