import QtQuick
import Vellomir

// Coins, and the gemstones among them, that fly from a kill to the gold counter, each landing making the
// counter jump. They look as they do on the stage; the gemstones are larger and fly last. Nothing is
// drawn or animated between kills.
Item {
    id: flight
    property real u: 1
    property Item target      // where the coins land (the gold)
    signal landed()

    readonly property int coinsPerKill: 5
    readonly property string coinPicture: "image://look/pickup/coin/0"
    property int next: 0
    // Sends the kill's coins and `gemstones` (their pictures) from `from` (a point in this item) to the
    // target.
    function launch(from, gemstones) {
        if (HudState.settings.reducedMotion || target === null) {
            return
        }
        const to = target.mapToItem(flight, target.width * 0.2, target.height * 0.35)
        const pictures = []
        for (let coin = 0; coin < coinsPerKill; ++coin) {
            pictures.push(coinPicture)
        }
        for (const gem of gemstones) {
            pictures.push(gem)
        }
        for (let at = 0; at < pictures.length && at < fliers.count; ++at) {
            fliers.itemAt(next).fly(pictures[at], from, to, at * 45)
            next = (next + 1) % fliers.count
        }
    }

    Repeater {
        id: fliers
        model: 14
        delegate: Image {
            id: flier
            required property int index
            readonly property bool gemstone: source.toString() !== flight.coinPicture
            width: Math.round((gemstone ? 40 : 30) * flight.u)
            height: width
            sourceSize: Qt.size(width, height)
            visible: path.running
            property point start
            property point end
            property real progress: 0
            // A hop up and across, faster towards the end.
            x: start.x + (end.x - start.x) * progress - width / 2
            y: start.y + (end.y - start.y) * progress - height / 2 - Math.sin(progress * Math.PI) * 90 * flight.u
            scale: 1 - 0.35 * progress
            function fly(picture, from, to, delay) {
                source = picture
                start = Qt.point(from.x + (index % 3 - 1) * 14 * flight.u, from.y)
                end = to
                progress = 0
                wait.duration = delay
                path.restart()
            }
            SequentialAnimation {
                id: path
                PauseAnimation { id: wait; duration: 0 }
                NumberAnimation { target: flier; property: "progress"; from: 0; to: 1; duration: 420; easing.type: Easing.InCubic }
                ScriptAction { script: flight.landed() }
            }
        }
    }
}
