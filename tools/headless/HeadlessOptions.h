#pragma once

#include "engine/DateTime.h"
#include "headless/AutoplayPolicy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// The options of a simulated session of `vellomir-headless`.
struct HeadlessOptions {
    /// Where the save files live; empty means the player's own data folder.
    std::string dataDir;
    /// Simulated seconds to play, at a fixed frame time.
    double seconds = 60.0;
    /// Frames per simulated second.
    double fps = 60.0;
    /// The device clock at the start; the system's local time when absent.
    std::optional<DateTime> now;
    /// Seed of the game's one random source.
    std::uint32_t seed = 1;
    /// Also save every this many simulated seconds (0: only as the game itself does), reporting each
    /// completed save on standard error; crash tests kill the driver between such saves.
    double saveEvery = 0.0;
    /// Leave the first-start character choice open on a new record (play never begins).
    bool noFirstChoice = false;
    /// The autoplayer plays, buying by this policy; without it only the hand in the run plays.
    std::optional<AutoplayPolicy> autoplay;
    /// Where the autoplayer writes its pacing report (JSON, and a readable summary beside it).
    std::string reportFile;
    /// Days of mixed play (0: one session of `seconds`): each day, sessions of `seconds` at the
    /// hours of `kMixedPlaySessionHours`, away in between.
    int mixedDays = 0;
    /// `import`: make the text the main save (without it, only its preview is shown).
    bool yes = false;
};

/// What the command line asked for: a subcommand and its words, or a session.
struct HeadlessCommandLine {
    /// "" for a session, else "help", "dump-record", "format" …
    std::string command;
    std::vector<std::string> commandArgs;
    HeadlessOptions options;
    /// Set when the command line could not be understood; the text says why.
    std::string error;
};

HeadlessCommandLine ParseHeadlessCommandLine(const std::vector<std::string>& args);

extern const std::string_view kHeadlessUsage;

/// The exit status when another copy of the game runs with the data folder: nothing was written.
inline constexpr int kExitSaveFolderInUse = 3;

/// Tells that another copy of the game runs with this data folder.
std::string SaveFolderInUseText(const HeadlessOptions& options);

} // namespace vellomir
