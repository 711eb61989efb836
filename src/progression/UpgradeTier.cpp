/*
 * Runs one research tier from locked through open to complete, and buys its upgrades in bulk.
 * Setup works out the opening threshold, restores the upgrades and ends in CheckTierUnlock, which
 * compares the threshold with the manager's shared count of bought steps and hands over to
 * TierComplete once every upgrade is done. The same check runs again on each modifier-recalculated
 * event while the tier is enabled. Visibility is plain state on the tier and its upgrades, and the
 * layout is told of changes through flags in EconomyOutputs.
 */
#include "progression/UpgradeTier.h"

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/TextFormat.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "localization/SettingsManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vellomir {

UpgradeTier::UpgradeTier(const ResearchTierEntry& entry)
    : tier(entry.tier), leevayToUnlockPoints(entry.leevayToUnlockPoints),
      basePriceNotation(entry.basePriceNotation), pricePowerBy(entry.pricePowerBy),
      enemyType(entry.enemyType) {
    for (const ResearchUpgradeEntry& upgrade : entry.upgrades) {
        upgrades.push_back(std::make_unique<UpgradeButton>(upgrade));
    }
    // Both callbacks capture this, which holds because the tier can be neither copied nor
    // assigned. The second one refreshes affordability on every call and ends the hold once the
    // tier is complete.
    hold_.buy = [this] { ButtonBuyAll(); };
    hold_.mayContinue = [this] {
        CheckIfBuyAllPossible();
        return !tierComplete;
    };
}

UpgradeTier::~UpgradeTier() {
    // The event subscriptions capture this, so they must be gone before the tier is.
    OnDisable();
}

int UpgradeTier::StepsTotal() const {
    int steps = 0;
    for (const auto& upgrade : upgrades) {
        steps += upgrade->Steps();
    }
    return steps;
}

int UpgradeTier::Setup(int pointsInPreviousTier, UpgradeManager& manager) {
    upgradeManager = &manager;
    tierUnlocked = false;
    tierComplete = false;
    enemyUnlock = false;
    // Without a player record the game counts as being on its first run.
    const bool firstRun = !Data::data() || Data::data()->ascendedTimesLifetime == 0;
    // On the first run tier 1 waits for every step of tier 0: the player learns the whole first tier.
    pointsToUnlockThisTier =
        tier == 1 && firstRun ? pointsInPreviousTier : pointsInPreviousTier - leevayToUnlockPoints;
    for (const auto& upgrade : upgrades) {
        upgrade->Setup(tier, upgrade->index, *this);
    }
    textTier = FilledOrAsWritten(SettingsManager::state().tierTranslation, {std::to_string(tier + 1)});
    textEnemyUnlock.clear();
    switch (enemyType) {
    case EnemyType::spearman:
        // Only the cases that set enemyUnlock add to the enemy count when the tier opens; a
        // firefly tier opens without counting or showing a name.
        enemyUnlock = true;
        textEnemyUnlock = SettingsManager::state().enemySpearmanTranslation;
        break;
    case EnemyType::hellhound:
        enemyUnlock = true;
        textEnemyUnlock = SettingsManager::state().enemyHellhoundTranslation;
        break;
    case EnemyType::shieldBearer:
        enemyUnlock = true;
        textEnemyUnlock = SettingsManager::state().enemyShieldearerTranslation;
        break;
    case EnemyType::samurai:
        ErrorLog::Write("Bad enemy type (" + VocabularyName(enemyType) + ") for research tier " +
                        std::to_string(tier));
        break;
    case EnemyType::firefly:
    case EnemyType::none:
        break;
    }
    // Has to follow the upgrades' set-up and the enemy choice, because it reads upgradeDone,
    // upgradeHidden and enemyUnlock.
    CheckTierUnlock();
    return StepsTotal();
}

