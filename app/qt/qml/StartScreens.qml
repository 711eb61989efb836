import QtQuick
import Vellomir

// A start screen (the terms on the first start, what's new after an update, a holiday's announcement)
// standing before the game opens: its title, its text and the button that moves on.
Rectangle {
    id: screens
    readonly property var view: HudState.startScreens
    readonly property real u: Math.min(width / (width >= height ? 1280 : 720), height / (width >= height ? 720 : 1280))
                              * HudState.settings.uiScale
    readonly property bool holiday: view.screen === "winterSolstice" || view.screen === "springFestival"
    visible: view.screen !== ""
    color: view.screen === "winterSolstice" ? "#0d1b2e" : view.screen === "springFestival" ? "#2a1626" : "#101522"

    // Falling snow or petals behind a holiday's announcement.
    Repeater {
        model: screens.holiday ? 24 : 0
        delegate: Rectangle {
            required property int index
            readonly property real drift: (index * 37) % 100 / 100
            x: screens.width * ((index * 53) % 100) / 100
            y: screens.height * ((index * 29) % 100) / 100
            width: (screens.view.screen === "winterSolstice" ? 10 : 14) * screens.u * (0.6 + drift)
            height: screens.view.screen === "winterSolstice" ? width : width * 0.6
            radius: width / 2
            rotation: 40 * drift
            color: screens.view.screen === "winterSolstice" ? "#e8f4ff" : "#ffb7c5"
            opacity: 0.35 + 0.4 * drift
        }
    }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * screens.u, 900 * screens.u)
        height: Math.min(parent.height - 40 * screens.u, column.implicitHeight + 60 * screens.u)
        radius: 18 * screens.u
        color: Qt.rgba(0.09, 0.11, 0.17, 0.96)
        border.color: screens.view.screen === "winterSolstice" ? "#8fd3ff"
                    : screens.view.screen === "springFestival" ? "#ffb7c5" : "#3b4562"
        border.width: 2
        Flickable {
            anchors.fill: parent
            anchors.margins: 30 * screens.u
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: parent.width
                spacing: 22 * screens.u
                Text {
                    objectName: "startScreenTitle"
                    width: parent.width
                    text: screens.view.title
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(38 * screens.u)
                    font.bold: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                RichLabel {
                    objectName: "startScreenText"
                    width: parent.width
                    rich: screens.view.text
                    px: 22 * screens.u
                    color: "#d5dbeb"
                    wrapMode: Text.WordWrap
                    lineHeight: 1.15
                }
                GameButton {
                    objectName: "startScreenAccept"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(280 * screens.u, acceptText.implicitWidth + 60 * screens.u)
                    height: Math.max(64 * screens.u, acceptText.implicitHeight + 16)
                    onClicked: screens.view.accept()
                    Text {
                        id: acceptText
                        objectName: "startScreenAcceptText"
                        anchors.centerIn: parent
                        text: screens.view.button
                        color: "white"
                        font.pixelSize: HudState.textSize(24 * screens.u)
                        font.bold: true
                    }
                }
            }
        }
    }
}
