#pragma once

#include "launch/KatanaHand.h"

#include <QObject>

namespace vellomir {

class GameHost;

/// Measures what a frame of play costs: makes the first character choice when the game asks for it,
/// plays a few seconds so the waves fill the stage, then runs `frames` frames of 1/60 s with a hand on
/// the katana (slashes, coins and gemstones on screen) and prints the CPU time per frame of the whole
/// process (game, stage and scene-graph rendering) and of the game with the stage update alone, and the
/// memory the process holds, and quits.
class FrameBench : public QObject {
    Q_OBJECT

public:
    /// Game seconds played before measuring: the first waves arrive and the atlas holds the zone.
    static constexpr double kWarmUpSeconds = 10;

    FrameBench(GameHost& host, long long frames);

private:
    void FrameRun();

    GameHost& host_;
    KatanaHand hand_;
    double playingSince_ = -1;
    long long frames_;
    long long startFrame_ = -1;
    double processCpuAtStart_ = 0;
    double gameCpuAtStart_ = 0;
};

} // namespace vellomir
