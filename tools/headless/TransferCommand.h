#pragma once

#include "headless/HeadlessOptions.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// What `vellomir-headless --help` lists for the save text commands.
inline constexpr std::string_view kTransferCommandUsage =
    "export\n"
    "    Prints the save the game would play from the data folder as one line of text, to copy to\n"
    "    another device or keep by hand. Only reads; exits 1 when there is no save.\n"
    "import FILE [--yes]\n"
    "    Reads a save text from FILE (- for standard input) and prints what it holds: play time, gold,\n"
    "    ascensions and when it was last played. With --yes it becomes the main save, after the current\n"
    "    main save is copied to Vellomir_before_import.data. A damaged text, one of another game or of a\n"
    "    newer version is refused with the reason and exit code 1, and nothing is changed.\n";

/// Runs `vellomir-headless export`; returns the exit status.
int RunExportCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

/// Runs `vellomir-headless import FILE`: `args` are the words after "import"; `in` is standard input.
int RunImportCommand(const HeadlessOptions& options, const std::vector<std::string>& args, std::istream& in,
                     std::ostream& out, std::ostream& err);

} // namespace vellomir
