import QtQuick
import QtQuick.Window

// Shown instead of the game when another copy already plays from the same save: this one writes
// nothing and closes when the player has read why.
Window {
    id: window
    width: 640
    height: 300
    minimumWidth: 320
    minimumHeight: 220
    visible: true
    title: "Vellomir"
    color: "#1f2940"

    // Why this copy does not start, and its close button's label, in the player's language.
    required property string message
    required property string closeText

    Text {
        objectName: "alreadyRunningText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: okButton.top
        anchors.margins: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: 22
        text: window.message
    }
    GameButton {
        id: okButton
        objectName: "alreadyRunningClose"
        width: 200
        height: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 28
        onClicked: window.close()

        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 24
            font.bold: true
            text: window.closeText
        }
    }
}
