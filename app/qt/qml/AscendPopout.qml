import QtQuick

// The confirmation before ascending: what the player gives up, keeps and gains.
Rectangle {
    id: popout
    property real u: 1
    signal closed()

    color: Qt.rgba(0, 0, 0, 0.7)
    MouseArea { anchors.fill: parent; onClicked: popout.closed() }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 24 * popout.u, 460 * popout.u)
        height: column.implicitHeight + 40 * popout.u
        radius: 16 * popout.u
        color: "#1b2131"
        border.color: "#b66dff"
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 40 * popout.u
            spacing: 12 * popout.u
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: hud.tr("ASCENSION.POPOUT.TITLE", hud.language)
                color: "#d9b3ff"
                font.pixelSize: hud.textSize(30 * popout.u)
                font.bold: true
            }
            Repeater {
                model: hud.ascension.popoutLines
                delegate: RichLabel {
                    required property string modelData
                    width: column.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    rich: modelData
                    px: 19 * popout.u
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16 * popout.u
                GameButton {
                    objectName: "ascendCancel"
                    width: 170 * popout.u
                    height: 56 * popout.u
                    affordable: false
                    onClicked: popout.closed()
                    Text {
                        anchors.centerIn: parent
                        text: hud.tr("ASCENSION.POPOUT.CANCEL", hud.language)
                        color: "#f4f1ea"
                        font.pixelSize: hud.textSize(20 * popout.u)
                    }
                }
                GameButton {
                    objectName: "ascendConfirm"
                    width: 170 * popout.u
                    height: 56 * popout.u
                    baseColor: "#8a2be2"
                    onClicked: { hud.ascension.ascend(); popout.closed() }
                    Text {
                        anchors.centerIn: parent
                        text: hud.tr("ASCENSION.POPOUT.CONFIRM", hud.language)
                        color: "#ffffff"
                        font.pixelSize: hud.textSize(22 * popout.u)
                        font.bold: true
                    }
                }
            }
        }
    }
}
