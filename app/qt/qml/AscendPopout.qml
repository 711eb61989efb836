import QtQuick
import Vellomir

// The confirmation before ascending: what the player gives up, keeps and gains.
Rectangle {
    id: popout
    property real u: 1
    signal closed()

    color: Qt.rgba(0, 0, 0, 0.7)
    MouseArea { anchors.fill: parent; onClicked: popout.closed() }
    onVisibleChanged: if (visible) lines.contentY = 0

    // On a short window the lines scroll; the two buttons always stay in sight under them.
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 24 * popout.u, 460 * popout.u)
        height: Math.min(parent.height - 16 * popout.u,
                         column.implicitHeight + buttons.height + 52 * popout.u)
        radius: 16 * popout.u
        color: "#1b2131"
        border.color: "#b66dff"
        MouseArea { anchors.fill: parent }
        Flickable {
            id: lines
            objectName: "ascendPopoutLines"
            anchors.top: parent.top
            anchors.topMargin: 20 * popout.u
            anchors.bottom: buttons.top
            anchors.bottomMargin: 12 * popout.u
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 40 * popout.u
            contentHeight: column.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: column
                width: lines.width
                spacing: 12 * popout.u
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: HudState.tr("ASCENSION.POPOUT.TITLE", HudState.language)
                    color: "#d9b3ff"
                    font.pixelSize: HudState.textSize(30 * popout.u)
                    font.bold: true
                }
                Repeater {
                    model: HudState.ascension.popoutLines
                    delegate: RichLabel {
                        required property string modelData
                        width: column.width
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        rich: modelData
                        px: 19 * popout.u
                    }
                }
            }
        }
        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * popout.u
            spacing: 16 * popout.u
            GameButton {
                objectName: "ascendCancel"
                width: 170 * popout.u
                height: 56 * popout.u
                affordable: false
                onClicked: popout.closed()
                Text {
                    anchors.centerIn: parent
                    text: HudState.tr("ASCENSION.POPOUT.CANCEL", HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(20 * popout.u)
                }
            }
            GameButton {
                objectName: "ascendConfirm"
                width: 170 * popout.u
                height: 56 * popout.u
                baseColor: "#8a2be2"
                onClicked: { HudState.ascension.ascend(); popout.closed() }
                Text {
                    anchors.centerIn: parent
                    text: HudState.tr("ASCENSION.POPOUT.CONFIRM", HudState.language)
                    color: "#ffffff"
                    font.pixelSize: HudState.textSize(22 * popout.u)
                    font.bold: true
                }
            }
        }
    }
}