void UpgradeTier::CheckTierUnlock() {
    if (tierComplete) {
        return;
    }
    // With 30 steps bought and 35 needed the difference is −5, so the lock text asks for 5 more. A
    // difference of 0 already opens the tier.
    const int difference = UpgradeManager::state().upgradesBought - pointsToUnlockThisTier;
    if (difference < 0) {
        tierLockShown = true;
        stepsToUnlock = -difference;
        textToUnlock = FilledOrAsWritten(SettingsManager::state().tierToUnlockTranslation,
                                         {std::to_string(stepsToUnlock)});
        buyAllButtonShown = false;
        for (const auto& upgrade : upgrades) {
            upgrade->shown = false;
        }
    } else if (!tierUnlocked) {
        // Set on the first pass only, so later checks skip this branch and the tier's enemy is
        // counted once per set-up.
        tierUnlocked = true;
        if (enemyUnlock) {
            ++EconomyOutputs::state().tierEnemiesUnlocked;
        }
        tierLockShown = false;
        stepsToUnlock = 0;
        textToUnlock.clear();
        buyAllButtonShown = Upgrade::state().upgrade.upgradeBuyAllUnlocked;
        for (const auto& upgrade : upgrades) {
            upgrade->shown = !upgrade->upgradeHidden;
        }
        EconomyOutputs::state().upgradeLayoutUpdateNeeded = true;
        // A tier reached while the list is on screen opens at once, as the next sort would open it.
        CheckTierOpened();
    }
    if (!Upgrade::state().upgrade.upgradeBuyAllUnlocked) {
        buyAllButtonShown = false;
    }
    // all_of is true for an empty list, so a tier without upgrades counts as complete.
    const bool allDone = std::all_of(upgrades.begin(), upgrades.end(),
                                     [](const auto& upgrade) { return upgrade->upgradeDone; });
    if (allDone) {
        TierComplete();
    } else {
        tierDoneCheckShown = false;
    }
}

void UpgradeTier::CheckBuyAllButton() {
    buyAllButtonShown = Upgrade::state().upgrade.upgradeBuyAllUnlocked && tierUnlocked && !tierComplete;
}

void UpgradeTier::TierComplete() {
    buyAllButtonShown = false;
    tierDoneCheckShown = true;
    // Set before the calls below, so a CheckTierUnlock reached through them returns early and the
    // tier is not counted twice.
    tierComplete = true;
    ++UpgradeManager::state().tiersComplete;
    if (Data::data()) {
        Data::data()->upgradesTiersCompleted = UpgradeManager::state().tiersComplete;
    }
    EconomyOutputs::state().upgradeLayoutUpdateNeeded = true;
    EconomyOutputs::state().upgradeTabSorted = false;
    // A finished tier folds away at once (unless the player opened it by hand), leaving the list's room to
    // the tiers still to do.
    CheckTierOpened();
    if (upgradeManager != nullptr) {
        // The recount comes before the recalculation, so both completion counters are current when
        // the modifiers are derived. The pointer stays null until Setup has run.
        upgradeManager->RechceckCompleteTiers();
    }
    // The completed-tier income bonus counts this tier at once, not at the next recalculation.
    if (UpgradeManager::state().setupDone) {
        UpgradeManager::RecalculateModifiers();
    }
}

void UpgradeTier::CheckTierOpened() {
    // Once the player has used the toggle, tierOpen keeps that choice and is merely applied again
    // here.
    if (!buttonToggleCall) {
        tierOpen = tierUnlocked && !tierComplete;
    }
    ToggleTierForced(tierOpen);
}

void UpgradeTier::ButtonToggleTier() {
    tierOpen = !tierOpen;
    buttonToggleCall = true;
    EconomyOutputs::state().upgradeLayoutUpdateNeeded = true;
    ToggleTierForced(tierOpen);
}

void UpgradeTier::ToggleTierForced(bool open) {
    // A locked tier keeps its upgrades out of reach, whoever opens it.
    for (const auto& upgrade : upgrades) {
        upgrade->shown = open && tierUnlocked && !upgrade->upgradeHidden;
    }
}

void UpgradeTier::CheckIfBuyAllPossible() {
    const double gold = Data::data() ? Data::data()->GoldNow() : 0.0;
    buyableFound = false;
    // The loop does not stop at the first affordable upgrade, because CheckBuyable has to refresh
    // each of them.
    for (const auto& upgrade : upgrades) {
        upgrade->CheckBuyable(gold);
        buyableFound = buyableFound || upgrade->upgradeBuyable;
    }
}

