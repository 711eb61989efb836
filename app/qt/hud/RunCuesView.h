#pragma once

#include <QObject>
#include <QString>

namespace vellomir {

/// The run's cues that teach and warn: the first-run hint on screen and each speed loss from running
/// into an enemy. Read from the game after every frame.
class RunCuesView : public QObject {
    Q_OBJECT
    /// The hint on screen ("katana", "firstFarm", "research"; empty when none).
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    /// Grows with every loss of speed steps the HUD has shown; the step before the last loss and the step it
    /// fell to.
    Q_PROPERTY(int speedLosses READ speedLosses NOTIFY changed)
    Q_PROPERTY(int speedLostFrom READ speedLostFrom NOTIFY changed)
    Q_PROPERTY(int speedLostTo READ speedLostTo NOTIFY changed)

public:
    explicit RunCuesView(QObject* parent = nullptr) : QObject(parent) {}

    void Refresh();

    /// The player wants no more hints.
    Q_INVOKABLE void skipHints();

    const QString& hint() const { return hint_; }
    int speedLosses() const { return speedLosses_; }
    int speedLostFrom() const { return speedLostFrom_; }
    int speedLostTo() const { return speedLostTo_; }

signals:
    void changed();

private:
    QString hint_;
    int speedLosses_ = 0;
    /// The runner's own count when last read.
    int runnerLosses_ = 0;
    int speedLostFrom_ = 0;
    int speedLostTo_ = 0;
};

} // namespace vellomir
