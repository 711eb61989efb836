#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/PlayerEvents.h"
#include "core/UpgradeEvents.h"
#include "customization/FirstCharacterChoice.h"
#include "enemies/LivingEnemies.h"
#include "engine/Clock.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "platform/MemoryStoredPreferences.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "runner/PlayerController.h"
#include "runner/RunContent.h"
#include "runner/StageEnemySpawner.h"
#include "session/GameSession.h"
#include "session/MainController.h"
#include "session/RunScene.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace vellomir {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One drawn frame of a busy stage (its fixed steps, physics and trigger calls included): every tier
// open, full waves a short gap apart, the runner at a high step slashing every enemy in reach, coins
// bursting, after-images fading.
void BM_RunFramePopulatedStage(benchmark::State& state) {
    ErrorLog::SetEcho(false);
    {
        Runtime runtime;
        Data::data() = std::make_shared<PlayerData>();
        Data::data()->skinFirstChoiceDoneNew = true;
        Data::data()->ascendedTimesLifetime = 1;
        runtime.SetSceneBuilder("game", [](Scene& scene) {
            GameObject& hubs = scene.CreateObject("Event hubs");
            hubs.AddComponent<PlayerEvents>();
            hubs.AddComponent<HUDEvents>();
            hubs.AddComponent<UpgradeEvents>();
            BuildRunScene(scene, RunContent::Shipped());
        });
        runtime.LoadScene("game");
        // The scene starts with the defaults; the busy stage's research comes after it is built.
        Upgrade::state().upgrade.coinBaseValue = 1;
        Upgrade::state().upgrade.coinChanceForDiamondEffective = 0.05f;
        EconomyOutputs::state().tierEnemiesUnlocked = 3;
        EconomyOutputs::state().enemyWaveDensityEffective = 1.0f;
        EconomyOutputs::state().distanceToSpawnNextClusterNormal = 15.0f;
        MainController::state().bootupDone = true;
        MainController::state().coinValueEffective = 1;
        SpeedStepMax::state().speedStepMaxEffective = 12;
        PlayerController::state().speedStepNow = 12;
        bool inRange = false;
        PlayerEvents::instance()->OnEnemyInRange.Subscribe([&inRange] { inRange = true; });
        auto frame = [&] {
            if (inRange) {
                PlayerController::instance()->ButtonKatanaSlash();
                inRange = false;
            }
            runtime.Frame(kFrame);
        };
        for (int i = 0; i < 60 * 20; ++i) {
            frame();
        }
        // The enemies in play come and go with the waves: a count taken at the last frame alone can read 0
        // on a busy stage, so the mean and the fewest over the timed frames say how busy it was.
        std::size_t listedTotal = 0;
        std::size_t listedFewest = SIZE_MAX;
        for (auto _ : state) {
            frame();
            const std::size_t listed = LivingEnemies::state().enemyList.size();
            listedTotal += listed;
            listedFewest = std::min(listedFewest, listed);
        }
        state.counters["objects"] = static_cast<double>(runtime.objects().size());
        state.counters["enemiesListedMean"] =
            static_cast<double>(listedTotal) /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["enemiesListedFewest"] = static_cast<double>(listedFewest);
    }
}
BENCHMARK(BM_RunFramePopulatedStage)->Unit(benchmark::kMicrosecond);

// A whole game session as the headless driver plays it, from the start scene on: how many seconds of
// play one second of the machine simulates.
void BM_HeadlessRunSimulatedSeconds(benchmark::State& state) {
    ErrorLog::SetEcho(false);
    const testing::TemporaryFolder temporary;
    if (temporary.Path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path& folder = temporary.Path();
    ManualClock clock{DateTime::FromCivil(2026, 6, 1, 12, 0, 0)};
    Clock::SetDevice(&clock);
    {
        MemoryStoredPreferences preferences;
        GameSession session(
            GameSessionSetup{folder, VELLOMIR_DEFAULT_ASSETS_DIR, nullptr, &preferences, {}, false});
        session.Start();
        bool inRange = false;
        PlayerEvents* listened = nullptr;
        std::int64_t frames = 0;
        for (auto _ : state) {
            if (PlayerEvents::instance() != nullptr && PlayerEvents::instance() != listened) {
                listened = PlayerEvents::instance();
                listened->OnEnemyInRange.Subscribe([&inRange] { inRange = true; });
            }
            if (Data::data() != nullptr && !Data::data()->skinFirstChoiceDoneNew) {
                StartupButtonSelectCharacter(0, 0);
            }
            if (inRange && PlayerController::instance() != nullptr) {
                PlayerController::instance()->ButtonKatanaSlash();
                inRange = false;
            }
            clock.AdvanceSeconds(kFrame);
            session.Frame(kFrame);
            ++frames;
        }
        state.counters["simulatedSecondsPerSecond"] =
            benchmark::Counter(static_cast<double>(frames) * kFrame, benchmark::Counter::kIsRate);
    }
    Clock::SetDevice(nullptr);
}
BENCHMARK(BM_HeadlessRunSimulatedSeconds)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vellomir
