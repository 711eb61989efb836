/*
 * Runs the building economy each frame: it sums income, pays it out as gold, quotes prices,
 * reveals buildings and buys levels. UseCatalogue and CreateRows supply prices and rows, then
 * Setup reads the player record and sets dataSet, without which FrameUpdate does nothing. Income
 * is recomputed only while the shared incomeRecalculateForce flag is up; other frames reuse cached
 * sums. Purchases, the timer and the quantity unlock raise that flag, and PublishIncome lowers it.
 * A manual purchase relies on the quote left by CheckQuantityMultiplier, while automatic buying
 * goes straight to PayForLevels.
 */
#include "progression/BuildingManager.h"

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "core/UIButtonBuyQuantityState.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "localization/SettingsManager.h"
#include "persistence/SaveLoadManager.h"
#include "progression/Building.h"
#include "progression/CoinValue.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"

#include <algorithm>
#include <limits>

namespace vellomir {

namespace {

// Levels are stored in 16 bits. PayForLevels stops at 65535, so its narrowing cast cannot wrap a
// level back to 0.
constexpr int highestLevel = std::numeric_limits<std::uint16_t>::max();

std::size_t At(int id) {
    return static_cast<std::size_t>(id);
}

int LevelOf(const PlayerData& record, int id) {
    return record.buildingLevel[At(id)];
}

} // namespace

BuildingManager::BuildingManager() = default;

BuildingManager::State& BuildingManager::state() {
    return Runtime::State<State>();
}

BuildingManager::RunState& BuildingManager::runState() {
    return Runtime::State<RunState>();
}

BuildingManager::~BuildingManager() = default;

bool BuildingManager::ValidBuilding(int id) {
    if (id >= 0 && id < buildingCount) {
        return true;
    }
    ErrorLog::Write("Bad building index (" + std::to_string(id) + ")");
    return false;
}

// Prices go to the shared state, where the cost functions read them, while revenues stay in this
// object.
void BuildingManager::UseCatalogue(const BuildingCatalogue& catalogue) {
    for (int id = 0; id < buildingCount; ++id) {
        state().buildingPriceBase[At(id)] = catalogue.buildings[At(id)].priceBase;
        buildingRevenueBase[At(id)] = catalogue.buildings[At(id)].revenueBase;
    }
}

// ownRows_ owns the rows and buildings only points at them. Calling this again destroys the
// earlier rows, so pointers to them must not be kept.
void BuildingManager::CreateRows() {
    for (int id = 0; id < buildingCount; ++id) {
        ownRows_[At(id)] = std::make_unique<Building>();
        ownRows_[At(id)]->index = id;
        ownRows_[At(id)]->SetBuildings(*this);
        buildings[At(id)] = ownRows_[At(id)].get();
    }
}

void BuildingManager::Setup() {
    if (!Data::data()) {
        return;
    }
    PlayerData& record = *Data::data();
    for (int id = 0; id < buildingCount; ++id) {
        // The milestone comes first because WriteLevelText reads its next level and progress.
        milestones[At(id)].SetMilestone(LevelOf(record, id));
        WriteLevelText(id, record);
        record.buildingLevelMaxHad[At(id)] =
            std::max(record.buildingLevelMaxHad[At(id)], record.buildingLevel[At(id)]);
    }
    // Building 0 is always there to be bought, whatever a damaged record says.
    record.buildingDiscovered[0] = true;
    CheckBuildingObjectVisibility();
    RecalculateTotalBuildingLevels();
    const bool everAscended = record.ascendedTimesLifetime > 0;
    if (everAscended || state().buildingsTotal > buyQuantityUnlockLevelsAtSetup) {
        UnlockBuyQuantity(false);
    }
    // Set after the totals are counted, so that milestones loaded from the record are not
    // announced as newly reached.
    dataSet = true;
    imageButtonSideMenuAlpha = everAscended || state().buildingsTotal > 0 ? 1.0f : hiddenSideMenuAlpha;
}

void BuildingManager::UnlockBuyQuantity(bool firstUnlock) {
    UIButtonBuyQuantityState& selector = UIButtonBuyQuantityState::Live();
    selector.unlocked = true;
    // Once true it stays true: a later silent unlock does not take back an animated one.
    selector.unlockAnimated = selector.unlockAnimated || firstUnlock;
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->BuyQuantityUnlock(firstUnlock);
    }
    state().incomeRecalculateForce = true;
}

