#pragma once

#include "core/EnemyType.h"
#include "engine/Event.h"
#include "progression/HoldToBuy.h"
#include "progression/ResearchCatalogue.h"
#include "progression/UpgradeButton.h"

#include <memory>
#include <string>
#include <vector>

namespace vellomir {

class HUDEvents;
class UpgradeEvents;
class UpgradeManager;

/// One research tier: its upgrades, when it opens (enough steps bought in the tiers before it),
/// when it is complete (every upgrade at its last step) and its buy-all button. It holds what the
/// tier shows — lock, steps still needed, check mark, buy-all — and never draws.
class UpgradeTier {
public:
    /// Buy-all buys at most this many steps per press.
    static constexpr int buyAllRoundsMax = 51;
    /// Seconds between two affordability checks of the buy-all button (while held: 0.01 s).
    static constexpr float buyAllCheckSeconds = 0.2f;
    static constexpr float buyAllCheckSecondsHeld = 0.01f;

    UpgradeManager* upgradeManager = nullptr;
    /// 0-based; shown as `tier` + 1.
    int tier = 0;
    /// Steps of the earlier tiers that may still be missing when this tier opens.
    int leevayToUnlockPoints = 0;
    /// Steps needed to open it.
    int pointsToUnlockThisTier = 0;
    int basePriceNotation = 0;
    float pricePowerBy = 1.0f;
    std::vector<std::unique_ptr<UpgradeButton>> upgrades;
    /// The enemy kind this tier brings to the stage when it opens.
    EnemyType enemyType = EnemyType::none;

    /// The tier's upgrades are shown (opened by points or by the player).
    bool tierOpen = false;
    bool tierUnlocked = false;
    bool tierComplete = false;
    /// This tier brings an enemy kind to the stage.
    bool enemyUnlock = false;
    /// The player opened or closed the tier since the last sort.
    bool buttonToggleCall = false;
    float checkTimer = 1.0f;
    /// Some upgrade of the tier is affordable (the buy-all button's colour).
    bool buyableFound = false;

    // What the tier shows.
    /// "Tier 3".
    std::string textTier;
    /// "Buy 4 more research to unlock", while locked.
    std::string textToUnlock;
    /// The enemy kind the tier brings, when it brings one.
    std::string textEnemyUnlock;
    bool tierLockShown = true;
    /// Further steps needed to open it (the to-unlock text's number); 0 once open.
    int stepsToUnlock = 0;
    bool buyAllButtonShown = false;
    bool tierDoneCheckShown = false;
    /// Vertical position of the buy-all button in the scrolling list (set by the layout).
    float yCoordinate = 0.0f;

    explicit UpgradeTier(const ResearchTierEntry& entry);
    ~UpgradeTier();
    UpgradeTier(const UpgradeTier&) = delete;
    UpgradeTier& operator=(const UpgradeTier&) = delete;

    /// Restores the tier and its upgrades from the saved steps; returns the sum of its steps.
    int Setup(int pointsInPreviousTier, UpgradeManager& manager);
    /// Opens the tier once enough research steps are bought; completes it when everything is bought.
    void CheckTierUnlock();
    /// The buy-all button is shown when buy-all is unlocked, the tier open and not complete.
    void CheckBuyAllButton();
    /// On every sort of the upgrades tab: folds complete tiers, opens unlocked ones, or applies the
    /// player's own toggle.
    void CheckTierOpened();
    void TierComplete();
    void ButtonToggleTier();
    void ToggleTierForced(bool open);
    /// Colours the buy-all button: whether any upgrade of the tier is affordable now.
    void CheckIfBuyAllPossible();
    void ButtonActive(bool activeImport);
    /// The list is being scrolled with the button held: the press buys nothing.
    void ButtonSlide() { hold_.Slide(); }
    /// Buys the cheapest affordable step again and again, pricing every candidate afresh each round.
    void ButtonBuyAll();
    /// Advances the buy-all button's checks and press-and-hold buying.
    void FrameUpdate(float deltaTime);

    /// Listens to the modifier-changed and tab-sort events while the tier is active.
    void OnEnable();
    void OnDisable();

    /// Sum of the steps of its upgrades.
    int StepsTotal() const;

private:
    HoldToBuy hold_;
    UpgradeEvents* upgradeEvents_ = nullptr;
    HUDEvents* hudEvents_ = nullptr;
    SubscriptionToken recalculateToken_ = 0;
    SubscriptionToken sortToken_ = 0;
};

} // namespace vellomir
