#pragma once

#include "host/ApplicationLifecycle.h"
#include "host/FrameClock.h"
#include "host/HostedGame.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>

class QQuickWindow;

namespace vellomir {

class StageItem;

/// Runs the game in the window: game frames paced by a frame clock (never faster than the display
/// refreshes, 60 a second at most, or 30 in the low-power mode), the stage given the game's sprites
/// after each; the window draws only when something on it changed. While the window is minimised or
/// hidden no frame runs at all: the game saved when it was sent away and, seen again, pays the time away
/// by its own rules (away income after 90 s). Focus, minimising and closing reach the game as its
/// lifecycle calls.
class GameHost : public QObject {
    Q_OBJECT

public:
    /// A shown window where nothing was drawn for this long, with no input, rests...
    static constexpr int kStillBeforeRestingMs = 500;
    /// ...and runs the game this often until something is drawn again or the player acts.
    static constexpr int kRestingFrameIntervalMs = 100;

    explicit GameHost(HostedGame& game, QObject* parent = nullptr);

    /// Starts driving the game from this window and drawing into this stage.
    void Attach(QQuickWindow& window, StageItem& stage);
    /// Every frame then counts this many seconds, however long it really took: scripted play and
    /// benchmarks are the same on every machine. Empty measures real time.
    void SetFixedFrameTime(std::optional<float> seconds) { fixedFrameTime_ = seconds; }
    /// At most this many frames a second (the display's refresh still limits them).
    void SetMaxFramesPerSecond(int framesPerSecond);
    /// The player's low-power mode: at most 30 frames a second while it is on, whatever the cap above.
    void SetLowPower(bool on);
    /// While the window reads the keys itself (a screen that asks for a key), the game hears none.
    void SetKeysHeldByWindow(bool held) { keysHeldByWindow_ = held; }
    /// Nanoseconds between two frames while the window is shown.
    qint64 frameIntervalNs() const { return frameClock_.intervalNs(); }
    /// Shown, but nothing moved for a while: the game runs on the resting interval.
    bool resting() const;

    bool drawing() const { return !lifecycle_.paused(); }
    const ApplicationLifecycle& lifecycle() const { return lifecycle_; }
    long long framesRun() const { return framesRun_; }
    /// The game's name for a key of the keyboard, when it listens to that key.
    static std::optional<KeyCode> KeyCodeOf(int qtKey);
    /// Seconds of frames run so far, as the game counted them.
    double secondsRun() const { return secondsRun_; }
    /// CPU seconds spent running the game's frames and handing their sprites to the stage.
    double gameCpuSeconds() const { return gameCpuSeconds_; }

signals:
    /// After each game frame, drawn or not.
    void frameRun();
    /// After each game frame of a window that is seen: what only shows the game (the HUD, the menus)
    /// need not follow it while minimised or hidden.
    void shownFrameRun();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunFrame(bool draw);
    void OnFrameDue();
    void ScheduleFrame();
    void UpdateFrameInterval();
    void WindowVisibilityChanged();
    void ApplicationStateChanged(Qt::ApplicationState state);
    void BackgroundChanged();
    /// Something was drawn or the player acted: full rate again at once.
    void Woken();
    void StageResized();

    HostedGame& game_;
    ApplicationLifecycle lifecycle_;
    QPointer<QQuickWindow> window_;
    QPointer<StageItem> stage_;
    QElapsedTimer clock_;
    qint64 lastFrameAt_ = -1;
    qint64 lastActivityAt_ = 0;
    /// The frame timer waits the resting interval, not the frame clock's, or is stopped while hidden.
    bool slowTimer_ = false;
    FrameClock frameClock_;
    /// Moves the window's own animations (a pulsing highlight, a counter's pop) on the game's frames,
    /// so they draw together with the stage instead of on a clock of their own.
    QAnimationDriver animations_;
    QTimer frameTimer_;
    int maxFramesPerSecond_ = FrameClock::kDefaultFramesPerSecond;
    bool lowPower_ = false;
    bool keysHeldByWindow_ = false;
    std::optional<float> fixedFrameTime_;
    bool windowInBackground_ = false;
    bool applicationInBackground_ = false;
    bool closing_ = false;
    long long framesRun_ = 0;
    double secondsRun_ = 0;
    double gameCpuSeconds_ = 0;
};

} // namespace vellomir
