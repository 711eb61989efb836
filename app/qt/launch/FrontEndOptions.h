#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vellomir {

/// How `vellomir` was asked to run, from its command line.
struct FrontEndOptions {
    /// Saves, preferences and logs go here instead of the user's own folders.
    QString dataFolder;
    /// The game's content; empty: beside the installed game, or the source tree's for a build.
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
    /// The diagnostic log on the terminal too, not only in its file.
    bool verbose = false;

    /// Reads the arguments; on a mistake `error` says what to print and the program stops.
    static FrontEndOptions Parse(const QStringList& arguments, QString& error);
    /// The text --help or --version asks for, empty when neither is given: answered before any window
    /// system is reached, so it works without a desktop.
    static QString Answer(const QStringList& arguments);
};

} // namespace vellomir
