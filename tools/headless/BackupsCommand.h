#pragma once

#include "headless/HeadlessOptions.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// What `vellomir-headless --help` lists for the snapshot commands.
inline constexpr std::string_view kBackupsCommandUsage =
    "backups\n"
    "    Lists the snapshots of the record in the data folder's backups/, newest first: number, time\n"
    "    taken, play time and gold.\n"
    "restore N\n"
    "    Makes snapshot N of that list the main save, after copying the current main save to\n"
    "    Vellomir_before_restore.data. Run it while the game is not running. Exits 2 when N is no\n"
    "    listed snapshot, 1 when the files could not be written.\n";

/// Runs `vellomir-headless backups` for the data folder of `options`; returns the exit status.
int RunBackupsCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

/// Runs `vellomir-headless restore N`: `args` are the words after "restore". The time stamp of the copy
/// kept aside is `options.now`, else the system's local time. Returns the exit status.
int RunRestoreCommand(const HeadlessOptions& options, const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err);

} // namespace vellomir
