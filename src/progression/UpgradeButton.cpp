/*
 * Carries one research upgrade from its saved steps to its bonuses, price and button texts.
 * `Setup` restores and replays the steps, then derives the price and texts; purchases afterwards
 * move the button, the save record and the modifier record forward together. `currentStep` drives
 * the price, the progress text and completion, and mirrors the slot in the saved table.
 * `FrameUpdate` keeps price and affordability current while the research tab is active and feeds
 * the press-and-hold helper, which buys through `ButtonBuyUpgrade`. `Setup` has to come first, as
 * it supplies the tier and the actual base price.
 */
#include "progression/UpgradeButton.h"

#include "core/Data.h"
#include "core/NumberFormatting.h"
#include "core/TagReferences.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "localization/LanguageManager.h"
#include "localization/SettingsManager.h"
#include "persistence/SaveLoadManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeDescriptionDefaults.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeTier.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

// Tiers 0 and 1 may carry hand-set prices for the first minutes of play.
constexpr int lastTierWithExplicitPrices = 1;

} // namespace

UpgradeButton::UpgradeButton(const ResearchUpgradeEntry& entry)
    : index(entry.index), maxStep(entry.Steps()), priceBaseFluctuation(entry.priceBaseFluctuation),
      priceMultiplier(entry.priceMultiplier), upgradeVariable(entry.upgradeVariable),
      priceBase(entry.priceBase), permanentUpgrade(entry.permanentUpgrade), debugTitle(entry.debugTitle) {
    // Both callbacks capture `this`, so the button must stay at one address; the deleted copy
    // operations in the class keep it there.
    hold_.buy = [this] { ButtonBuyUpgrade(); };
    hold_.mayContinue = [this] { return currentStep < Steps(); };
}

std::string UpgradeButton::OwnerName() const {
    return "Research " + std::to_string(tier) + "-" + std::to_string(index) +
           (debugTitle.empty() ? "" : " " + debugTitle);
}

void UpgradeButton::Setup(int tierImport, int indexImport, UpgradeTier& upgradeTierImport) {
    tier = tierImport;
    index = indexImport;
    upgradeTier = &upgradeTierImport;
    // From here on `maxStep` is at least 1, which the clamps and completion tests below rely on.
    maxStep = Steps();
    currentStep = 0;
    upgradeDone = false;
    upgradeHidden = false;
    PlayerData* record = Data::data().get();
    int* saved = record != nullptr ? UpgradeManager::SavedSteps(*record, tier, index) : nullptr;
    if (saved != nullptr) {
        *saved = std::clamp(*saved, 0, maxStep);
        // The clamped value has also been written back: 7 saved steps on an upgrade that now has 5
        // become 5 in both the record and the button.
        currentStep = *saved;
        int& maxHad =
            record->upgradeLevelMaxHad[static_cast<std::size_t>(tier)][static_cast<std::size_t>(index)];
        // The record of most steps ever had never falls below the current steps nor exceeds the
        // steps that exist.
        maxHad = std::clamp(std::max(maxHad, currentStep), 0, maxStep);
        // Has to precede the replay loop: it raises `currentStep` to `maxStep`, and the loop then
        // activates all of those steps.
        if (permanentUpgrade && record->ascendedTimesLifetime > 0) {
            PermanentUpgrade();
        }
    }
    for (int step = 0; step < currentStep; ++step) {
        UpgradeManager::UpgradeActivate(OwnerName(), upgradeVariable, tier, index,
                                        UpgradeList::Source::upgrade);
    }
    upgradeDone = currentStep >= maxStep;
    // The order matters: `GetPrice` needs the actual base price, and `CheckProgress` needs the
    // price, the buy word and the visual increment that `SetupTexts` derives.
    FixBasePrice();
    GetPrice();
    SetupTexts();
    CheckProgress();
}

void UpgradeButton::SetupTexts() {
    buyButtonTranslation = "<size=150%>" + SettingsManager::state().buyTranslation + "</size>";
    const std::string descriptionTemplate =
        UpgradeDescriptionDefaults::ReturnAutomaticDescription(upgradeVariable, OwnerName());
    UpgradeVariables::DeriveVisualIncrement(upgradeVariable);
    // The present description goes in as the fallback, so a template that cannot be filled leaves
    // the text unchanged.
    textDescription = UpgradeDescriptionDefaults::DescriptionText(descriptionTemplate, upgradeVariable, true,
                                                                  textDescription);
    std::string key = "UPGRADE.NAME.RESEARCH.";
    // Both numbers take two digits in the key: tier 3, index 12 gives
    // "UPGRADE.NAME.RESEARCH.0312". A number of 100 or more is logged and left out.
    if (tier >= 100) {
        ErrorLog::Write("Tier too high (" + std::to_string(tier) + ")");
    } else {
        key += UpgradeDescriptionDefaults::KeyNumber(tier);
        if (index >= 100) {
            ErrorLog::Write("Upgrade too high (" + std::to_string(index) + ")");
        } else {
            key += UpgradeDescriptionDefaults::KeyNumber(index);
        }
    }
    std::string title = LanguageManager::GetTranslation(key);
    if (title.empty()) {
        ErrorLog::Write("Bad translation (" + std::to_string(tier) + "-" + std::to_string(index) + ")");
    } else {
        textTitle = std::move(title);
    }
}

void UpgradeButton::CheckProgress() {
    textProgress = UpgradeDescriptionDefaults::ProgressText(upgradeVariable, currentStep);
    if (currentStep < maxStep) {
        buyButtonShown = true;
        objectUpgradeDoneShown = false;
        WritePriceText();
        return;
    }
    upgradeDone = true;
    textButtonPrice.clear();
    // Forgets the cached price along with its text. Otherwise a later `Setup` arriving at the same
    // price would find it unchanged and leave the text empty.
    shownPrice_.reset();
    buyButtonShown = false;
    objectUpgradeDoneShown = true;
}

