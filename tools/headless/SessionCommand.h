#pragma once

#include "headless/HeadlessOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>

namespace vellomir {

class HeadlessClock;
class RunPlay;
struct PlayerData;

/// Plays `options.seconds` of the game at a fixed frame time, as fast as the machine allows, from the
/// save files of the data folder (a new game when there are none), saves on the way out as quitting
/// does, and prints one line of JSON with the session's figures. With `--autoplay` the autoplayer plays
/// (see AutoplayCommand.h). Returns the exit status.
int RunSessionCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

/// One session from the data folder's saves, `seconds` long on `clock`, the game's random source seeded
/// with `seed`, the hand of `run` in the run; `everySecond` is called after each simulated second of
/// frames. Quits as the application does and returns the session's figures ("saved" says whether the
/// save on the way out was written) and the record it left.
struct PlayedSession {
    nlohmann::ordered_json summary;
    /// The record as the session ended (none when the session never started); it outlives the game.
    std::shared_ptr<const PlayerData> record;
};
PlayedSession PlaySession(const HeadlessOptions& options, HeadlessClock& clock, double seconds,
                          std::uint32_t seed, RunPlay& run, const std::function<void()>& everySecond,
                          std::ostream& err);

/// `dump-record`: prints the record the game would start with, as stored JSON. The fallback chain is the
/// game's own, but the command only reads: a damaged save stays where it is, and no folder is made.
int RunDumpRecordCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

} // namespace vellomir
