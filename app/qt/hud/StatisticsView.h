#pragma once

#include "hud/ChangedField.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace vellomir {

/// What the statistics page shows: its lines, the switch between the whole game and this ascension,
/// and the gold-per-second chart over the last hours, days or ascensions. The lines and the samples
/// come from the game; this only hands them to QML and places the chart's points.
class StatisticsView : public QObject {
    Q_OBJECT
    /// The game runs with its statistics (false on the start screens).
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool open READ open NOTIFY changed)
    /// "Label: <color=white>value", in the game's rich text.
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed)
    Q_PROPERTY(QString switchText READ switchText NOTIFY changed)
    /// 0: the last hours, 1: the last days, 2: the last ascensions.
    Q_PROPERTY(int chartRange READ chartRange NOTIFY changed)
    /// The chart's points from oldest to newest, each 0..1 of the chart's height (gold per second on a
    /// scale of powers of ten), and the amounts at its top and bottom in the player's notation.
    Q_PROPERTY(QVariantList chartPoints READ chartPoints NOTIFY changed)
    Q_PROPERTY(QString chartTop READ chartTop NOTIFY changed)
    Q_PROPERTY(QString chartBottom READ chartBottom NOTIFY changed)

public:
    explicit StatisticsView(QObject* parent = nullptr) : QObject(parent) {}

    /// Reads the game again; announces `changed` only when something differs.
    void Refresh();

    Q_INVOKABLE void openPage();
    Q_INVOKABLE void closePage();
    Q_INVOKABLE void switchView();
    Q_INVOKABLE void showRange(int range);

    bool available() const { return available_; }
    bool open() const { return open_; }
    const QStringList& lines() const { return lines_; }
    const QString& switchText() const { return switchText_; }
    int chartRange() const { return chartRange_; }
    const QVariantList& chartPoints() const { return chartPoints_; }
    const QString& chartTop() const { return chartTop_; }
    const QString& chartBottom() const { return chartBottom_; }

signals:
    void changed();

private:
    void SetOpen(bool open);

    bool available_ = false;
    bool open_ = false;
    QStringList lines_;
    QString switchText_;
    int chartRange_ = 0;
    QVariantList chartPoints_;
    QString chartTop_;
    QString chartBottom_;
};

} // namespace vellomir
