/*
 * Keeps the star upgrade grid in step with the saved record. The record holds the lasting facts
 * (steps per button, steps in total, stars spent), while `upgradePrice` and `rowUnlocked` are
 * derived from them by `UpdateUpgradeCost`, which has to run after those totals change because
 * `StateOf` reads both. A purchase goes from `ButtonPress`, which only selects, to
 * `ButtonBuySkill`, which checks, pays, records and applies one step. `Setup` replays the recorded
 * steps into the modifier record, and the reset relies on that by clearing the record first and
 * then asking for a new run set-up.
 */
#include "progression/StarUpgradeManager.h"

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/TextFormat.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "localization/LanguageManager.h"
#include "persistence/SaveLoadManager.h"
#include "platform/Analytics.h"
#include "progression/EconomySeams.h"
#include "progression/UpgradeDescriptionDefaults.h"
#include "progression/UpgradeManager.h"

#include <algorithm>

namespace vellomir {

namespace {

// Steps after which every further step costs the same.
constexpr int kPriceRisingSteps = 15;
constexpr int kFirstPrice = 5;

// Returns a reference into the record, so incrementing the result changes the saved step. Row and
// id index the table directly and must lie inside it.
int& Steps(PlayerData& record, const StarUpgradeEntry& entry) {
    return record.starUpgrades[static_cast<std::size_t>(entry.row)][static_cast<std::size_t>(entry.id)];
}

std::string Owner(const StarUpgradeEntry& entry) {
    return "Star upgrade " + std::to_string(entry.row) + "-" + std::to_string(entry.id);
}

void RaiseStarCount() {
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->StarCountUpdate();
    }
}

} // namespace

// The price depends on the steps bought over the whole grid, not on the button: 0 bought gives 5,
// 14 gives 19, and 15 or more give 20.
int StarUpgradeManager::PriceAfter(int stepsBought) {
    return stepsBought < kPriceRisingSteps ? stepsBought + kFirstPrice : kPriceRisingSteps + kFirstPrice;
}

void StarUpgradeManager::OnEnable() {
    if (HUDEvents* hub = HUDEvents::instance()) {
        // The handler captures `this`, so the token is kept for `OnDisable` to end the
        // subscription before the manager goes away.
        tabToken_ = hub->OnTabChangedEvent.Subscribe([this](MenuTabs tab) {
            if (tab != MenuTabs::quests) {
                selected.reset();
                windowOpen = false;
            }
        });
    }
}

void StarUpgradeManager::OnDisable() {
    if (HUDEvents* hub = HUDEvents::instance()) {
        hub->OnTabChangedEvent.Unsubscribe(tabToken_);
    }
}

// Row and id travel as tier and index. The `star` source keeps these steps out of
// `upgradesBought`, which counts research steps only.
void StarUpgradeManager::Apply(const StarUpgradeEntry& entry) const {
    UpgradeManager::UpgradeActivate(Owner(entry), entry.upgradeVariable, entry.row, entry.id,
                                    UpgradeList::Source::star);
}

void StarUpgradeManager::Setup() {
    PlayerData& record = *Data::data();
    for (const StarUpgradeRowEntry& row : catalogue->rows) {
        for (const StarUpgradeEntry& entry : row.buttons) {
            if (!entry.isEnabled) {
                continue;
            }
            // A record from a grid with more steps keeps its stars spent but gets no more than the steps.
            for (int step = 0; step < std::min(Steps(record, entry), entry.maxStep); ++step) {
                Apply(entry);
            }
        }
    }
    // Replaying spends nothing, so the price and open rows come from the saved totals and not from
    // the loop above.
    UpdateUpgradeCost();
    RaiseStarCount();
    selected.reset();
}

void StarUpgradeManager::UpdateUpgradeCost() {
    upgradePrice = PriceAfter(Data::data()->starUpgradesTotal);
    rowUnlocked = -1;
    for (const StarUpgradeRowEntry& row : catalogue->rows) {
        // The last open row listed wins, and `StateOf` treats lower row numbers as open too. With
        // milestones 0, 10 and 25 on rows 0, 1 and 2, 12 stars spent leave 13 to go for row 2 and
        // give `rowUnlocked` 1.
        if (StarsToOpen(row) <= 0) {
            rowUnlocked = row.row;
        }
    }
}

int StarUpgradeManager::StarsToOpen(const StarUpgradeRowEntry& row) const {
    return row.unlockMilestone - Data::data()->starsSpent;
}

int StarUpgradeManager::StepsBought(const StarUpgradeEntry& entry) const {
    return Steps(*Data::data(), entry);
}

