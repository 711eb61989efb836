#pragma once

#include "headless/HeadlessOptions.h"

#include <ostream>

namespace vellomir {

/// Plays `options.seconds` of the game at a fixed frame time, as fast as the machine allows, from the
/// save files of the data folder (a new game when there are none), saves on the way out as quitting
/// does, and prints one line of JSON with the session's figures. Returns the exit status.
int RunSessionCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

/// `dump-record`: prints the record the game would start with, as stored JSON. Loading is the game's
/// own, so a damaged save is set aside exactly as at a start of the game.
int RunDumpRecordCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

} // namespace vellomir
