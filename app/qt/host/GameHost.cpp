#include "host/GameHost.h"

#include "host/ProcessUsage.h"
#include "stage/StageItem.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>

namespace vellomir {

GameHost::GameHost(HostedGame& game, QObject* parent) : QObject(parent), game_(game), lifecycle_(game) {
    clock_.start();
    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer_, &QTimer::timeout, this, &GameHost::OnFrameDue);
}

void GameHost::SetMaxFramesPerSecond(int framesPerSecond) {
    maxFramesPerSecond_ = framesPerSecond;
    UpdateFrameInterval();
}

void GameHost::SetLowPower(bool on) {
    if (on != lowPower_) {
        lowPower_ = on;
        UpdateFrameInterval();
    }
}

void GameHost::UpdateFrameInterval() {
    const QScreen* screen = window_ != nullptr ? window_->screen() : nullptr;
    const int cap =
        lowPower_ ? std::min(maxFramesPerSecond_, FrameClock::kLowPowerFramesPerSecond) : maxFramesPerSecond_;
    frameClock_.SetIntervalNs(FrameClock::IntervalNs(screen != nullptr ? screen->refreshRate() : 0, cap));
}

void GameHost::Attach(QQuickWindow& window, StageItem& stage) {
    window_ = &window;
    stage_ = &stage;
    window.installEventFilter(this);

    // The game runs on the frame clock, not on the window's frames: a window with no vsync (a virtual
    // display, offscreen, software GL) would otherwise draw as fast as the machine allows, and a stage
    // where nothing moved would be drawn again for nothing.
    connect(&window, &QWindow::visibilityChanged, this, &GameHost::WindowVisibilityChanged);
    connect(&window, &QWindow::screenChanged, this, &GameHost::UpdateFrameInterval);
    connect(&window, &QQuickWindow::frameSwapped, this, &GameHost::Woken, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &GameHost::ApplicationStateChanged);
    connect(qGuiApp, &QGuiApplication::aboutToQuit, this, [this] { lifecycle_.Quit(); });

    connect(&stage, &QQuickItem::widthChanged, this, &GameHost::StageResized);
    connect(&stage, &QQuickItem::heightChanged, this, &GameHost::StageResized);
    connect(&stage, &StageItem::pointerPressed, this,
            [this](int pointer, QPointF position) { game_.PointerPressed(pointer, position); });
    connect(&stage, &StageItem::pointerMoved, this,
            [this](int pointer, QPointF position) { game_.PointerMoved(pointer, position); });
    connect(&stage, &StageItem::pointerReleased, this,
            [this](int pointer, QPointF position) { game_.PointerReleased(pointer, position); });

    StageResized();
    UpdateFrameInterval();
    WindowVisibilityChanged();
    ApplicationStateChanged(QGuiApplication::applicationState());
    animations_.install();
    frameTimer_.start(0);
}

bool GameHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        Woken();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const std::optional<KeyCode> key = KeyCodeOf(keyEvent->key());
        if (key && !keyEvent->isAutoRepeat() && !keysHeldByWindow_) {
            if (event->type() == QEvent::KeyPress) {
                game_.KeyPressed(*key);
            } else {
                game_.KeyReleased(*key);
            }
        }
    } else if (event->type() == QEvent::Close) {
        lifecycle_.Quit(); // the game saves before the window goes
    }
    return QObject::eventFilter(watched, event);
}

std::optional<KeyCode> GameHost::KeyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
        return KeyCode::escape;
    case Qt::Key_Space:
        return KeyCode::space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::enter;
    case Qt::Key_Backspace:
        return KeyCode::backspace;
    case Qt::Key_Tab:
        return KeyCode::tab;
    case Qt::Key_Left:
        return KeyCode::leftArrow;
    case Qt::Key_Right:
        return KeyCode::rightArrow;
    case Qt::Key_Up:
        return KeyCode::upArrow;
    case Qt::Key_Down:
        return KeyCode::downArrow;
    default:
        return std::nullopt;
    }
}

void GameHost::RunFrame(bool draw) {
    const qint64 now = clock_.nsecsElapsed();
    float seconds = 0;
    if (fixedFrameTime_) {
        seconds = *fixedFrameTime_;
    } else if (lastFrameAt_ >= 0) {
        seconds = static_cast<float>(static_cast<double>(now - lastFrameAt_) / 1e9);
    }
    lastFrameAt_ = now;
    const double cpuAtStart = ProcessUsage::ThreadCpuSeconds();
    game_.Frame(seconds);
    ++framesRun_;
    secondsRun_ += seconds;
    if (draw && stage_ != nullptr) {
        StageFrame frame;
        game_.Capture(frame);
        stage_->ShowFrame(std::move(frame));
    }
    gameCpuSeconds_ += ProcessUsage::ThreadCpuSeconds() - cpuAtStart;
    emit frameRun();
    if (draw) {
        emit shownFrameRun();
    }
    if (game_.QuitRequested() && !closing_ && window_ != nullptr) {
        // "Save and quit": the window closes as if its close button were pressed, which saves and
        // ends the application. Not from inside the window's own frame signal.
        closing_ = true;
        QMetaObject::invokeMethod(window_, &QWindow::close, Qt::QueuedConnection);
    }
}

void GameHost::OnFrameDue() {
    if (drawing() && animations_.isRunning()) {
        animations_.advance();
    }
    RunFrame(drawing());
    if (!closing_) {
        ScheduleFrame();
    }
}

bool GameHost::resting() const {
    // Scripted runs and benchmarks count fixed frames: their game time must not slow down.
    return drawing() && !fixedFrameTime_ && !animations_.isRunning() &&
           clock_.nsecsElapsed() - lastActivityAt_ >= kStillBeforeRestingMs * 1'000'000LL;
}

void GameHost::ScheduleFrame() {
    const int waitMs = frameClock_.MillisecondsToNextFrame(clock_.nsecsElapsed());
    slowTimer_ = !drawing() || resting();
    if (!drawing()) {
        return; // nothing runs until the window is seen again (`Woken`)
    }
    frameTimer_.start(slowTimer_ ? kRestingFrameIntervalMs : waitMs);
}

void GameHost::Woken() {
    lastActivityAt_ = clock_.nsecsElapsed();
    if (drawing() && slowTimer_) {
        slowTimer_ = false;
        frameTimer_.start(0); // not at the paced rate: the next frame comes now
    }
}

void GameHost::WindowVisibilityChanged() {
    if (window_ == nullptr) {
        return;
    }
    const QWindow::Visibility visibility = window_->visibility();
    windowInBackground_ = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    BackgroundChanged();
}

void GameHost::ApplicationStateChanged(Qt::ApplicationState state) {
    applicationInBackground_ = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    lifecycle_.SetActive(state == Qt::ApplicationActive);
    BackgroundChanged();
}

void GameHost::BackgroundChanged() {
    lifecycle_.SetInBackground(windowInBackground_ || applicationInBackground_);
    if (!drawing()) {
        frameTimer_.stop(); // hidden: the game has saved, and nothing it does needs to be seen
        slowTimer_ = true;
    }
    Woken(); // shown again: the next frame comes now, and its time tells the game how long it was away
}

void GameHost::StageResized() {
    if (stage_ != nullptr) {
        game_.ScreenResized(stage_->size());
    }
}

} // namespace vellomir