// An offset of 0 prices the next level to buy; at level 10, an offset of 2 prices from level 12. A
// bad index or absent record gives infinity, which fails every comparison with finite gold.
double BuildingManager::ReturnBuildingCost(int id, int buildingLevelsInFuture) const {
    if (!ValidBuilding(id) || !Data::data()) {
        return std::numeric_limits<double>::infinity();
    }
    return BuildingLevelPrice(state().buildingPriceBase[At(id)],
                              LevelOf(*Data::data(), id) + buildingLevelsInFuture,
                              Upgrade::state().upgrade.buildingCostDecreaseLevel);
}

// Multiplies the base revenue by one factor per bonus, so bonuses compound. With base 10,
// milestone multiplier 2 and level 5 the start is 100; a per-level bonus of 0.01 with 50 levels in
// total then makes it 150. The result is also cached under the two flags. The building's milestone
// must be current, since its multiplier is read here.
double BuildingManager::CalculateIncome(int id, bool includeFireflyEvent, bool onlyForOneLevel) {
    if (!ValidBuilding(id) || !Data::data()) {
        return 0.0;
    }
    const PlayerData& record = *Data::data();
    const Upgrades& modifiers = Upgrade::state().upgrade;
    double income = buildingRevenueBase[At(id)] * milestones[At(id)].multiplier;
    if (!onlyForOneLevel) {
        income *= LevelOf(record, id);
    }
    // gpsMod is a whole factor, not an extra share, so a value of 0 is skipped instead of wiping
    // out the income.
    if (modifiers.gpsMod > 0.0f) {
        income *= modifiers.gpsMod;
    }
    income *= 1.0f + modifiers.buildingGpsForEveryBuildingLevelMultiplier *
                         static_cast<float>(state().buildingsTotal);
    income *= 1.0f + modifiers.buildingGpsForEveryBuildingMilestoneMultiplier *
                         static_cast<float>(state().buildingMilestonesTotal);
    income *= 1.0f +
              modifiers.gpsExtraForAchievements * static_cast<float>(EconomyInputs::state().achievementsDone);
    income *= 1.0f + modifiers.gpsExtraForCompletedUpgradeTier;
    income *= 1.0f + modifiers.gpsExtraForDaysSinceStartEffective;
    if (modifiers.mpsBonusUnlocked) {
        income *= 1.0f + record.elixirBonusGps;
    }
    if (record.infiniteBonusGpsLevel > 0) {
        income *= 1.0f + infiniteSkillGpsBonus * static_cast<float>(record.infiniteBonusGpsLevel);
    }
    if (includeFireflyEvent) {
        income *= 1.0f + EconomyInputs::state().increaseMpSByEffective;
        income *= 1.0f + EconomyInputs::state().increaseGpsBIGByEffective;
        // The shop boost is a whole factor too: 2 doubles the income, while 0 or 1 leaves it
        // unchanged.
        income *= 1.0f + std::max(EconomyInputs::state().shopGpsBoostByEffective - 1.0f, 0.0f);
        // The weather boost serves both holidays, so it applies once for each running.
        if (EconomyInputs::state().christmasActive) {
            income *= 1.0f + EconomyInputs::state().snowStormGpsBoostByEffective;
        }
        if (EconomyInputs::state().springFestivalActive) {
            income *= 1.0f + EconomyInputs::state().snowStormGpsBoostByEffective;
        }
    }
    // FrameUpdate reads the two all-level caches on unforced frames, and CheckQuantityMultiplier
    // reads the one-level cache without events.
    auto& cache = includeFireflyEvent ? (onlyForOneLevel ? incomeSavedTrueTrue : incomeSavedTrueFalse)
                                      : (onlyForOneLevel ? incomeSavedFalseTrue : incomeSavedFalseFalse);
    cache[At(id)] = income;
    return income;
}

