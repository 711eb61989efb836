import QtQuick

// Coins that fly from a kill to the gold counter: a few at a time, each landing makes the counter jump.
// Nothing is drawn or animated between kills.
Item {
    id: flight
    property real u: 1
    property Item target      // where the coins land (the gold)
    signal landed()

    readonly property int coinsPerKill: 5
    property int next: 0
    // Sends the kill's coins from `from` (a point in this item) to the target.
    function launch(from) {
        if (hud.settings.reducedMotion || target === null) {
            return
        }
        const to = target.mapToItem(flight, target.width * 0.2, target.height * 0.35)
        for (let coin = 0; coin < coinsPerKill; ++coin) {
            coins.itemAt(next).fly(from, to, coin * 60)
            next = (next + 1) % coins.count
        }
    }

    Repeater {
        id: coins
        model: 10
        delegate: Image {
            id: coin
            required property int index
            width: 30 * flight.u
            height: width
            sourceSize: Qt.size(width, height)
            source: hud.icon("sprite-9.svg")
            visible: path.running
            property point start
            property point end
            property real progress: 0
            // A hop up and across, faster towards the end.
            x: start.x + (end.x - start.x) * progress - width / 2
            y: start.y + (end.y - start.y) * progress - height / 2 - Math.sin(progress * Math.PI) * 90 * flight.u
            scale: 1 - 0.35 * progress
            function fly(from, to, delay) {
                start = Qt.point(from.x + (index % 3 - 1) * 14 * flight.u, from.y)
                end = to
                progress = 0
                wait.duration = delay
                path.restart()
            }
            SequentialAnimation {
                id: path
                PauseAnimation { id: wait; duration: 0 }
                NumberAnimation { target: coin; property: "progress"; from: 0; to: 1; duration: 520; easing.type: Easing.InCubic }
                ScriptAction { script: flight.landed() }
            }
        }
    }
}
