#include "engine/DateTime.h"
#include "engine/ErrorLog.h"
#include "headless/Autoplayer.h"
#include "headless/DeferredSyncFileSystem.h"
#include "headless/HeadlessClock.h"
#include "headless/SessionCommand.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace vellomir {
namespace {

constexpr double kSessionSeconds = 600.0;

// The headless driver's autoplay as `--autoplay best-payback` plays it, from a new game on: each
// iteration is a ten-minute session that goes on from the saves of the one before (start-up, the
// hand slashing and tapping, shopping every second, the timeline, saving as the game does, quitting),
// its saves waiting for the disk only at the end, as the command's do.
// The counter is simulated game seconds per second of the one core it runs on.
void BM_AutoplaySimulatedSeconds(benchmark::State& state) {
    ErrorLog::SetEcho(false);
    const testing::TemporaryFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    HeadlessOptions options;
    options.dataDir = folder.Path().string();
    options.autoplay = AutoplayPolicy::bestPayback;
    const DateTime start = DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
    {
        HeadlessClock clock(start);
        DeferredSyncDevice files;
        Autoplayer autoplayer(*options.autoplay, start);
        std::ostringstream err;
        double simulated = 0.0;
        for (auto _ : state) {
            PlaySession(
                options, clock, kSessionSeconds, options.seed, autoplayer.hand(),
                [&] { autoplayer.EverySecond(clock.Now()); }, err);
            simulated += kSessionSeconds;
        }
        state.counters["simulatedSecondsPerSecond"] =
            benchmark::Counter(simulated, benchmark::Counter::kIsRate);
        state.counters["tiersOpen"] = static_cast<double>(autoplayer.timeline().Json()["tiers"].size());
    }
}
// Twelve sessions: the first two hours of a game, as the economy grows.
BENCHMARK(BM_AutoplaySimulatedSeconds)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
} // namespace vellomir
