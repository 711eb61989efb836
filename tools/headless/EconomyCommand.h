#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace vellomir {

/// What `vellomir-headless --help` lists for the economy command.
inline constexpr std::string_view kEconomyCommandUsage =
    "economy SCRIPT\n"
    "    Plays an economy script on a new game with the shipped buildings and research, pressing\n"
    "    the same buttons a player would, and prints a JSON report for every 'report' line.\n"
    "    SCRIPT is a file, or - for standard input; one action per line, # starts a comment:\n"
    "      gold N                 the player receives N gold\n"
    "      quantity Q             selects the buy quantity: x1, x10, x25, xNext or xMax\n"
    "      buy-building ID        presses building ID's buy button (0 Farm .. 15 Treasury)\n"
    "      buy-upgrade TIER INDEX presses a research button\n"
    "      buy-all TIER           presses a tier's buy-all button, once it shows\n"
    "      play SECONDS           plays on at 60 frames per second (building income flows)\n"
    "      autoplay SECONDS KILLS plays on as a player who checks in every second: KILLS kills a\n"
    "                             second pay their coins, and what pays back soonest is bought\n"
    "      report                 prints gold, gpsRaw, gpsFull, the building levels, milestones,\n"
    "                             quotes and prices, and the research state\n"
    "    Exits 2 when a line cannot be understood, naming it.\n";

/// Runs the script `text`; reports go to `out`, problems to `err`. Returns the exit status.
int RunEconomyScript(std::string_view text, std::ostream& out, std::ostream& err);

/// Runs `vellomir-headless economy SCRIPT` (a path, or "-" for standard input).
int RunEconomyCommand(const std::string& script, std::ostream& out, std::ostream& err);

} // namespace vellomir