void UpgradeTier::ButtonActive(bool activeImport) {
    hold_.ButtonActive(activeImport, yCoordinate);
}

void UpgradeTier::ButtonBuyAll() {
    if (!Data::data() || !tierUnlocked) {
        return;
    }
    // Upgrades that refused the purchase in this call. Without this list the cheapest one would be
    // picked again every round until the rounds ran out. The pointers stay owned by upgrades.
    std::vector<const UpgradeButton*> failed;
    // A refused purchase uses up a round too, so 51 bounds the attempts as well as the steps
    // bought.
    for (int round = 0; round < buyAllRoundsMax; ++round) {
        const double gold = Data::data()->GoldNow();
        UpgradeButton* cheapest = nullptr;
        double cheapestPrice = 0.0;
        for (const auto& upgrade : upgrades) {
            if (upgrade->upgradeDone ||
                std::find(failed.begin(), failed.end(), upgrade.get()) != failed.end()) {
                continue;
            }
            // Priced afresh every round: the step just bought, or a price reduction, moved it.
            const double price = upgrade->GetPrice();
            // With 100 gold and prices of 80, 30 and 120, the step at 30 is bought; the next round
            // has 70 gold, so the one at 80 is out of reach. On equal prices the strict comparison
            // keeps the earlier upgrade.
            if (gold >= price && (cheapest == nullptr || price < cheapestPrice)) {
                cheapest = upgrade.get();
                cheapestPrice = price;
            }
        }
        if (cheapest == nullptr) {
            break;
        }
        if (!cheapest->ButtonBuyUpgrade()) {
            failed.push_back(cheapest);
        }
    }
    // The purchases changed the gold and the prices, so affordability is refreshed at once instead
    // of at the next timed check.
    CheckIfBuyAllPossible();
}

void UpgradeTier::FrameUpdate(float deltaTime) {
    checkTimer -= deltaTime;
    if (checkTimer <= 0.0f) {
        CheckIfBuyAllPossible();
        // The timer restarts at the full interval and does not catch up on lost time. At 60 frames
        // a second a frame lasts about 0.017 s, longer than 0.01 s, so a held button is checked
        // every frame.
        checkTimer = hold_.buyButtonActive() ? buyAllCheckSecondsHeld : buyAllCheckSeconds;
    }
    hold_.Update(deltaTime, yCoordinate);
    for (const auto& upgrade : upgrades) {
        upgrade->FrameUpdate(deltaTime);
    }
}

void UpgradeTier::OnEnable() {
    // Drops earlier subscriptions first, so enabling twice does not run the handlers twice per
    // event.
    OnDisable();
    upgradeEvents_ = UpgradeEvents::instance();
    hudEvents_ = HUDEvents::instance();
    if (upgradeEvents_ != nullptr) {
        recalculateToken_ = upgradeEvents_->OnUpgradeModifierRecalculate.Subscribe([this] {
            // The unlock check goes first because CheckBuyAllButton reads the tierUnlocked and
            // tierComplete it may have just changed.
            CheckTierUnlock();
            CheckBuyAllButton();
        });
    }
    if (hudEvents_ != nullptr) {
        sortToken_ = hudEvents_->OnUpgradeTabSort.Subscribe([this] { CheckTierOpened(); });
    }
}

void UpgradeTier::OnDisable() {
    // Only the hubs still live are told; a rebuilt scene's hubs never knew these tokens.
    if (upgradeEvents_ != nullptr && upgradeEvents_ == UpgradeEvents::instance()) {
        upgradeEvents_->OnUpgradeModifierRecalculate.Unsubscribe(recalculateToken_);
    }
    if (hudEvents_ != nullptr && hudEvents_ == HUDEvents::instance()) {
        hudEvents_->OnUpgradeTabSort.Unsubscribe(sortToken_);
    }
    // With the pointers cleared, a second call does nothing, as when the destructor follows an
    // earlier OnDisable.
    upgradeEvents_ = nullptr;
    hudEvents_ = nullptr;
    recalculateToken_ = 0;
    sortToken_ = 0;
}

} // namespace vellomir
