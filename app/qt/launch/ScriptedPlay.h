#pragma once

#include "launch/KatanaHand.h"

#include <QObject>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace vellomir {

class GameHost;

/// Plays the game as a player would and photographs it: on a first start it photographs and accepts the
/// terms, photographs the character choice, clicks the second ninja, the third cloth and the start control;
/// then it runs for a while with a hand on the katana (pressed whenever an enemy is in reach), photographs
/// the stage in landscape, turns the window to portrait, photographs it again and closes the window (which
/// saves, like a player closing it would). Used by the window's smoke test and to make screenshots.
class ScriptedPlay : public QObject {
    Q_OBJECT

public:
    /// Game seconds played in portrait before its screenshot: enough for the stage to settle.
    static constexpr double kPortraitSeconds = 2.0;
    /// How long a start may take to show the character choice before play is taken to have begun.
    static constexpr double kChoiceWaitSeconds = 1.0;

    ScriptedPlay(GameHost& host, QQuickWindow& window, double landscapeSeconds, QString screenshotFolder);

    /// False when a screenshot could not be saved or a control to click was missing.
    bool succeeded() const { return succeeded_; }

private:
    enum class Phase { waitingForChoice, choosing, landscape, portrait, done };

    void FrameRun();
    void Click(const QString& objectName);
    /// Clicks once the window has drawn its latest state: the window draws only on change, and a click
    /// before the menu is laid out anew would land where its buttons were.
    enum class ClickTarget { mustBeShown, mayHaveGone };
    void ClickOnceDrawn(const char* objectName, ClickTarget target = ClickTarget::mustBeShown);
    QQuickItem* FindItem(const QString& objectName) const;
    void Photograph(const QString& fileName);
    void StartPlaying();

    GameHost& host_;
    QQuickWindow& window_;
    double landscapeSeconds_;
    QString screenshotFolder_;
    Phase phase_ = Phase::waitingForChoice;
    double phaseFrom_ = 0;
    bool succeeded_ = true;
    std::size_t nextClick_ = 0;
    bool clickWaiting_ = false;
    bool startScreenPhotographed_ = false;
    /// When the last start screen went away: the character choice may take a moment to show after it.
    double startScreensGoneAt_ = 0;
    KatanaHand hand_;
};

} // namespace vellomir
