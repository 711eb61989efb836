import QtQuick
import Vellomir

// A small label with an icon on a dark pill.
Rectangle {
    property real u: 1
    property string iconName
    property string label
    width: badgeRow.implicitWidth + 20 * u
    height: Math.max(36 * u, badgeRow.implicitHeight + 6 * u)
    radius: height / 2
    color: Qt.rgba(0.07, 0.09, 0.14, 0.78)
    border.color: "#3b4562"
    Row {
        id: badgeRow
        anchors.centerIn: parent
        spacing: 6 * u
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(22 * u)
            height: width
            sourceSize: Qt.size(width, height)
            source: HudState.icon(iconName)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: label
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(18 * u)
            font.bold: true
        }
    }
}
