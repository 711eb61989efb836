/*
 * Runs the autoplayer through one session or several days of them, then reports. One clock and one
 * autoplayer serve all sessions, so the timeline and the challenge figures build up, while the
 * summary and the record are replaced by those of the latest session. The deferred saves are
 * flushed after the last session and before the exit status is worked out. A save folder in use
 * ends the command at once, with no flush, report or JSON line.
 */
#include "headless/AutoplayCommand.h"

#include "achievements/AchievementCatalogue.h"
#include "headless/AchievementTimes.h"
#include "headless/Autoplayer.h"
#include "headless/DeferredSyncFileSystem.h"
#include "headless/HeadlessClock.h"
#include "headless/SessionCommand.h"
#include "platform/QuitSignals.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace vellomir {

namespace {

// The summary goes beside the JSON: report.json → report.txt.
std::filesystem::path SummaryPath(const std::filesystem::path& report) {
    std::filesystem::path summary = report;
    // A report without an extension gets ".txt" added. One already named report.txt would be
    // overwritten by its own summary, so its summary goes to report.txt.summary.txt.
    summary.replace_extension(".txt");
    return summary == report ? std::filesystem::path(report.string() + ".summary.txt") : summary;
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Buffered text may reach the disk only on closing, so the stream is tested after that. A file
    // that could not be opened also ends up as false here.
    file.close();
    return static_cast<bool>(file);
}

// What the hand did in the run: fireflies, their events and the abilities, as readable lines.
std::string PlayLines(const nlohmann::ordered_json& play) {
    // The play object is empty when the session's summary had no "run" entry; the summary then
    // simply has no play lines.
    if (!play.contains("fireflies")) {
        return {};
    }
    std::string text = "\nFireflies: " + std::to_string(play["fireflies"]["seen"].get<int>()) + " seen, " +
                       std::to_string(play["fireflies"]["killed"].get<int>()) + " killed (" +
                       std::to_string(play["fireflies"]["rainbow"].get<int>()) +
                       " rainbow)\nEvents: " + std::to_string(play["events"]["triggered"].get<int>()) +
                       " triggered:";
    // The total is already printed, so only the single kinds follow, each as its name and count.
    for (const auto& [kind, count] : play["events"].items()) {
        if (kind != "triggered") {
            text += " " + kind + " " + std::to_string(count.get<int>());
        }
    }
    const auto& abilities = play["abilities"];
    // Energy seconds are cut to whole seconds, not rounded: 12.9 prints as 12.
    text += "\nAbilities: vortex " + std::to_string(abilities["shurikenVortex"].get<int>()) + " (" +
            std::to_string(abilities["shurikenVortexKills"].get<int>()) + " kills), rope hook " +
            std::to_string(abilities["ropeHook"].get<int>()) + " (" +
            std::to_string(abilities["ropeHookKills"].get<int>()) + " kills), energy " +
            std::to_string(static_cast<int>(abilities["energySeconds"].get<double>())) + " s (" +
            std::to_string(abilities["energyKills"].get<int>()) + " kills)\n";
    return text;
}

} // namespace

int RunAutoplayCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    const DateTime start = options.now.value_or(SystemClock{}.Now());
    HeadlessClock clock(start);
    // The autoplayer's data folder is a simulation's own, never the player's: its saves wait for the disk
    // once, at the end.
    DeferredSyncDevice files;
    Autoplayer autoplayer(*options.autoplay, start);
    PacingTimeline& timeline = autoplayer.timeline();
    // Captures the clock and the autoplayer by reference, so both must outlive every session that
    // calls it. The time passed on is the simulated one.
    const auto everySecond = [&] { autoplayer.EverySecond(clock.Now()); };

    nlohmann::ordered_json summary;
    bool allSaved = true;
    std::shared_ptr<const PlayerData> lastRecord; // the record the latest session left
    if (options.mixedDays == 0) {
        PlayedSession played =
            PlaySession(options, clock, options.seconds, options.seed, autoplayer.hand(), everySecond, err);
        summary = std::move(played.summary);
        lastRecord = std::move(played.record);
        if (summary.contains("saveFolderInUse")) {
            return kExitSaveFolderInUse;
        }
        allSaved = summary["saved"].get<bool>();
    }
    // Every session draws afresh, and the same seed plays the same days.
    std::uint32_t sessionSeed = options.seed;
    for (int day = 0; day < options.mixedDays && QuitSignals::Received() == 0; ++day) {
        for (const double hour : kMixedPlaySessionHours) {
            if (QuitSignals::Received() != 0) {
                break; // the session it ended has saved
            }
            // Counted from the start of the first day, not from the moment of the start: day 1
            // with hour 10.5 is 37800 seconds into the second day, 10:30.
            const DateTime begins = start.Date().AddDays(day).AddSeconds(hour * 3600.0);
            // The clock is never set back. With a start at 9:00 the 8:00 session of the first day
            // is skipped, and it takes no seed, since the seed only advances for sessions that are
            // played.
            if (begins < clock.Now()) {
                continue; // --now had already passed it
            }
            clock.Set(begins);
            PlayedSession played = PlaySession(options, clock, options.seconds, sessionSeed++,
                                               autoplayer.hand(), everySecond, err);
            summary = std::move(played.summary);
            lastRecord = std::move(played.record);
            if (summary.contains("saveFolderInUse")) {
                return kExitSaveFolderInUse;
            }
            allSaved = allSaved && summary["saved"].get<bool>();
        }
        // The record is null until a session has been played, for instance on a first day that
        // starts after the last session hour. The challenger's mark needs no record and is made
        // regardless.
        if (lastRecord != nullptr) {
            timeline.Mark("day " + std::to_string(day + 1), timeline.latest(), *lastRecord);
        }
        autoplayer.challenger().Mark("day " + std::to_string(day + 1));
    }
    // If no session ran, the summary is still a null value. These assignments turn it into an
    // object, which the value() call below needs, as it throws on anything else.
    summary["policy"] = AutoplayPolicyName(autoplayer.policy());
    summary["marks"] = timeline.Json()["marks"];

    // A failed flush counts as a failed save, so this has to come before the status is set.
    if (FileError error = files.Flush()) {
        err << "vellomir-headless: the saves may not survive a power cut: " << *error << "\n";
        allSaved = false;
    }
    int status = allSaved ? 0 : 1;
    if (!options.reportFile.empty()) {
        nlohmann::ordered_json report;
        report["policy"] = AutoplayPolicyName(autoplayer.policy());
        report["seed"] = options.seed;
        report["mixedDays"] = options.mixedDays;
        report["sessionSeconds"] = options.seconds;
        // Merges the timeline's keys into the top level of the report, where they replace any key
        // of the same name set above.
        report.update(timeline.Json());
        // The last session's run, read while its game still ran.
        const nlohmann::ordered_json play = summary.value("run", nlohmann::ordered_json::object());
        report["play"] = play;
        report["challenges"] = autoplayer.challenger().Json();
        if (lastRecord != nullptr) {
            report["achievements"] = AchievementTimesJson(
                AchievementCatalogue::Load(AchievementCatalogue::DefaultPath()), *lastRecord, start);
        }
        const std::filesystem::path path = options.reportFile;
        // The summary is not attempted once the JSON has failed. Either failure sets status 2,
        // which hides a 1 from a failed save.
        if (!WriteText(path, report.dump(2) + "\n") ||
            !WriteText(SummaryPath(path),
                       timeline.Summary() + PlayLines(play) + autoplayer.challenger().Summary())) {
            err << "vellomir-headless: cannot write the report " << path.string() << "\n";
            status = 2;
        }
    }
    // Printed even when the report could not be written; dump() without an indent keeps it on one
    // line.
    out << summary.dump() << '\n';
    return status;
}

} // namespace vellomir
