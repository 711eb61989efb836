#include "launch/FrameBench.h"

#include "core/Data.h"
#include "core/MainController.h"
#include "customization/CharacterCustomization.h"
#include "customization/FirstCharacterChoice.h"
#include "host/GameHost.h"
#include "host/ProcessUsage.h"

#include <QCoreApplication>
#include <QTextStream>

namespace vellomir {

FrameBench::FrameBench(GameHost& host, long long frames) : host_(host), frames_(frames) {
    host_.SetFixedFrameTime(1.0f / 60);
    connect(&host_, &GameHost::frameRun, this, &FrameBench::FrameRun);
}

void FrameBench::FrameRun() {
    hand_.AfterFrame();
    if (playingSince_ < 0) {
        if (Data::data != nullptr && !Data::data->skinFirstChoiceDoneNew &&
            CharacterCustomization::instance) {
            StartupButtonSelectCharacter(0, 0);
        }
        if (MainController::state().bootupDone) {
            playingSince_ = host_.secondsRun();
        }
        return;
    }
    if (host_.secondsRun() - playingSince_ < kWarmUpSeconds) {
        return;
    }
    if (startFrame_ < 0) {
        startFrame_ = host_.framesRun();
        processCpuAtStart_ = ProcessUsage::ProcessCpuSeconds();
        gameCpuAtStart_ = host_.gameCpuSeconds();
        return;
    }
    const long long measured = host_.framesRun() - startFrame_;
    if (measured < frames_) {
        return;
    }
    const double processMs = (ProcessUsage::ProcessCpuSeconds() - processCpuAtStart_) * 1000 / measured;
    const double gameMs = (host_.gameCpuSeconds() - gameCpuAtStart_) * 1000 / measured;
    const ProcessUsage::Memory memory = ProcessUsage::ResidentMemory();
    QTextStream out(stdout);
    out << "frames: " << measured << " (" << Qt::fixed << qSetRealNumberPrecision(1) << measured / 60.0
        << " s of game time)\n"
        << "cpu per frame: " << qSetRealNumberPrecision(3) << processMs << " ms (game and stage update "
        << gameMs << " ms)\n"
        << "resident memory: " << qSetRealNumberPrecision(1) << memory.residentMiB << " MiB (peak "
        << memory.peakMiB << " MiB)\n";
    out.flush();
    disconnect(&host_, &GameHost::frameRun, this, &FrameBench::FrameRun);
    QCoreApplication::quit();
}

} // namespace vellomir
