/*
 * Measures play in phases that advance on the host's frameRun signal: waiting for start-up to
 * finish, warming up, then counting frames until the report. A negative playingSince_ or
 * startFrame_ means that phase has not been reached. The reported costs are differences from
 * readings taken at the end of the warm-up.
 */
#include "launch/FrameBench.h"

#include "core/Data.h"
#include "customization/CharacterCustomization.h"
#include "customization/FirstCharacterChoice.h"
#include "host/GameHost.h"
#include "host/ProcessUsage.h"
#include "session/MainController.h"
#include "session/StartupManager.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTextStream>

namespace vellomir {

FrameBench::FrameBench(GameHost& host, QQuickWindow& window, long long frames)
    : host_(host), frames_(frames) {
    // Replaces any --frame-time value, which RunFrontEnd gives the host before it makes the bench.
    host_.SetFixedFrameTime(1.0f / 60);
    connect(&host_, &GameHost::frameRun, this, &FrameBench::FrameRun);
    // With this as the context, the count is raised in the bench's own thread even when the scene
    // graph swaps in a render thread.
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { ++framesDrawn_; });
}

void FrameBench::FrameRun() {
    hand_.AfterFrame();
    if (playingSince_ < 0) {
        if (Data::data() != nullptr && !Data::data()->skinFirstChoiceDoneNew &&
            CharacterCustomization::instance()) {
            StartupButtonSelectCharacter(0, 0);
        }
        // A measured start passes the start screens (the terms on a fresh folder) as a player would.
        if (StartupManager::instance() != nullptr) {
            StartupManager::instance()->ButtonContinue();
        }
        if (MainController::state().bootupDone) {
            playingSince_ = host_.secondsRun();
        }
        return;
    }
    if (host_.secondsRun() - playingSince_ < kWarmUpSeconds) {
        return;
    }
    // The frame that ends the warm-up is only the baseline: from frame 700, a run of 600 reports
    // once framesRun reaches 1300. Swaps were counted from construction on, hence the reset.
    if (startFrame_ < 0) {
        startFrame_ = host_.framesRun();
        processCpuAtStart_ = ProcessUsage::ProcessCpuSeconds();
        gameCpuAtStart_ = host_.gameCpuSeconds();
        framesDrawn_ = 0;
        wallClock_.start();
        return;
    }
    const long long measured = host_.framesRun() - startFrame_;
    if (measured < frames_) {
        return;
    }
    Report(measured);
    // quit only asks the event loop to end, so another frame could still run and print a second
    // report.
    disconnect(&host_, &GameHost::frameRun, this, &FrameBench::FrameRun);
    QCoreApplication::quit();
}

void FrameBench::Report(long long measured) {
    const double wallSeconds = static_cast<double>(wallClock_.nsecsElapsed()) / 1e9;
    const double processCpu = ProcessUsage::ProcessCpuSeconds() - processCpuAtStart_;
    const double gameMs = (host_.gameCpuSeconds() - gameCpuAtStart_) * 1000 / measured;
    const ProcessUsage::Memory memory = ProcessUsage::ResidentMemory();
    QTextStream out(stdout);
    // Number formats stay in force until changed. For 600 frames, 2.4 s of CPU and 8 s of wall
    // time, this prints 10.0 s of game time, 75.0 frames per second, 4.000 ms a frame, 0.300 s per
    // wall second and 18.0 s a minute.
    out << "frames: " << measured << " (" << Qt::fixed << qSetRealNumberPrecision(1) << measured / 60.0
        << " s of game time in " << wallSeconds << " s)\n"
        << "frames per second: " << measured / wallSeconds << " run, " << framesDrawn_ / wallSeconds
        << " drawn\n"
        << "cpu per frame: " << qSetRealNumberPrecision(3) << processCpu * 1000 / measured
        << " ms (game and stage update " << gameMs << " ms)\n"
        << "cpu per wall second: " << processCpu / wallSeconds << " s (" << qSetRealNumberPrecision(1)
        << processCpu * 60 / wallSeconds << " s a minute)\n"
        << "resident memory: " << memory.residentMiB << " MiB (peak " << memory.peakMiB << " MiB)\n";
    out.flush();
}

} // namespace vellomir
