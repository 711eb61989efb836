import QtQuick

// A thin rounded bar filled to `fraction` (0..1): a building's milestone, a research's steps.
Rectangle {
    id: meter
    property real fraction: 0
    property color fill: "#ffd166"
    radius: height / 2
    color: "#161a26"
    Rectangle {
        width: meter.width * meter.fraction
        height: meter.height
        radius: height / 2
        color: meter.fill
    }
}