void BuildingManager::BuyBuilding(int id) {
    if (!ValidBuilding(id) || !Data::data() || !quotes_[At(id)].affordable) {
        return;
    }
    PlayerData& record = *Data::data();
    // Taken before the level changes, so AfterPurchase can tell whether a milestone was crossed.
    const int milestoneIndexBefore = milestones[At(id)].index;
    // Gold may have changed since the quote, so PayForLevels checks it again and may buy fewer
    // levels than quoted.
    const int levelsBought = PayForLevels(id, quantityToBuy[At(id)], record);
    if (levelsBought == 0) {
        return;
    }
    runState().highestQuantityBought = std::max(runState().highestQuantityBought, levelsBought);
    AfterPurchase(id, milestoneIndexBefore, record);
}

int BuildingManager::PayForLevels(int id, int quantity, PlayerData& record) {
    // Summed in the quote's order and paid at once, so a quote the gold covers is bought whole: paying
    // level after level would leave the last one short by a rounding error.
    const double gold = record.GoldNow();
    double paid = 0.0;
    int levelsBought = 0;
    while (levelsBought < quantity && LevelOf(record, id) + levelsBought < highestLevel) {
        // The record keeps its old level until the loop ends, so levelsBought is the offset.
        // Writing the level inside the loop would count each step twice. With 100 gold and prices
        // 30, 33, 36 and 40, three levels are bought for 99.
        const double price = ReturnBuildingCost(id, levelsBought);
        if (paid + price > gold) {
            break;
        }
        paid += price;
        ++levelsBought;
    }
    record.GoldDecrease(paid);
    record.buildingLevel[At(id)] = static_cast<std::uint16_t>(LevelOf(record, id) + levelsBought);
    record.buildingsOwnedLifetime += levelsBought;
    record.buildingsOwnedAscension += levelsBought;
    return levelsBought;
}

// Brings everything that depends on the level up to date after payment. The milestone is refreshed
// before the text that shows it, and the quotes are renewed before returning so the next purchase
// is tested against the new level and gold.
void BuildingManager::AfterPurchase(int id, int milestoneIndexBefore, PlayerData& record) {
    RecalculateTotalBuildingLevels();
    milestones[At(id)].SetMilestone(LevelOf(record, id));
    Building* row = buildings[At(id)];
    // Reaching level 1 from nothing is not a doubling.
    if (row != nullptr && milestoneIndexBefore > 0 && milestones[At(id)].index > milestoneIndexBefore) {
        ++row->profitBoostAnimationsPlayed;
    }
    WriteLevelText(id, record);
    record.buildingLevelMaxHad[At(id)] =
        std::max(record.buildingLevelMaxHad[At(id)], record.buildingLevel[At(id)]);
    if (row != nullptr) {
        ++row->levelUpAnimationsPlayed;
    }
    EconomyHooks::PlaySound("buildingBuy");
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->RequestSave();
    }
    if (!UIButtonBuyQuantityState::Live().unlocked && state().buildingsTotal >= buyQuantityUnlockLevels) {
        UnlockBuyQuantity(true);
    }
    CheckQuantityMultiplier();
    // Other buildings gain from the raised totals too, so the next frame recomputes all incomes.
    state().incomeRecalculateForce = true;
}

void BuildingManager::WriteLevelText(int id, const PlayerData& record) {
    Building* row = buildings[At(id)];
    if (row == nullptr) {
        return;
    }
    row->textLevel = SettingsManager::state().levelTranslation + " " + std::to_string(LevelOf(record, id));
    row->milestoneProgress = milestones[At(id)].ProgressToNext(LevelOf(record, id));
    // Without a further milestone the text is just the level; otherwise it reads like 7/10 after
    // the level word.
    if (milestones[At(id)].nextMilestoneLevel > 0) {
        row->textLevel += "/" + std::to_string(milestones[At(id)].nextMilestoneLevel);
    }
}

