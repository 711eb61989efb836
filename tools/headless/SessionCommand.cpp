/*
 * Runs a game session from the command line and prints the outcome as JSON. PlaySession steps the
 * game in frames of equal length on a simulated clock, with RunPlay acting around each frame, then
 * quits the session and sums it up. RunSessionCommand wraps that for a single session or hands
 * over to autoplay, while the dump command only reads the saved record.
 */
#include "headless/SessionCommand.h"

#include "core/Data.h"
#include "customization/FirstCharacterChoice.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "headless/AutoplayCommand.h"
#include "headless/HeadlessClock.h"
#include "headless/RunPlay.h"
#include "platform/QuitSignals.h"
#include "progression/BuildingManager.h"
#include "session/GameSession.h"
#include "session/MainController.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <vector>

namespace vellomir {

namespace {

GameSessionSetup SetupFor(const HeadlessOptions& options) {
    GameSessionSetup setup;
    setup.dataFolder = options.dataDir;
    setup.assetsFolder = VELLOMIR_DEFAULT_ASSETS_DIR;
    return setup;
}

// Call it after ApplicationQuit, since "saved" reports how the last quit went.
nlohmann::ordered_json Summary(const GameSession& session, double secondsPlayed, const RunPlay& run) {
    const PlayerData& data = *Data::data();
    nlohmann::ordered_json summary;
    summary["secondsSimulated"] = secondsPlayed;
    summary["gold"] = data.gold;
    summary["gpsRaw"] = data.gpsRaw;
    summary["gpsFull"] = data.gpsFull;
    summary["buildingLevel"] = std::vector<int>(data.buildingLevel.begin(),
                                                data.buildingLevel.begin() + BuildingManager::buildingCount);
    summary["timeActivePlay"] = data.timeActivePlay;
    summary["enemiesDestroyedTotalLifetime"] = data.enemiesDestroyedTotalLifetime;
    summary["daysPlayedDifferent"] = data.daysPlayedDifferent;
    summary["awayIncomeEarnedLifetime"] = data.awayIncomeEarnedLifetime;
    summary["bootupDone"] = MainController::state().bootupDone;
    summary["saveCounter"] = data.saveCounter;
    summary["saved"] = session.lastQuitSaved();
    summary["run"] = run.Summary();
    return summary;
}

} // namespace

PlayedSession PlaySession(const HeadlessOptions& options, HeadlessClock& clock, double seconds,
                          std::uint32_t seed, RunPlay& run, const std::function<void()>& everySecond,
                          std::ostream& err) {
    GameSession session(SetupFor(options));
    // Checked before Start, so a folder in use is never played on. The caller gets a summary
    // holding just this marker, and a null record.
    if (session.saveFolderInUse()) {
        err << SaveFolderInUseText(options);
        return {nlohmann::ordered_json{{"saveFolderInUse", true}}, nullptr};
    }
    Random::InitState(seed); // after the session's runtime has set its own default
    session.Start();

    // At 60 frames a second, 10 seconds become 600 frames of 1/60 s, and a save every 30 seconds
    // falls on every 1800th frame. The minimum of 1 protects the remainders below from a zero
    // divisor when a rate rounds down to 0; a save interval of 0 turns these saves off.
    const float frame = static_cast<float>(1.0 / options.fps);
    const auto frames = static_cast<std::int64_t>(std::llround(seconds * options.fps));
    const auto framesPerSecond = std::max<std::int64_t>(1, std::llround(options.fps));
    const auto framesPerSave =
        options.saveEvery > 0 ? std::max<std::int64_t>(1, std::llround(options.saveEvery * options.fps)) : 0;
    std::int64_t played = 0;
    // A quit signal ends the session the way quitting does: with the save below.
    for (; played < frames && !Application::state().quitRequested && QuitSignals::Received() == 0; ++played) {
        // The clock moves first so that the frame runs at its new time, and the presses come
        // before the frame that is to act on them.
        clock.Advance(frame);
        run.BeforeFrame(session.runtime());
        session.Frame(frame);
        run.AfterFrame();
        // `played` does not yet include the frame just run, hence the + 1: at 60 frames a second,
        // a one-second interval first saves after frame 60. The line is written only if SaveNow
        // succeeds.
        if (framesPerSave > 0 && (played + 1) % framesPerSave == 0 && Data::data() != nullptr &&
            session.saves().SaveNow()) {
            err << "saved " << std::setprecision(9) << Data::data()->timeActivePlay << std::endl;
        }
        // A player's first act is the character choice; the driver makes it as soon as it is asked.
        if (!options.noFirstChoice && Data::data() != nullptr && !Data::data()->skinFirstChoiceDoneNew) {
            StartupButtonSelectCharacter(0, 0);
        }
        if (everySecond && (played + 1) % framesPerSecond == 0) {
            everySecond();
        }
    }
    session.ApplicationQuit();
    // Time comes from the frames really run, so a session stopped after 90 frames at 60 a second
    // reports 1.5 seconds.
    return {Summary(session, static_cast<double>(played) / options.fps, run), Data::data()};
}

int RunSessionCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    if (options.autoplay) {
        return RunAutoplayCommand(options, out, err);
    }
    HeadlessClock clock(options.now.value_or(SystemClock{}.Now()));
    RunPlay run;
    const nlohmann::ordered_json summary =
        PlaySession(options, clock, options.seconds, options.seed, run, {}, err).summary;
    // This has to come before "saved" is read, because the marker summary has no such key.
    // Otherwise the exit code is 0 if the quit saved and 1 if not.
    if (summary.contains("saveFolderInUse")) {
        return kExitSaveFolderInUse;
    }
    out << summary.dump() << '\n';
    return summary["saved"].get<bool>() ? 0 : 1;
}

int RunDumpRecordCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& /*err*/) {
    HeadlessClock clock(options.now.value_or(SystemClock{}.Now()));
    GameSessionSetup setup = SetupFor(options);
    setup.onlyReads = true;
    GameSession session(setup);
    // The session is never started here; the record is peeked at and printed with an indent of
    // two.
    out << session.saves().PeekRecord()->ToJson().dump(2) << '\n';
    return 0;
}

} // namespace vellomir
