import QtQuick
import Vellomir

// Gold per second over the last hours, days or ascensions: a line on a scale of powers of ten, with
// the amounts at its top and bottom.
Rectangle {
    id: chart
    property real u: 1
    property var points: []
    property string topText: ""
    property string bottomText: ""
    property string emptyText: ""
    color: "#141a2b"
    radius: 10 * u
    border.color: "#3b4562"

    Text {
        id: topLabel
        x: 8 * chart.u
        y: 6 * chart.u
        text: chart.topText
        color: "#8a90a6"
        font.pixelSize: HudState.textSize(14 * chart.u)
    }
    Text {
        id: bottomLabel
        x: 8 * chart.u
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * chart.u
        text: chart.bottomText
        color: "#8a90a6"
        font.pixelSize: HudState.textSize(14 * chart.u)
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 40 * chart.u
        visible: chart.points.length < 2
        text: chart.emptyText
        color: "#8a90a6"
        font.pixelSize: HudState.textSize(16 * chart.u)
        font.italic: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }

    Canvas {
        id: plot
        objectName: "incomeChartPlot"
        anchors.fill: parent
        anchors.leftMargin: Math.max(topLabel.width, bottomLabel.width) + 16 * chart.u
        anchors.rightMargin: 12 * chart.u
        anchors.topMargin: 12 * chart.u
        anchors.bottomMargin: 12 * chart.u
        visible: chart.points.length >= 2
        renderStrategy: Canvas.Cooperative
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const n = chart.points.length
            if (n < 2)
                return
            // Guide lines at the quarters.
            ctx.strokeStyle = "#2a3250"
            ctx.lineWidth = 1
            for (let q = 0; q <= 4; ++q) {
                const gy = height * q / 4
                ctx.beginPath()
                ctx.moveTo(0, gy)
                ctx.lineTo(width, gy)
                ctx.stroke()
            }
            const xAt = function(i) { return width * i / (n - 1) }
            const yAt = function(i) { return height * (1 - chart.points[i]) }
            ctx.beginPath()
            ctx.moveTo(0, height)
            for (let i = 0; i < n; ++i)
                ctx.lineTo(xAt(i), yAt(i))
            ctx.lineTo(width, height)
            ctx.closePath()
            ctx.fillStyle = Qt.rgba(0.99, 0.80, 0.25, 0.18)
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(xAt(0), yAt(0))
            for (let j = 1; j < n; ++j)
                ctx.lineTo(xAt(j), yAt(j))
            ctx.strokeStyle = "#ffcf40"
            ctx.lineWidth = Math.max(2, 3 * chart.u)
            ctx.lineJoin = "round"
            ctx.stroke()
        }
    }
    onPointsChanged: plot.requestPaint()
    onWidthChanged: plot.requestPaint()
    onHeightChanged: plot.requestPaint()
}
