/*
 * Runs a GameHost against a RecordingGame, which notes the calls it receives, and mostly in a real
 * window with a StageItem. The host drives frames from the event loop, so the tests let that loop
 * run until a condition holds and then compare counts of frames, captures and drawn pictures.
 * Window events are sent directly to the window, and their effect is read from the list of calls.
 * The pacing tests need no window, as they only ask for the interval between frames.
 */
#include "host/GameHost.h"

#include "RecordingGame.h"
#include "StageWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QThread>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using ::testing::Contains;

// Lets the event loop run until `done` holds or five seconds pass.
bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000) {
        // Processing returns as soon as no event is waiting, so the short sleep keeps the loop
        // from using a whole core until the next timer fires.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    // Asked once more, so a condition that came true in the last pass still counts.
    return done();
}

class GameHostInWindow : public ::testing::Test {
protected:
    void SetUp() override { host_.Attach(window_, *stage_); }

    // The order matters: members are destroyed from the last to the first, so the host goes before
    // the window and the game it refers to.
    testing::RecordingGame game_;
    testing::StageWindow shown_{QSize(320, 200)};
    QQuickWindow& window_ = shown_.window;
    StageItem* stage_ = shown_.stage;
    GameHost host_{game_};
};

TEST_F(GameHostInWindow, RunsGameFramesAndDrawsThem) {
    ASSERT_TRUE(RunUntil([this] { return game_.frames >= 10; }));
    EXPECT_GE(game_.captures, 5) << "the frames hand the game's sprites to the stage";
    EXPECT_EQ(stage_->frame().sprites.size(), 1u);
    EXPECT_EQ(game_.screen, QSizeF(320, 200));
}

TEST_F(GameHostInWindow, FixedFrameTimeCountsTheSameForEveryFrame) {
    host_.SetFixedFrameTime(0.25f);
    ASSERT_TRUE(RunUntil([this] { return game_.frames >= 3; }));
    EXPECT_FLOAT_EQ(game_.lastDelta, 0.25f);
}

TEST_F(GameHostInWindow, MinimisedNoFrameRunsAndTheFirstOneSeenAgainCarriesTheTimeAway) {
    ASSERT_TRUE(RunUntil([this] { return game_.frames >= 3; }));
    window_.hide();
    // Checked without running the event loop, so hiding the window must stop the drawing at once.
    ASSERT_FALSE(host_.drawing());
    EXPECT_THAT(game_.calls, Contains("pause")) << "the game saves as it is sent away";
    const int framesBefore = game_.frames;
    const int capturesBefore = game_.captures;
    QElapsedTimer hidden;
    hidden.start();
    // Only passes 600 milliseconds with events running, so that a frame timer left going would
    // fire and show up in the counts.
    RunUntil([&] { return hidden.elapsed() >= 600; });
    EXPECT_EQ(game_.frames, framesBefore) << "nothing runs while hidden";
    EXPECT_EQ(game_.captures, capturesBefore);

    window_.show();
    EXPECT_TRUE(host_.drawing());
    EXPECT_THAT(game_.calls, Contains("resume"));
    ASSERT_TRUE(RunUntil([&] { return game_.frames > framesBefore; })) << "frames come again at once";
    // Read right after frames start again, as a later frame would replace it with an ordinary
    // length.
    EXPECT_GE(game_.lastDelta, 0.6f) << "the game sees how long it was away and pays it by its rules";
}

TEST_F(GameHostInWindow, AStageWhereNothingMovesIsNotDrawnAgain) {
    int drawn = 0;
    // The signal may come from Qt's render thread; with the window as context the lambda runs on
    // the window's thread, so the plain counter is not shared between threads.
    QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [&drawn] { ++drawn; });
    ASSERT_TRUE(RunUntil([&] { return drawn >= 1 && game_.frames >= 5; })) << "the first frame is drawn";
    const int drawnBefore = drawn;
    const int framesBefore = game_.frames;
    ASSERT_TRUE(RunUntil([&] { return game_.frames >= framesBefore + 20; })) << "the game goes on";
    // Twenty more game frames ran without one swap, so running the game and drawing the window are
    // separate steps.
    EXPECT_EQ(drawn, drawnBefore) << "the block stood still, nothing needed drawing";

    game_.moving = true;
    ASSERT_TRUE(RunUntil([&] { return drawn >= drawnBefore + 5; })) << "a moving block is drawn";
    EXPECT_LE(drawn - drawnBefore, game_.frames - framesBefore) << "never more drawn than game frames run";
}

