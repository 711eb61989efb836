import QtQuick
import QtQuick.Controls
import Vellomir

// The statistics: the gold-per-second chart over the last hours, days or ascensions, and every
// counter of the whole game or of this ascension.
Rectangle {
    id: page
    property real u: 1
    readonly property var stats: HudState.statistics
    readonly property var rangeKeys: ["STATISTIC.CHART.HOURS", "STATISTIC.CHART.DAYS", "STATISTIC.CHART.ASCENSIONS"]
    color: Qt.rgba(0.09, 0.11, 0.17, 1)

    Row {
        id: header
        x: 6 * page.u
        width: parent.width - 12 * page.u
        height: Math.max(44 * page.u, closeButton.height)
        spacing: 8 * page.u
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - closeButton.width - parent.spacing
            text: HudState.tr("STATISTIC.TITLE", HudState.language)
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(24 * page.u)
            font.bold: true
            elide: Text.ElideRight
        }
        GameButton {
            id: closeButton
            objectName: "statisticsClose"
            anchors.verticalCenter: parent.verticalCenter
            // The label keeps the smallest text size; the button grows around it.
            width: Math.max(110 * page.u, closeLabel.implicitWidth + 16 * page.u)
            height: Math.max(38 * page.u, closeLabel.implicitHeight + 8 * page.u)
            baseColor: "#3b4562"
            onClicked: page.stats.closePage()
            Text {
                id: closeLabel
                anchors.centerIn: parent
                text: HudState.tr("STATISTIC.CLOSE", HudState.language)
                color: "#f4f1ea"
                font.pixelSize: HudState.textSize(18 * page.u)
            }
        }
    }

    Text {
        id: chartTitle
        anchors.top: header.bottom
        anchors.topMargin: 4 * page.u
        x: 6 * page.u
        text: HudState.tr("STATISTIC.CHART.TITLE", HudState.language)
        color: "#ffcf40"
        font.pixelSize: HudState.textSize(18 * page.u)
        font.bold: true
    }
    Row {
        id: ranges
        anchors.top: chartTitle.bottom
        anchors.topMargin: 4 * page.u
        x: 6 * page.u
        spacing: 6 * page.u
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                objectName: "chartRange" + index
                width: (page.width - 12 * page.u - 12 * page.u) / 3
                height: Math.max(34 * page.u, rangeLabel.implicitHeight + 8 * page.u)
                radius: 8 * page.u
                color: page.stats.chartRange === index ? "#4a5585" : "#262c40"
                border.color: page.stats.chartRange === index ? "#8fa0e0" : "#3b4562"
                Text {
                    id: rangeLabel
                    anchors.centerIn: parent
                    text: HudState.tr(page.rangeKeys[index], HudState.language)
                    color: "#f4f1ea"
                    font.pixelSize: HudState.textSize(16 * page.u)
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: HudState.buttonSound(true)
                    onReleased: HudState.buttonSound(false)
                    onClicked: page.stats.showRange(index)
                }
            }
        }
    }
    IncomeChart {
        id: chart
        objectName: "incomeChart"
        anchors.top: ranges.bottom
        anchors.topMargin: 6 * page.u
        x: 6 * page.u
        width: parent.width - 12 * page.u
        // A third of the page, and never so small that the line cannot be read.
        height: Math.max(120 * page.u, page.height * 0.3)
        u: page.u
        points: page.stats.chartPoints
        topText: page.stats.chartTop
        bottomText: page.stats.chartBottom
        emptyText: HudState.tr("STATISTIC.CHART.EMPTY", HudState.language)
    }

    GameButton {
        id: switchButton
        objectName: "statisticsSwitch"
        anchors.top: chart.bottom
        anchors.topMargin: 8 * page.u
        x: 6 * page.u
        width: parent.width - 12 * page.u
        height: 38 * page.u
        baseColor: "#4a5585"
        onClicked: page.stats.switchView()
        Text {
            anchors.centerIn: parent
            text: page.stats.switchText
            color: "#f4f1ea"
            font.pixelSize: HudState.textSize(18 * page.u)
        }
    }

    ListView {
        id: lines
        objectName: "statisticsLines"
        anchors.top: switchButton.bottom
        anchors.topMargin: 6 * page.u
        anchors.bottom: parent.bottom
        x: 6 * page.u
        width: parent.width - 12 * page.u
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.stats.lines
        delegate: RichLabel {
            required property string modelData
            required property int index
            width: lines.width
            height: implicitHeight + 6 * page.u
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: "#aab2cc"
            rich: modelData
            px: 17 * page.u
        }
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    }
}
