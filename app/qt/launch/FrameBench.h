#pragma once

#include "launch/KatanaHand.h"

#include <QElapsedTimer>
#include <QObject>

class QQuickWindow;

namespace vellomir {

class GameHost;

/// Measures what a frame of play costs: makes the first character choice when the game asks for it,
/// plays a few seconds so the waves fill the stage, then runs `frames` frames of 1/60 s with a hand on
/// the katana (slashes, coins and gemstones on screen) and prints the frames run and drawn per wall
/// second, the CPU time per frame and per wall second of the whole process (game, stage and scene-graph
/// rendering), the game's with the stage update alone, and the memory the process holds, and quits.
class FrameBench : public QObject {
    Q_OBJECT

public:
    /// Game seconds played before measuring: the first waves arrive and the atlas holds the zone.
    static constexpr double kWarmUpSeconds = 10;

    FrameBench(GameHost& host, QQuickWindow& window, long long frames);

private:
    void FrameRun();
    void Report(long long measured);

    GameHost& host_;
    KatanaHand hand_;
    double playingSince_ = -1;
    long long frames_;
    long long startFrame_ = -1;
    double processCpuAtStart_ = 0;
    double gameCpuAtStart_ = 0;
    QElapsedTimer wallClock_;
    long long framesDrawn_ = 0;
};

} // namespace vellomir