void UpgradeButton::WritePriceText() {
    ShownPrice shown{price, NumberFormatting::ActiveNotation(), NumberFormatting::DecimalSeparator(),
                     buyButtonTranslation};
    // The comparison covers everything the text is built from; an input added to the text must be
    // added to `ShownPrice` too, or its changes would not show.
    if (shownPrice_ == shown) {
        return;
    }
    textButtonPrice = buyButtonTranslation + "<br>" +
                      NumberFormatting::ReturnNumberFormatted(price, shown.notation) +
                      " <size=70%><sprite=9></size>";
    shownPrice_ = std::move(shown);
}

void UpgradeButton::RefreshAffordability(double gold) {
    // Goes first because it recomputes `price`, which `WritePriceText` then shows.
    CheckBuyable(gold);
    if (upgradeDone) {
        return;
    }
    imageButtonBuyColor = upgradeBuyable ? TagReferences::buttonGreen : TagReferences::buttonGrey;
    WritePriceText();
}

void UpgradeButton::FixBasePrice() {
    if (tier > lastTierWithExplicitPrices || priceBase <= 0.0) {
        const float notation =
            static_cast<float>(upgradeTier != nullptr ? upgradeTier->basePriceNotation : 0);
        // The fluctuation shifts the power of ten in proportion to the notation. Notation 2 with
        // fluctuation 0.5 gives exponent 3; with `pricePowerBy` 2 and index 3 the base price is
        // 1000 * 8 = 8000.
        const float exponent = priceBaseFluctuation * notation + notation;
        const float powerBy = upgradeTier != nullptr ? upgradeTier->pricePowerBy : 1.0f;
        priceBaseActual =
            std::pow(10.0, static_cast<double>(exponent)) * std::pow(static_cast<double>(powerBy), index);
    } else {
        priceBaseActual = priceBase;
    }
}

double UpgradeButton::GetPrice() {
    // Base 100, multiplier 1.5 and 2 steps bought give 225, and a cost factor of 0.5 makes that
    // 112.5. The cost factor is read on each call, so a reduction gained elsewhere shows at the
    // next refresh.
    price = priceBaseActual * std::pow(static_cast<double>(priceMultiplier), currentStep) *
            static_cast<double>(UpgradeManager::UpgradeCostFactor());
    return price;
}

void UpgradeButton::PermanentUpgrade() {
    if (PlayerData* record = Data::data().get()) {
        if (int* saved = UpgradeManager::SavedSteps(*record, tier, index)) {
            *saved = maxStep;
        }
    }
    // Only marks the steps as bought; their bonuses come from the replay in `Setup`, which follows
    // this call.
    currentStep = maxStep;
    upgradeDone = true;
    upgradeHidden = true;
    shown = false;
}

bool UpgradeButton::ButtonBuyUpgrade() {
    PlayerData* record = Data::data().get();
    // Refreshed before the check, so the gold is compared with and reduced by the current price,
    // not the one last shown.
    GetPrice();
    // A locked tier's upgrades are out of reach, whatever presses them.
    const bool tierLocked = upgradeTier != nullptr && !upgradeTier->tierUnlocked;
    if (record == nullptr || tierLocked || upgradeDone || currentStep >= maxStep ||
        record->GoldNow() < price) {
        return false;
    }
    // The last possible refusal, placed before the gold is taken: without a save slot nothing has
    // been paid or changed.
    int* saved = UpgradeManager::SavedSteps(*record, tier, index);
    if (saved == nullptr) {
        return false;
    }
    record->GoldDecrease(price);
    ++currentStep;
    *saved = currentStep;
    int& maxHad = record->upgradeLevelMaxHad[static_cast<std::size_t>(tier)][static_cast<std::size_t>(index)];
    maxHad = std::max(maxHad, currentStep);
    UpgradeManager::UpgradeActivate(OwnerName(), upgradeVariable, tier, index, UpgradeList::Source::upgrade);
    upgradeDone = currentStep >= maxStep;
    // Raised after the activation and before the price is recomputed, so listeners work from the
    // new bonus.
    if (UpgradeEvents::instance() != nullptr) {
        UpgradeEvents::instance()->RecheckUpgradeManager();
        UpgradeEvents::instance()->UpgradeModifierRecalculate();
    }
    // The next step's price, with whatever reduction this step brought.
    GetPrice();
    CheckProgress();
    ++record->upgradesLifetime;
    ++record->upgradesAscension;
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->RequestSave();
    }
    EconomyHooks::PlaySound("upgradeBuy");
    return true;
}

void UpgradeButton::CheckBuyable(double gold) {
    if (upgradeDone) {
        upgradeBuyable = false;
        return;
    }
    // `GetPrice` also refreshes the `price` compared after it. A negative price is refused, since
    // any amount of gold would cover it.
    upgradeBuyable = GetPrice() >= 0.0 && gold >= price;
}

void UpgradeButton::ButtonActive(bool activeImport) {
    hold_.ButtonActive(activeImport, yCoordinate);
}

void UpgradeButton::FrameUpdate(float deltaTime) {
    if (EconomyInputs::state().activeMenuTab == MenuTabs::upgrades && Data::data()) {
        RefreshAffordability(Data::data()->GoldNow());
    }
    // Outside the tab test, so the hold helper is updated on every call, whichever tab is active.
    hold_.Update(deltaTime, yCoordinate);
}

} // namespace vellomir
