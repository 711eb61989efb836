import QtQuick
import Vellomir

// The toast on screen: it slides down, stays, and slides back up; an error toast has a close control.
Item {
    id: toast
    property real u: 1
    property real areaLeft: 0
    property real areaRight: 0
    property real topMargin: 0
    readonly property real shownY: topMargin
    readonly property real hiddenY: -height - 10 * u
    readonly property real openness: HudState.toastPhase === "opening" ? HudState.toastProgress
                                   : HudState.toastPhase === "closing" ? 1 - HudState.toastProgress : 1

    visible: HudState.toastShown
    width: Math.min(620 * u, areaRight - areaLeft - 20 * u)
    height: Math.max(70 * u, toastText.implicitHeight + 30 * u)
    x: areaLeft + (areaRight - areaLeft - width) / 2
    // On calm screens it only fades in and out.
    y: HudState.settings.reducedMotion ? shownY : hiddenY + (shownY - hiddenY) * openness
    opacity: openness

    Rectangle {
        anchors.fill: parent
        radius: 14 * toast.u
        color: HudState.toastError ? "#22151a" : "#1f2940"
        border.color: HudState.toastError ? "#d0605e" : "#8fa0e0"
        border.width: 2
    }
    // An achievement toast opens its achievement when pressed.
    MouseArea {
        objectName: "toastOpenAchievement"
        anchors.fill: parent
        enabled: HudState.toastAchievementIcon !== ""
        onClicked: HudState.openToastAchievement()
    }
    // A new skin shows its pose, a new dye a swatch of its colour, an achievement its icon and rarity.
    Item {
        id: look
        readonly property bool shown: HudState.toastPicture !== "" || HudState.toastSwatch.a > 0 || HudState.toastAchievementIcon !== ""
        visible: shown
        width: shown ? 64 * toast.u : 0
        height: width
        anchors.left: parent.left
        anchors.leftMargin: shown ? 14 * toast.u : 0
        anchors.verticalCenter: parent.verticalCenter
        Image {
            objectName: "toastPicture"
            anchors.fill: parent
            visible: HudState.toastPicture !== ""
            source: HudState.toastPicture
            fillMode: Image.PreserveAspectFit
            sourceSize.height: height
        }
        Rectangle {
            objectName: "toastAchievement"
            anchors.fill: parent
            visible: HudState.toastAchievementIcon !== ""
            radius: width / 2
            color: "#1b2131"
            border.width: 4 * toast.u
            border.color: HudState.toastRarityColour !== "#00000000" ? HudState.toastRarityColour : "#8fa0e0"
            Image {
                anchors.centerIn: parent
                width: Math.round(parent.width * 0.62)
                height: width
                sourceSize: Qt.size(width, height)
                source: HudState.toastAchievementIcon !== "" ? HudState.icon(HudState.toastAchievementIcon) : ""
            }
        }
        Rectangle {
            objectName: "toastSwatch"
            anchors.fill: parent
            anchors.margins: 6 * toast.u
            visible: HudState.toastSwatch.a > 0
            radius: width / 2
            color: HudState.toastSwatch
            border.color: "white"
            border.width: 2
        }
    }
    RichLabel {
        id: toastText
        objectName: "toastText"
        anchors.left: look.right
        anchors.right: HudState.toastError ? close.left : parent.right
        anchors.margins: 16 * toast.u
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        rich: HudState.toastText
        px: 23 * toast.u
    }
    RoundButton {
        id: close
        objectName: "toastClose"
        visible: HudState.toastError
        u: toast.u * 0.7
        anchors.right: parent.right
        anchors.rightMargin: 10 * toast.u
        anchors.verticalCenter: parent.verticalCenter
        iconName: "close.svg"
        onClicked: HudState.closeToast()
    }
}
