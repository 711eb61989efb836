#include "core/Data.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "progression/Building.h"
#include "progression/BuildingManager.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeTier.h"
#include "ui/UIButtonBuyQuantity.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace vellomir {
namespace {

// A late game: every building at 150 levels and gold for hundreds more of each.
class LateGameBuildings {
public:
    LateGameBuildings() {
        ErrorLog::SetEcho(false);
        Data::data() = std::make_shared<PlayerData>();
        for (int id = 0; id < BuildingManager::buildingCount; ++id) {
            Data::data()->buildingLevel[static_cast<std::size_t>(id)] = 150;
            Data::data()->buildingDiscovered[static_cast<std::size_t>(id)] = true;
        }
        Data::data()->GoldIncrease(1e300);
        UpgradeManager::RecalculateModifiers();
        manager.UseCatalogue(BuildingCatalogue::Load(BuildingCatalogue::DefaultPath()));
        manager.CreateRows();
        manager.Setup();
        UIButtonBuyQuantity::state().buyQuantity = BuyQuantity::xMax;
    }
    /// The buildings' shared state lives in a runtime.
    Runtime runtime;
    BuildingManager manager;
};

// One frame of the building manager with all sixteen buildings quoted at the largest quantity (500
// levels each): the incomes come from the caches, prices, quantities and texts are redone.
void BM_BuildingFrameMaxQuantity(benchmark::State& state) {
    LateGameBuildings game;
    for (auto _ : state) {
        game.manager.FrameUpdate(1.0f / 60.0f);
    }
}
BENCHMARK(BM_BuildingFrameMaxQuantity);

// The same frame when every income is recomputed (every 5 s, after a purchase or a modifier change).
void BM_BuildingFrameMaxQuantityForced(benchmark::State& state) {
    LateGameBuildings game;
    for (auto _ : state) {
        BuildingManager::state().incomeRecalculateForce = true;
        game.manager.FrameUpdate(1.0f / 60.0f);
    }
}
BENCHMARK(BM_BuildingFrameMaxQuantityForced);

// A catalogue as large as the saved tables allow: 50 tiers of 20 upgrades of `steps` steps each,
// every step bought, so a run set-up replays 1000 × steps bonuses.
ResearchCatalogue MaximalCatalogue(int steps) {
    ResearchCatalogue catalogue;
    for (int tier = 0; tier < UpgradeManager::maxTiers; ++tier) {
        ResearchTierEntry entry;
        entry.tier = tier;
        entry.basePriceNotation = tier + 1;
        entry.pricePowerBy = 1.5f;
        for (int index = 0; index < UpgradeManager::maxUpgrades; ++index) {
            ResearchUpgradeEntry upgrade;
            upgrade.index = index;
            upgrade.maxStep = steps;
            upgrade.priceMultiplier = 1.5f;
            upgrade.upgradeVariable.upgradeType = index % 2 == 0 ? UpgradeType::gps : UpgradeType::coin;
            upgrade.upgradeVariable.SetSubType(index % 2 == 0 ? 1 : 2); // GpsMod, CoinBaseValue: list bonuses
            upgrade.upgradeVariable.incrementBy = 0.1f;
            entry.upgrades.push_back(upgrade);
        }
        catalogue.tiers.push_back(entry);
    }
    return catalogue;
}

// The research part of a run set-up (`RefreshRun`): a fresh modifier record, every saved step restored
// and replayed, the modifiers recalculated.
void BM_ResearchReplayMaximalCatalogue(benchmark::State& state) {
    ErrorLog::SetEcho(false);
    Runtime runtime;
    Data::data() = std::make_shared<PlayerData>();
    const int steps = static_cast<int>(state.range(0));
    UpgradeManager manager;
    manager.UseCatalogue(MaximalCatalogue(steps));
    for (auto& tier : Data::data()->upgrades) {
        tier.fill(steps);
    }
    for (auto _ : state) {
        manager.Setup();
        benchmark::DoNotOptimize(Upgrade::state().upgrade.gpsMod);
    }
    state.counters["steps replayed"] = static_cast<double>(UpgradeManager::state().upgradesBought);
}
BENCHMARK(BM_ResearchReplayMaximalCatalogue)->Arg(1)->Arg(10);

// The same for the shipped catalogue with every step bought.
void BM_ResearchReplayShippedCatalogue(benchmark::State& state) {
    ErrorLog::SetEcho(false);
    Runtime runtime;
    Data::data() = std::make_shared<PlayerData>();
    UpgradeManager manager;
    manager.UseCatalogue(ResearchCatalogue::Load(ResearchCatalogue::DefaultPath()));
    for (const auto& tier : manager.tiers) {
        for (const auto& upgrade : tier->upgrades) {
            Data::data()
                ->upgrades[static_cast<std::size_t>(tier->tier)][static_cast<std::size_t>(upgrade->index)] =
                upgrade->Steps();
        }
    }
    for (auto _ : state) {
        manager.Setup();
        benchmark::DoNotOptimize(Upgrade::state().upgrade.gpsMod);
    }
}
BENCHMARK(BM_ResearchReplayShippedCatalogue);

} // namespace
} // namespace vellomir
