#include "headless/AutoplayShopper.h"

#include "core/Data.h"
#include "progression/Building.h"
#include "progression/BuildingManager.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeTier.h"

#include <algorithm>

namespace vellomir {

namespace {

constexpr int kPressesPerVisit = 200;
// A research step is worth up to this many building levels: a multiplier beats one more level.
constexpr double kResearchWorthLevels = 20.0;
// Gold per second assumed when nothing comes in yet, so that waits stay finite.
constexpr double kIncomeFloor = 1e-3;
// The longest a player saves up for one building level, in seconds of income (an hour, as often as the
// idle player looks in); a level further off waits while the gold buys what it can now.
constexpr double kLongestWaitSeconds = 3600.0;

struct BuildingChoice {
    int id = -1;
    double price = 0.0;
};

bool Discovered(int id) {
    return Data::data()->buildingDiscovered[static_cast<std::size_t>(id)];
}

BuildingChoice CheapestBuilding(const BuildingManager& buildings) {
    BuildingChoice cheapest;
    for (int id = 0; id < BuildingManager::buildingCount; ++id) {
        const double price = Discovered(id) ? buildings.ReturnBuildingCost(id, 0) : 0.0;
        if (Discovered(id) && (cheapest.id < 0 || price < cheapest.price)) {
            cheapest = {id, price};
        }
    }
    return cheapest;
}

// The level that has earned its price back soonest, counting the wait until the gold covers it: a cheap
// level now beats a better one that takes minutes to save for, and one that takes longer than
// `kLongestWaitSeconds` to save for is left for later.
BuildingChoice BestPaybackBuilding(BuildingManager& buildings, double incomePerSecond) {
    const double gold = Data::data()->GoldNow();
    const double incomeNow = std::max(incomePerSecond, kIncomeFloor);
    BuildingChoice best;
    double bestSeconds = 0.0;
    for (int id = 0; id < BuildingManager::buildingCount; ++id) {
        if (!Discovered(id)) {
            continue;
        }
        const double price = buildings.ReturnBuildingCost(id, 0);
        const double wait = std::max(0.0, price - gold) / incomeNow;
        if (wait > kLongestWaitSeconds) {
            continue;
        }
        const double income = buildings.CalculateIncome(id, false, true);
        const double seconds = wait + (income > 0 ? price / income : price / kIncomeFloor);
        if (best.id < 0 || seconds < bestSeconds) {
            best = {id, price};
            bestSeconds = seconds;
        }
    }
    return best;
}

bool PressBuilding(BuildingManager& buildings, int id) {
    Building* row = buildings.buildings[static_cast<std::size_t>(id)];
    if (row == nullptr) {
        return false;
    }
    const int levelBefore = Data::data()->buildingLevel[static_cast<std::size_t>(id)];
    buildings.CheckQuantityMultiplier(); // the quote a press honours is refreshed every frame
    row->ButtonBuy();
    return Data::data()->buildingLevel[static_cast<std::size_t>(id)] > levelBefore;
}

} // namespace

UpgradeButton* AutoplayShopper::CheapestResearch(UpgradeManager& research) {
    UpgradeButton* cheapest = nullptr;
    for (const auto& tier : research.tiers) {
        if (!tier->tierUnlocked || tier->tierComplete) {
            continue;
        }
        for (const auto& upgrade : tier->upgrades) {
            if (!upgrade->upgradeDone && (cheapest == nullptr || upgrade->GetPrice() < cheapest->price)) {
                cheapest = upgrade.get();
            }
        }
    }
    return cheapest;
}

bool AutoplayShopper::AnythingAffordable(BuildingManager& buildings, UpgradeManager& research) {
    const double gold = Data::data()->GoldNow();
    const BuildingChoice building = CheapestBuilding(buildings);
    const UpgradeButton* step = CheapestResearch(research);
    return (building.id >= 0 && building.price <= gold) || (step != nullptr && step->price <= gold);
}

int AutoplayShopper::Shop(BuildingManager& buildings, UpgradeManager& research,
                          double incomePerSecond) const {
    if (Data::data() == nullptr) {
        return 0;
    }
    int bought = 0;
    for (int press = 0; press < kPressesPerVisit; ++press) {
        const double gold = Data::data()->GoldNow();
        UpgradeButton* step = CheapestResearch(research);
        const bool stepAffordable = step != nullptr && step->price <= gold;
        const BuildingChoice building = policy_ == AutoplayPolicy::greedyCheapest
                                            ? CheapestBuilding(buildings)
                                            : BestPaybackBuilding(buildings, incomePerSecond);
        const bool buildingAffordable = building.id >= 0 && building.price <= gold;
        // Greedy takes whichever is cheaper; best-payback prefers a step worth a few levels, even when
        // that means waiting for it rather than buying the level.
        const bool researchFirst =
            stepAffordable && (policy_ == AutoplayPolicy::greedyCheapest
                                   ? !buildingAffordable || step->price <= building.price
                                   : building.id < 0 || step->price <= kResearchWorthLevels * building.price);
        bool pressed = false;
        if (researchFirst) {
            pressed = step->ButtonBuyUpgrade();
        } else if (buildingAffordable) {
            pressed = PressBuilding(buildings, building.id);
        }
        if (!pressed) {
            return bought;
        }
        ++bought;
    }
    return bought;
}

} // namespace vellomir
