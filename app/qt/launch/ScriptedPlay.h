#pragma once

#include <QObject>
#include <QString>

class QQuickWindow;

namespace vellomir {

class GameHost;

/// Plays the game for a while without anyone at the controls, photographs the stage in landscape, turns
/// the window to portrait, photographs it again and closes the window (which saves, like a player
/// closing it would). Used by the window's smoke test and to make screenshots.
class ScriptedPlay : public QObject {
    Q_OBJECT

public:
    /// Game seconds played in portrait before its screenshot: enough for the stage to settle.
    static constexpr double kPortraitSeconds = 2.0;

    ScriptedPlay(GameHost& host, QQuickWindow& window, double landscapeSeconds, QString screenshotFolder);

    /// False when a screenshot could not be saved.
    bool succeeded() const { return succeeded_; }

private:
    enum class Phase { landscape, portrait, done };

    void FrameRun();
    void Photograph(const QString& fileName);

    GameHost& host_;
    QQuickWindow& window_;
    double landscapeSeconds_;
    QString screenshotFolder_;
    Phase phase_ = Phase::landscape;
    double portraitFrom_ = 0;
    bool succeeded_ = true;
};

} // namespace vellomir
