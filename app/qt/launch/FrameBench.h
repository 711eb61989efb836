#pragma once

#include <QObject>

namespace vellomir {

class GameHost;

/// Measures what a frame costs: runs frames of 1/60 s, then prints the CPU time per frame of the whole
/// process (game, stage and scene-graph rendering) and of the game with the stage update alone, and the
/// memory the process holds, and quits.
class FrameBench : public QObject {
    Q_OBJECT

public:
    FrameBench(GameHost& host, long long frames);

private:
    void FrameRun();

    GameHost& host_;
    long long frames_;
    long long startFrame_ = -1;
    double processCpuAtStart_ = 0;
    double gameCpuAtStart_ = 0;
};

} // namespace vellomir