TEST_F(GameHostInWindow, AStillWindowRestsUntilThePlayerActsOrSomethingMoves) {
    ASSERT_TRUE(RunUntil([this] { return host_.resting(); })) << "nothing moved for a while";
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the next check sees its effect with no
    // frame in between.
    QCoreApplication::sendEvent(&window_, &press);
    EXPECT_FALSE(host_.resting()) << "a key press wakes it at once";

    ASSERT_TRUE(RunUntil([this] { return host_.resting(); }));
    game_.moving = true;
    const int frames = game_.frames;
    ASSERT_TRUE(RunUntil([&] { return game_.frames >= frames + 30; }));
    EXPECT_FALSE(host_.resting()) << "a moving stage is drawn at the full rate";
}

TEST_F(GameHostInWindow, ScriptedRunsWithAFixedFrameTimeNeverRest) {
    // Nothing moves here either, yet the host must keep its full pace, since a script counts on
    // its frames and not on the clock.
    host_.SetFixedFrameTime(0.02f);
    const int frames = game_.frames;
    ASSERT_TRUE(RunUntil([&] { return game_.frames >= frames + 60; }));
    EXPECT_FALSE(host_.resting());
}

TEST(GameHostPacing, FramesComeNoFasterThanTheCapOrTheDisplay) {
    testing::RecordingGame game;
    GameHost host(game);
    // Whole division gives 16,666,666 nanoseconds, a little under a true sixtieth, so it serves as
    // a lower bound for the interval.
    constexpr qint64 kSixtieth = 1'000'000'000LL / 60;
    EXPECT_GE(host.frameIntervalNs(), kSixtieth) << "60 a second by default";
    host.SetMaxFramesPerSecond(240);
    EXPECT_GE(host.frameIntervalNs(), kSixtieth) << "never faster than 60";
    host.SetMaxFramesPerSecond(FrameClock::kLowPowerFramesPerSecond);
    EXPECT_GE(host.frameIntervalNs(), 1'000'000'000LL / 30);
}

TEST(GameHostPacing, LowPowerHoldsThirtyAFrameWhateverTheCapAndLetsGoAgain) {
    testing::RecordingGame game;
    GameHost host(game);
    constexpr qint64 kThirtieth = 1'000'000'000LL / 30;
    host.SetLowPower(true);
    EXPECT_GE(host.frameIntervalNs(), kThirtieth);
    host.SetMaxFramesPerSecond(FrameClock::kDefaultFramesPerSecond);
    EXPECT_GE(host.frameIntervalNs(), kThirtieth) << "a cap set later does not lift it";
    host.SetMaxFramesPerSecond(20);
    // The longer interval wins: a cap of 20 asks for 50,000,000 nanoseconds, more than the
    // 33,333,333 of low power.
    EXPECT_GE(host.frameIntervalNs(), 1'000'000'000LL / 20) << "a lower cap still holds";
    // The cap has to rise again before low power ends, or the 20 would keep the interval long and
    // hide whether low power let go.
    host.SetMaxFramesPerSecond(FrameClock::kDefaultFramesPerSecond);
    host.SetLowPower(false);
    EXPECT_LT(host.frameIntervalNs(), kThirtieth);
}

TEST_F(GameHostInWindow, ClosingTheWindowQuitsTheGameOnce) {
    window_.close();
    QCoreApplication::processEvents();
    // Counts the calls exactly, because closing can reach the host by more than one event.
    EXPECT_EQ(std::count(game_.calls.begin(), game_.calls.end(), "quit"), 1);
}

TEST_F(GameHostInWindow, EscapeAndPressesReachTheGame) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window_, &escape);
    // The last argument marks the press as an automatic repeat, as sent while a key is held down.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&window_, &repeated);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window_, &released);
    QKeyEvent unheard(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&window_, &unheard);
    // Raises the stage's signal itself, so this covers the way from the stage to the game but not
    // the handling of mouse events.
    emit stage_->pointerPressed(0, QPointF(10, 20));
    const std::string escapeDown = "key down " + std::to_string(static_cast<int>(KeyCode::escape));
    EXPECT_EQ(std::count(game_.calls.begin(), game_.calls.end(), escapeDown), 1) << "held keys do not repeat";
    EXPECT_THAT(game_.calls, Contains("key up " + std::to_string(static_cast<int>(KeyCode::escape))));
    // The two are one press and one release of Escape; the repeat or the A key would make it more.
    EXPECT_EQ(std::count_if(game_.calls.begin(), game_.calls.end(),
                            [](const std::string& call) { return call.starts_with("key"); }),
              2)
        << "keys the game does not listen to stay out";
    EXPECT_THAT(game_.calls, Contains("press 0 10,20"));
}

} // namespace
} // namespace vellomir
