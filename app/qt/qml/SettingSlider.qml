import QtQuick
import QtQuick.Controls
import Vellomir

// A setting on a scale: its label, a slider and the value as a percentage. The change is sent when the
// slider is let go (and on clicks along it), so that dragging stores one value, not many.
Item {
    id: setting
    property real u: 1
    property string label: ""
    property string name: ""
    property real value: 0
    property real from: 0
    property real to: 1
    property real stepSize: 0.05
    property real shownFactor: 100
    signal moved(real value)
    // The stored value can change from elsewhere (a mute): the slider follows it.
    onValueChanged: slider.value = value

    width: parent ? parent.width : 0
    height: 52 * u
    Text {
        id: labelText
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        // Wide enough for its label where the row allows, so that a large interface does not cut it.
        width: Math.max(parent.width * 0.32, Math.min(implicitWidth, parent.width * 0.5))
        text: setting.label
        color: "#f4f1ea"
        font.pixelSize: HudState.textSize(18 * setting.u)
        elide: Text.ElideRight
    }
    Slider {
        id: slider
        objectName: setting.name
        anchors.left: labelText.right
        anchors.right: valueText.left
        anchors.margins: 10 * setting.u
        anchors.verticalCenter: parent.verticalCenter
        from: setting.from
        to: setting.to
        stepSize: setting.stepSize
        snapMode: Slider.SnapAlways
        value: setting.value
        onPressedChanged: if (!pressed) setting.moved(value)
        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 8 * setting.u
            radius: height / 2
            color: "#3b4562"
            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: height / 2
                color: "#8fa0e0"
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 28 * setting.u
            height: width
            radius: width / 2
            color: slider.pressed ? "#d5dbeb" : "#f4f1ea"
        }
    }
    Text {
        id: valueText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 64 * setting.u
        horizontalAlignment: Text.AlignRight
        text: Math.round(slider.value * setting.shownFactor) + " %"
        color: "#c9d1e6"
        font.pixelSize: HudState.textSize(17 * setting.u)
    }
}
