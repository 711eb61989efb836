import QtQuick
import Vellomir

// Opens the statistics page: a small bar chart drawn in the tab bar's colours.
Rectangle {
    id: button
    property real u: 1
    property bool active: false
    signal clicked()
    radius: 10 * u
    color: active ? "#4a5585" : "#262c40"
    border.color: active ? "#8fa0e0" : "#3b4562"
    Row {
        anchors.centerIn: parent
        spacing: 4 * button.u
        Repeater {
            model: [0.45, 0.75, 0.6, 1.0]
            delegate: Rectangle {
                required property real modelData
                anchors.bottom: parent.bottom
                width: 6 * button.u
                height: 26 * button.u * modelData
                radius: 2 * button.u
                color: "#ffcf40"
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: HudState.buttonSound(true)
        onReleased: HudState.buttonSound(false)
        onClicked: button.clicked()
    }
}
