#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// What `vellomir-headless --help` lists for the format command.
inline constexpr std::string_view kFormatCommandUsage =
    "format NOTATION NUMBER...\n"
    "    Prints each NUMBER as a gold label shows it, one per line.\n"
    "    NOTATION: mathematical, engineering, scientific, alphabeticLong, alphabeticShort,\n"
    "    or a stored notation number (0-4; any other whole number writes \"0.00e00\").\n"
    "    NUMBER: a decimal number such as 12345, 1.5e30, -7, inf or nan.\n"
    "    Exits 2, printing nothing, when NOTATION or a NUMBER does not parse.\n";

/// Runs `vellomir-headless format NOTATION NUMBER...` for QA: `args` are the words after
/// "format". Writes the labels to standard output and errors to standard error; returns the exit
/// status (0, or 2 for a bad command line).
int RunFormatCommand(const std::vector<std::string>& args);

} // namespace vellomir
