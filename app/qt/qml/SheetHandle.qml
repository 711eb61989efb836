import QtQuick

// The grip on top of the portrait menu sheet: drag it up to see more of the menu, down to see more of
// the run. It reports how far the finger moved since the last report.
Rectangle {
    id: handle
    property real u: 1
    readonly property bool dragging: area.pressed
    signal dragged(real dy)
    signal released()

    width: 120 * u
    height: 34 * u
    radius: height / 2
    color: Qt.rgba(0.09, 0.11, 0.17, 0.94)
    border.color: "#3b4562"
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.28
        width: 44 * handle.u
        height: 5 * handle.u
        radius: height / 2
        color: area.pressed ? "#8fa0e0" : "#5a6690"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -10 * handle.u // easier to catch than it looks
        preventStealing: true
        property real lastY: 0
        onPressed: mouse => lastY = mapToItem(null, mouse.x, mouse.y).y
        onPositionChanged: mouse => {
            const y = mapToItem(null, mouse.x, mouse.y).y
            handle.dragged(y - lastY)
            lastY = y
        }
        onReleased: handle.released()
        onCanceled: handle.released()
    }
}
