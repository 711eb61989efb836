#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"
#include "progression/BuildingCatalogue.h"
#include "progression/BuildingMilestone.h"
#include "progression/BuildingPricing.h"

#include <array>
#include <memory>

namespace vellomir {

class Building;
struct PlayerData;

/// The idle half of the economy: sixteen buildings bought level by level with gold, each level
/// earning gold every second and each milestone doubling a building's earnings. Owns the price and
/// income arithmetic, the buy quantities, the discovery of the next building and the per-frame
/// payment of building income. Levels, discovery and counters live in the game-state record.
class BuildingManager : public Component, public SingleInstance<BuildingManager> {
public:
    using Milestone = BuildingMilestone;

    static constexpr int buildingCount = BuildingCatalogue::buildingCount;
    /// The Treasury: research must unlock it before it can be discovered.
    static constexpr int treasuryIndex = 15;
    /// Seconds between two full recomputations of every income.
    static constexpr float incomeRecalculateSeconds = 5.0f;
    /// Building levels that reveal the buy-quantity selector during play, and at set-up (more than).
    static constexpr int buyQuantityUnlockLevels = 30;
    static constexpr int buyQuantityUnlockLevelsAtSetup = 25;
    /// Income fraction per level of the repeatable income skill (`Ascending::infiniteSkillGpsBonus`).
    static constexpr float infiniteSkillGpsBonus = 0.02f;

    static constexpr double buildingPriceMultipliers = buildingPriceGrowth;
    /// Class-wide state of the buildings, owned by the live runtime (`state()`); every scene starts afresh.
    struct State {
        /// Gold per second of all buildings with every boost; recomputed every frame.
        double moneyPerSecond = 0.0;
        /// Price of the first level of each building (shared: the Treasury unlock's description reads it).
        std::array<double, buildingCount> buildingPriceBase{};
        /// Sum of the sixteen levels.
        int buildingsTotal = 0;
        /// Milestones passed over all buildings.
        int buildingMilestonesTotal = 0;
        /// Buildings counted as discovered in the latest frame.
        int buildingsDiscovered = 0;
        /// Request to recompute every income this frame.
        bool incomeRecalculateForce = true;
    };
    static State& state();
    /// What outlives a scene reload within one run of the game (`runState()`).
    struct RunState {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// Most levels bought in one press since start-up.
        int highestQuantityBought = 0;
    };
    static RunState& runState();
    /// Gold per second of one level of each building.
    std::array<double, buildingCount> buildingRevenueBase{};
    /// Levels the next press of each buy button buys; recomputed every frame.
    std::array<int, buildingCount> quantityToBuy{};
    std::array<Milestone, buildingCount> milestones{};
    /// The upgrades tab's side-menu button is shown (once any building is owned).
    bool buttonUpgradesShown = false;
    /// Transparency of the side-menu button: almost invisible until the first building.
    float imageButtonSideMenuAlpha = hiddenSideMenuAlpha;
    /// Times the side-menu button's unlock animation was started.
    int sideMenuUnlockAnimationsPlayed = 0;
    /// The rows of the buildings menu, by index; an empty slot is a missing row and is skipped.
    std::array<Building*, buildingCount> buildings{};
    /// Set-up has run; nothing happens per frame before it.
    bool dataSet = false;
    /// Per building: the hint that it has become affordable was raised.
    std::array<bool, buildingCount> newBuildingBuyableShineUpdateCalled{};
    /// Seconds since the last full income recomputation.
    float incomeRecalculateTimer = 0.0f;
    /// Caches of `CalculateIncome`, named by its flags (include firefly events, only one level).
    std::array<double, buildingCount> incomeSavedTrueFalse{};
    std::array<double, buildingCount> incomeSavedFalseTrue{};
    std::array<double, buildingCount> incomeSavedFalseFalse{};
    std::array<double, buildingCount> incomeSavedTrueTrue{};

    static constexpr float hiddenSideMenuAlpha = 0.01f;

    BuildingManager();
    ~BuildingManager() override;
    BuildingManager(const BuildingManager&) = delete;
    BuildingManager& operator=(const BuildingManager&) = delete;

    /// Takes the bases of the sixteen buildings.
    void UseCatalogue(const BuildingCatalogue& catalogue);
    /// Gives the manager sixteen rows of its own, for rules run without a menu scene (their press-and-hold
    /// is advanced by whoever drives the frames).
    void CreateRows();

    /// Run set-up, after the research, ascension, store and star-upgrade set-ups: milestones, level
    /// texts, highest levels held, discovery, totals, the buy-quantity selector and the side-menu
    /// button.
    void Setup();
    /// Price of the level that follows `buildingLevelsInFuture` further levels of building `id`.
    double ReturnBuildingCost(int id, int buildingLevelsInFuture) const;
    /// Gold per second of building `id`, with or without the firefly-event, store and holiday boosts,
    /// for all its levels or one; the result is also kept in the matching cache.
    double CalculateIncome(int id, bool includeFireflyEvent, bool onlyForOneLevel);
    /// Buys the quoted number of levels of building `id`, each at its own price, when the latest
    /// quote was affordable. Gold that runs short part-way ends the purchase at the last level it
    /// paid for, with every total brought up to date.
    void BuyBuilding(int id);
    /// Quotes every row for the selected quantity: levels, total price, texts and affordability.
    void CheckQuantityMultiplier();
    /// Recomputes `buildingsTotal` and `buildingMilestonesTotal`.
    void RecalculateTotalBuildingLevels();
    /// Shows each row when its building is discovered.
    void CheckBuildingObjectVisibility();
    /// The per-frame work: milestones, incomes (fully on forced frames, else from the caches),
    /// discovery and hints, quotes, and the payment of `moneyPerSecond` × frame time.
    void FrameUpdate(float deltaTime);
    void Update() override;
    /// Developer aid: buys every building back up to the highest level it ever had.
    void AutoBuyBuildings();

    /// The latest quote of building `id`; its `affordable` flag decides whether a press buys.
    const BuildingQuote& Quote(int id) const { return quotes_[static_cast<std::size_t>(id)]; }

    /// The selector of how many levels a press buys appears (the interface shows it through the HUD hub).
    void UnlockBuyQuantity(bool firstUnlock);
    /// Whether `id` names a building; logs "Bad building index (" otherwise.
    static bool ValidBuilding(int id);
    /// The building levels `record` owns, counted from the record itself: right even before `Setup`.
    static int TotalBuildingLevels(const PlayerData& record);

private:
    void WriteLevelText(int id, const PlayerData& record);
    /// Buys up to `quantity` levels of `id` one by one at their own prices; returns how many.
    int PayForLevels(int id, int quantity, PlayerData& record);
    /// Bookkeeping after levels were bought; `milestoneIndexBefore` detects a doubling.
    void AfterPurchase(int id, int milestoneIndexBefore, PlayerData& record);
    void DiscoverAndHint(int id, bool forced, PlayerData& record, bool& loopEnds);
    void PublishIncome(double rawSum, PlayerData& record);

    std::array<BuildingQuote, buildingCount> quotes_{};
    std::array<std::unique_ptr<Building>, buildingCount> ownRows_;
};

} // namespace vellomir