void BuildingManager::CheckQuantityMultiplier() {
    if (!Data::data()) {
        return;
    }
    const PlayerData& record = *Data::data();
    const double gold = record.GoldNow();
    for (int id = 0; id < buildingCount; ++id) {
        BuildingQuote& quote = quotes_[At(id)];
        quote = QuoteBuildingLevels(UIButtonBuyQuantityState::Live().buyQuantity,
                                    state().buildingPriceBase[At(id)], LevelOf(record, id),
                                    milestones[At(id)].nextMilestoneLevel,
                                    Upgrade::state().upgrade.buildingCostDecreaseLevel, gold);
        quantityToBuy[At(id)] = quote.quantity;
        Building* row = buildings[At(id)];
        if (row == nullptr) {
            continue;
        }
        // This is where the one-level cache is filled, so it has to run while the flag is still
        // up. The shown income is what the quoted levels add: 12 per level for 10 levels shows
        // 120.
        const double oneLevelIncome =
            state().incomeRecalculateForce ? CalculateIncome(id, false, true) : incomeSavedFalseTrue[At(id)];
        row->ShowQuote(oneLevelIncome * quote.quantity, quote.totalPrice, quote.quantity);
        row->buyButtonAffordable = quote.affordable;
    }
}

// Sixteen buildings at 65535 levels make 1048560, well within an int.
int BuildingManager::TotalBuildingLevels(const PlayerData& record) {
    int total = 0;
    for (int id = 0; id < buildingCount; ++id) {
        total += LevelOf(record, id);
    }
    return total;
}

void BuildingManager::RecalculateTotalBuildingLevels() {
    if (!Data::data()) {
        return;
    }
    const PlayerData& record = *Data::data();
    state().buildingsTotal = TotalBuildingLevels(record);
    const bool everAscended = record.ascendedTimesLifetime > 0;
    buttonUpgradesShown = everAscended || state().buildingsTotal > 0;
    if (!everAscended && state().buildingsTotal == 1 && HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->UpdateShineForTab(MenuTabs::upgrades, true);
    }
    const int milestonesBefore = state().buildingMilestonesTotal;
    state().buildingMilestonesTotal = 0;
    for (int id = 0; id < buildingCount; ++id) {
        // Counted from the recorded levels with a fresh Milestone, because AfterPurchase calls
        // this before it refreshes the cached one.
        Milestone milestone;
        milestone.SetMilestone(LevelOf(record, id));
        state().buildingMilestonesTotal += milestone.MilestonesPassed();
    }
    // Milestone bonuses and the tiers that count milestones must hear of a new one.
    if (dataSet && state().buildingMilestonesTotal > milestonesBefore &&
        UpgradeEvents::instance() != nullptr) {
        UpgradeEvents::instance()->UpgradeModifierRecalculate();
    }
}

void BuildingManager::CheckBuildingObjectVisibility() {
    if (!Data::data()) {
        return;
    }
    for (int id = 0; id < buildingCount; ++id) {
        if (buildings[At(id)] != nullptr) {
            buildings[At(id)]->shown = Data::data()->buildingDiscovered[At(id)];
        }
    }
}

// Reveals a building once the one before it has a level: with building 3 at level 0, building 4
// stays hidden. The check runs while the buildings tab is open or on a forced frame, and every
// frame for building 0. A locked Treasury ends the caller's loop.
void BuildingManager::DiscoverAndHint(int id, bool forced, PlayerData& record, bool& loopEnds) {
    bool& discovered = record.buildingDiscovered[At(id)];
    if (!discovered && (EconomyInputs::state().activeMenuTab == MenuTabs::buildings || id == 0 || forced)) {
        if (id == treasuryIndex && !Upgrade::state().upgrade.buildingTreasuryUnlocked) {
            loopEnds = true;
            return;
        }
        if (id > 0 && LevelOf(record, id - 1) == 0) {
            return;
        }
        discovered = true;
        if (buildings[At(id)] != nullptr) {
            buildings[At(id)]->shown = true;
        }
    }
    if (discovered) {
        ++state().buildingsDiscovered;
    }
    // A building that gets this far is already discovered, as the block above has either revealed
    // it or returned. The flag is raised with the hint, so later frames do not repeat it.
    if ((id == 0 || forced) && LevelOf(record, id) == 0 && !newBuildingBuyableShineUpdateCalled[At(id)] &&
        record.GoldNow() >= ReturnBuildingCost(id, 0)) {
        newBuildingBuyableShineUpdateCalled[At(id)] = true;
        if (id == 0) {
            imageButtonSideMenuAlpha = 1.0f;
            ++sideMenuUnlockAnimationsPlayed;
        }
        if (HUDEvents::instance() != nullptr) {
            HUDEvents::instance()->UpdateShineForTab(MenuTabs::buildings, false);
        }
    }
}