StarUpgradeManager::ButtonState StarUpgradeManager::StateOf(const StarUpgradeEntry& entry) const {
    const int bought = StepsBought(entry);
    // Tested first, so a completed button shows as full even when it is disabled or its row is
    // closed.
    if (bought >= entry.maxStep) {
        return ButtonState::boughtFull;
    }
    if (!entry.isEnabled || rowUnlocked < entry.row) {
        return ButtonState::locked;
    }
    if (Data::data()->StarsNow() >= upgradePrice) {
        return ButtonState::enoughStars;
    }
    // Reached only when the stars fall short. A partly bought button whose next step is affordable
    // has already returned `enoughStars`.
    return bought > 0 ? ButtonState::boughtPartially : ButtonState::notEnoughStars;
}

bool StarUpgradeManager::Buyable(const StarUpgradeEntry& entry) const {
    return StateOf(entry) == ButtonState::enoughStars;
}

void StarUpgradeManager::ButtonPress(int row, int id) {
    // An unknown position leaves the earlier selection as it was.
    if (catalogue->Find(row, id) != nullptr) {
        selected = std::pair{row, id};
    }
}

void StarUpgradeManager::ButtonBuySkill() {
    if (!selected) {
        return;
    }
    const StarUpgradeEntry* entry = catalogue->Find(selected->first, selected->second);
    if (entry == nullptr || !Buyable(*entry)) {
        return;
    }
    PlayerData& record = *Data::data();
    // Copied because `UpdateUpgradeCost` below overwrites `upgradePrice`; the amount paid and the
    // amount added to `starsSpent` must be the same.
    const int price = upgradePrice;
    record.StarsDecrease(price);
    ++Steps(record, *entry);
    ++record.starUpgradesTotal;
    record.starsSpent += price;
    Apply(*entry);
    // The listeners are told after `Apply`, so that they recalculate with the new step in the
    // modifier record.
    if (UpgradeEvents* hub = UpgradeEvents::instance()) {
        hub->RecheckUpgradeManager();
        hub->UpgradeModifierRecalculate();
    }
    // The raised totals can lift the price and open a further row; refreshing before the
    // increments would leave both one purchase behind.
    UpdateUpgradeCost();
    SaveNow();
    EconomyHooks::PlaySound("starUpgradeBought");
}

void StarUpgradeManager::ButtonToggleMenu(bool open) {
    windowOpen = open;
    if (!open) {
        selected.reset();
    }
}

bool StarUpgradeManager::ResetAvailable() const {
    const PlayerData& record = *Data::data();
    return record.AmberNow() >= starResetCost && record.StarsNow() != record.StarsMax();
}

void StarUpgradeManager::ButtonResetStars() {
    // Nothing to give back is not worth 30 amber.
    if (!ResetAvailable()) {
        return;
    }
    PlayerData& record = *Data::data();
    record.AmberDecrease(starResetCost);
    Analytics::Active().Send("VIP Purchase - Star Upgrade reset", {});
    record.StarsReset();
    record.starUpgradesTotal = 0;
    record.starsSpent = 0;
    for (auto& row : record.starUpgrades) {
        row.fill(0);
    }
    selected.reset();
    // Runs after the totals and the step table are cleared: `Setup` then finds no steps to replay
    // and brings the price back to 5.
    if (refreshRun) {
        refreshRun();
    }
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->PopoutCloseAll();
    }
    SaveNow();
}

std::string StarUpgradeManager::Title(const StarUpgradeEntry& entry) const {
    // A number of 100 or more is only logged and the lookup still goes ahead. Row 3, id 7 gives
    // the key "UPGRADE.NAME.STAR.0307".
    if (entry.row >= 100) {
        ErrorLog::Write("Row too high (" + std::to_string(entry.row) + ")");
    }
    if (entry.id >= 100) {
        ErrorLog::Write("Upgrade too high (" + std::to_string(entry.id) + ")");
    }
    return LanguageManager::GetTranslation("UPGRADE.NAME.STAR." +
                                           UpgradeDescriptionDefaults::KeyNumber(entry.row) +
                                           UpgradeDescriptionDefaults::KeyNumber(entry.id));
}

std::string StarUpgradeManager::Description(const StarUpgradeEntry& entry) const {
    // A copy, since deriving the visual increment writes into the variable and the catalogue entry
    // is const.
    UpgradeVariables variable = entry.upgradeVariable;
    UpgradeVariables::DeriveVisualIncrement(variable);
    const std::string text = UpgradeDescriptionDefaults::ReturnAutomaticDescription(variable, Owner(entry));
    // Every step's total, so the player sees where the steps lead.
    std::string steps;
    for (int step = 1; step <= entry.maxStep; ++step) {
        steps += (step > 1 ? "/" : "") + UpgradeDescriptionDefaults::ProgressText(variable, step);
    }
    return FilledOrAsWritten(text, {steps});
}

std::string StarUpgradeManager::StarDisplayText() const {
    const PlayerData& record = *Data::data();
    return "<sprite=12>" + std::to_string(record.StarsNow()) + "/" + std::to_string(record.StarsMax());
}

void StarUpgradeManager::SaveNow() {
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->SaveNow();
    }
}

} // namespace vellomir
