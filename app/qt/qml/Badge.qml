import QtQuick
import Vellomir

// A small label with an icon on a dark pill. Where the whole label has no room (`maxWidth`), the short
// one shows instead: the icon says the rest.
Rectangle {
    id: pill
    property real u: 1
    property string iconName
    property string label
    property string shortLabel: ""
    property real maxWidth: Infinity
    readonly property real padding: 20 * u
    readonly property bool shortened: shortLabel !== "" &&
                                  icon.width + badgeRow.spacing + fullLabel.advanceWidth + padding > maxWidth
    width: badgeRow.implicitWidth + padding
    height: Math.max(36 * u, badgeRow.implicitHeight + 6 * u)
    radius: height / 2
    color: Qt.rgba(0.07, 0.09, 0.14, 0.78)
    border.color: "#3b4562"
    TextMetrics {
        id: fullLabel
        font: labelText.font
        text: pill.label
    }
    Row {
        id: badgeRow
        anchors.centerIn: parent
        spacing: 6 * u
        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            // Never smaller than the text beside it, which keeps a readable size.
            width: Math.round(Math.max(22 * u, labelText.font.pixelSize))
            height: width
            sourceSize: Qt.size(width, height)
            source: HudState.icon(iconName)
        }
        Text {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            text: pill.shortened ? pill.shortLabel : pill.label
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(18 * u)
            font.bold: true
        }
    }
}