void BuildingManager::Update() {
    FrameUpdate(Time::state().deltaTime);
}

void BuildingManager::FrameUpdate(float deltaTime) {
    if (!dataSet || !Data::data()) {
        return;
    }
    PlayerData& record = *Data::data();
    incomeRecalculateTimer += deltaTime;
    if (incomeRecalculateTimer >= incomeRecalculateSeconds) {
        state().incomeRecalculateForce = true;
    }
    const bool forced = state().incomeRecalculateForce;
    // Both totals are rebuilt from zero every frame; without the reset they would grow with each
    // one.
    state().moneyPerSecond = 0.0;
    state().buildingsDiscovered = 0;
    double rawSum = 0.0;
    bool loopEnds = false;
    for (int id = 0; id < buildingCount && !loopEnds; ++id) {
        if (buildings[At(id)] == nullptr) {
            continue;
        }
        milestones[At(id)].SetMilestone(LevelOf(record, id));
        double raw = 0.0;
        if (forced) {
            state().moneyPerSecond += CalculateIncome(id, true, false);
            raw = CalculateIncome(id, false, false);
        } else {
            state().moneyPerSecond += incomeSavedTrueFalse[At(id)];
            raw = incomeSavedFalseFalse[At(id)];
        }
        rawSum += raw;
        DiscoverAndHint(id, forced, record, loopEnds);
    }
    // Must come before PublishIncome, which lowers the flag that tells the quotes to recompute.
    CheckQuantityMultiplier();
    // Income is per second, so 600 per second over a 0.02 second frame adds 12 gold.
    record.GoldIncrease(state().moneyPerSecond * deltaTime);
    if (forced) {
        PublishIncome(rawSum, record);
    }
    // Runs after PublishIncome, so the recalculation a purchase asks for is not cleared in the
    // same frame.
    if (record.autoBuyBuildings) {
        AutoBuyBuildings();
    }
}

void BuildingManager::PublishIncome(double rawSum, PlayerData& record) {
    record.gpsRaw = rawSum;
    record.gpsFull = state().moneyPerSecond;
    record.goldMaxAscension = std::max(record.goldMaxAscension, record.GoldNow());
    record.goldMaxLifetime = std::max(record.goldMaxLifetime, record.GoldNow());
    // gpsFull was assigned just above, so the peaks already include this frame's income.
    record.gpsFullMaxAscension = std::max(record.gpsFullMaxAscension, record.gpsFull);
    record.gpsFullMaxLifetime = std::max(record.gpsFullMaxLifetime, record.gpsFull);
    MainControllerState::Live().coinValueEffective = CoinValueEffective(Upgrade::state().upgrade, record);
    incomeRecalculateTimer = 0.0f;
    state().incomeRecalculateForce = false;
}

// Buys back levels up to the highest once held: a peak of 50 and a level of 20 leave 30 to buy.
// Lower ids spend the gold first, and a partial purchase is kept.
void BuildingManager::AutoBuyBuildings() {
    PlayerData& record = *Data::data();
    bool anyLeft = false;
    for (int id = 0; id < buildingCount; ++id) {
        const int missing = record.buildingLevelMaxHad[At(id)] - LevelOf(record, id);
        if (missing <= 0) {
            continue;
        }
        // Set before paying, so a building that is too expensive for now keeps automatic buying
        // on. It turns off on the first pass that finds nothing missing, which is after the last
        // purchase.
        anyLeft = true;
        const int milestoneIndexBefore = milestones[At(id)].index;
        const int levelsBought = PayForLevels(id, missing, record);
        if (levelsBought > 0) {
            AfterPurchase(id, milestoneIndexBefore, record);
        }
    }
    if (!anyLeft) {
        record.autoBuyBuildings = false;
        ErrorLog::Write("Auto buy Buildings turned off; All buildings to max level had");
    }
}

} // namespace vellomir
