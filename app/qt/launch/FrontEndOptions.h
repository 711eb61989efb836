#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vellomir {

/// How `vellomir` was asked to run, from its command line.
struct FrontEndOptions {
    /// Saves, preferences and logs go here instead of the user's own folders.
    QString dataFolder;
    QString assetsFolder;
    /// Scripted play: run this many seconds of game time, take the screenshots and quit.
    std::optional<double> playSeconds;
    QString screenshotFolder;
    /// Counts every frame as this many seconds instead of the time it really took.
    std::optional<float> frameTime;
    /// Runs this many frames of 1/60 s and reports the cost of each.
    std::optional<long long> benchFrames;
    /// Saves during play this often, in real seconds, instead of the game's own interval.
    std::optional<double> saveEvery;
    /// Draws at most this many frames a second (30 spares a battery); the display's refresh and 60 cap it.
    std::optional<int> maxFramesPerSecond;

    /// Reads the arguments; on a mistake (or --help) `error` says what to print and the program stops.
    static FrontEndOptions Parse(const QStringList& arguments, QString& error);
};

} // namespace vellomir
