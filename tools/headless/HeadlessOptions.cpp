/*
 * Turns the words of the command line into one HeadlessCommandLine, which names either a
 * subcommand with its words or a session to simulate, and holds the texts shown to the user. The
 * parser walks the words once from left to right, writing straight into the options, and stops at
 * the first word it cannot accept. Checks that depend on several options together run after the
 * walk, since options may come in any order. A caller has to look at the error text before using
 * the rest, because a failed parse still carries whatever was stored before the failure.
 */
#include "headless/HeadlessOptions.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vellomir {

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be private to this source file. The defaults quoted here (60 seconds, 60 frames
// per second, seed 1) repeat the initial values in HeadlessOptions, so a change there needs one
// here too.
const std::string_view kHeadlessUsage =
    "Usage: vellomir-headless [OPTIONS]\n"
    "       vellomir-headless COMMAND [ARGS]\n"
    "\n"
    "Plays Vellomir without a window at a fixed frame time, as fast as the machine allows,\n"
    "saves on the way out as quitting does, and prints one line of JSON with the session's figures:\n"
    "gold, gpsRaw, timeActivePlay, enemiesDestroyedTotalLifetime, daysPlayedDifferent and more.\n"
    "Exits 1 when the save on the way out failed, 3 when another copy of Vellomir (a window or\n"
    "another driver) runs with the same data folder: then nothing is read or written. A second run with the "
    "same --data-dir goes on\n"
    "where the first stopped; move --now forward to be paid for the time away. SIGTERM, SIGHUP and\n"
    "SIGINT (Ctrl+C) end the session early the same way: saved, figures printed, exit 0.\n"
    "The game also saves every 30 s of real time while the record changes.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR        where the save files live (default: the player's data folder)\n"
    "  --seconds N           simulated seconds to play (default 60)\n"
    "  --fps N               simulated frames per second (default 60)\n"
    "  --now DATETIME        the device clock at the start, local time as\n"
    "                        YYYY-MM-DDTHH:MM:SS[.fffffff] (default: the system clock)\n"
    "  --seed N              seed of the game's random source (default 1)\n"
    "  --save-every N        also save every N simulated seconds, writing \"saved T\" (T: seconds of\n"
    "                        active play in that save) to standard error after each one\n"
    "  --no-first-choice     leave the first-start character choice open on a new record\n"
    "  --yes                 import: make the save text the main save\n"
    "  --autoplay POLICY     the autoplayer plays, in a --data-dir of its own (never the player's\n"
    "                        saves): it slashes whenever an enemy is in reach, taps fireflies, takes\n"
    "                        the away income a second time when the HUD offers it, and buys with the\n"
    "                        buttons a player presses, by POLICY: greedy-cheapest (every second, the\n"
    "                        cheapest thing it can afford), best-payback (every second, a research\n"
    "                        step worth twenty building levels, else the level that pays back\n"
    "                        soonest, counting the wait for it) or idle-hourly (as best-payback, once\n"
    "                        an hour of play). The same seed plays the same game\n"
    "  --report FILE         with --autoplay: write the pacing report to FILE as JSON (first purchase\n"
    "                        of each building, research tiers opened and completed, unlocks, gold per\n"
    "                        second over time, the longest wait with nothing affordable, snapshots\n"
    "                        at 1, 5, 30 and 120 minutes of play and at the end of each day), and a\n"
    "                        readable summary to FILE with the extension .txt\n"
    "  --mixed-days N        with --autoplay: N days of mixed play from the date of --now, a session\n"
    "                        of --seconds at 08:00, 10:30, 13:00, 15:30, 18:00 and 20:30 each day,\n"
    "                        the game closed in between (sessions --now has passed are skipped)\n"
    "  --help                this text\n"
    "\n"
    "Commands:\n"
    "dump-record\n"
    "    Prints the record the game would start with from the data folder, as stored JSON.\n";

// An empty dataDir stands for the player's own folder, which has no path to print, so the sentence
// then reads "the save folder of this player". The text states that nothing was written, so it
// fits only a run that gave up before touching the folder.
std::string SaveFolderInUseText(const HeadlessOptions& options) {
    return "vellomir-headless: Vellomir is already running with the save folder " +
           (options.dataDir.empty() ? std::string("of this player") : options.dataDir) +
           "; close it first. Nothing was written.\n";
}

namespace {

// Accepts the text only when the whole of it is one finite number. "12s" fails because parsing
// stops before the end, an empty text fails with an error code, and "inf" and "nan", which
// from_chars does read, are turned down by isfinite. That last test matters to the callers: a NaN
// would pass range checks such as "below 0". The target may already be overwritten when false is
// returned, as with the 12 of "12s".
bool ParseDouble(std::string_view text, double& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(value);
}

// Long enough for any balance run, and far inside the frame counter's range at 1000 frames a second.
constexpr double kLongestSessionSeconds = 1e9;

// For an unsigned target from_chars takes no minus sign, so "-1" fails instead of wrapping round
// to a huge number. 4294967296 fails as out of range, and "7x" because characters are left over.
bool ParseUnsigned(std::string_view text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

} // namespace

// On failure the result is a copy of the line so far with its error set; on success the error
// stays empty. When an option is repeated, the later value replaces the earlier one.
HeadlessCommandLine ParseHeadlessCommandLine(const std::vector<std::string>& args) {
    HeadlessCommandLine line;
    HeadlessOptions& options = line.options;
    std::size_t i = 0;
    auto fail = [&line](std::string message) {
        line.error = std::move(message);
        return line;
    };
    while (i < args.size()) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Moves the index onto the option's value, so the increment at the end of the loop then
        // steps past both words. It may be called once per option, and only after hasValue was
        // found true, because it does not check the range itself. The value is taken as it stands,
        // even when it begins with a dash.
        auto value = [&]() -> const std::string& { return args[++i]; };
        // Help ends the parse at once and skips the checks after the loop, so "--autoplay
        // best-payback --help" shows the help although --data-dir is absent. A bad option standing
        // before it still wins, since that has already returned.
        if (arg == "--help" || arg == "-h") {
            line.command = "help";
            return line;
        }
        if (arg == "--no-first-choice") {
            options.noFirstChoice = true;
        } else if (arg == "--yes") {
            options.yes = true;
        } else if (arg == "--data-dir" || arg == "--seconds" || arg == "--fps" || arg == "--now" ||
                   arg == "--seed" || arg == "--save-every" || arg == "--autoplay" || arg == "--report" ||
                   arg == "--mixed-days") {
            if (!hasValue) {
                return fail(arg + " needs a value");
            }
            const std::string& text = value();
            if (arg == "--data-dir") {
                options.dataDir = text;
            } else if (arg == "--seconds") {
                // The parse has to come first in this condition: the range tests read the number
                // it has just stored. Zero passes here and is judged after the loop, where it is
                // known whether a session or a command was asked for.
                if (!ParseDouble(text, options.seconds) || options.seconds < 0 ||
                    options.seconds > kLongestSessionSeconds) {
                    return fail("--seconds takes a number of seconds up to 1e9, not '" + text + "'");
                }
            } else if (arg == "--fps") {
                if (!ParseDouble(text, options.fps) || options.fps < 1 || options.fps > 1000) {
                    return fail("--fps takes a frame rate from 1 to 1000, not '" + text + "'");
                }
            } else if (arg == "--save-every") {
                if (!ParseDouble(text, options.saveEvery) || options.saveEvery <= 0) {
                    return fail("--save-every takes a number of seconds above 0, not '" + text + "'");
                }
            } else if (arg == "--autoplay") {
                options.autoplay = ParseAutoplayPolicy(text);
                if (!options.autoplay) {
                    return fail("--autoplay takes greedy-cheapest, best-payback or idle-hourly, not '" +
                                text + "'");
                }
            } else if (arg == "--report") {
                options.reportFile = text;
            } else if (arg == "--mixed-days") {
                // Parsed into an unsigned local first, because the option itself is an int; the
                // limit of 365 makes the later cast lossless.
                std::uint32_t days = 0;
                if (!ParseUnsigned(text, days) || days < 1 || days > 365) {
                    return fail("--mixed-days takes a number of days from 1 to 365, not '" + text + "'");
                }
                options.mixedDays = static_cast<int>(days);
            } else if (arg == "--now") {
                options.now = DateTime::ParseIso(text);
                if (!options.now) {
                    return fail("--now takes a local date-time such as 2026-12-22T18:00:00, not '" + text +
                                "'");
                }
            } else if (!ParseUnsigned(text, options.seed)) {
                // Only --seed can reach this last branch, since the outer condition lists the
                // options that take a value and the others are handled above. An option added to
                // that list without a branch of its own would be read as a seed.
                return fail("--seed takes a whole number from 0 to 4294967295, not '" + text + "'");
            }
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") { // a lone "-" is standard input
            return fail("unknown option " + arg);
        } else if (line.command.empty()) {
            // The first plain word is the command and later ones are its arguments. Options are
            // still recognised after it, so "import FILE --yes" and "import --yes FILE" give the
            // same result.
            line.command = arg;
            if (arg == "format") {
                // Its words are numbers, some of them negative: they are never options.
                line.commandArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
                // Returning here also skips the checks below, which concern sessions and other
                // commands.
                return line;
            }
        } else {
            line.commandArgs.push_back(arg);
        }
        ++i;
    }
    // Extra words are refused for these commands instead of being silently ignored. The message
    // quotes just the first of them.
    for (const char* bare : {"dump-record", "backups", "export"}) {
        if (line.command == bare && !line.commandArgs.empty()) {
            return fail(line.command + " takes no further words, not '" + line.commandArgs.front() + "'");
        }
    }
    // The product is the number of frames: 0.01 seconds at 60 frames per second is 0.6 of a frame
    // and is refused, while 0.5 seconds gives 30. Commands are exempt, as they play no session.
    if (line.command.empty() && options.seconds * options.fps < 1) {
        // Without a frame the game never loads the record it would report and save.
        return fail("--seconds must play at least one frame (1/" +
                    std::to_string(static_cast<int>(options.fps)) + " s at this --fps)");
    }
    // When both options were given without --autoplay, the message names --mixed-days.
    if (!options.autoplay && (!options.reportFile.empty() || options.mixedDays > 0)) {
        return fail(std::string(options.mixedDays > 0 ? "--mixed-days" : "--report") + " needs --autoplay");
    }
    if (options.autoplay && options.dataDir.empty()) {
        // The autoplayer buys with the gold it finds: never with the player's own.
        return fail("--autoplay needs --data-dir: it would spend the gold of your own saves");
    }
    return line;
}

} // namespace vellomir
