/*
 * Turns the gold of a run into elixir and spends elixir, keys and star progress on skills and
 * element levels. Purchases are written to the player record first and passed to `UpgradeManager`
 * after that, so `Setup` can rebuild the one-time skills and the element levels from the record
 * alone. The catalogue must be in place before `Setup`, which also finds the row limits the tab
 * uses. The pending elixir figures are a cache over the record: they are refreshed each late
 * update and on both sides of an ascension. A purchase starts with a selection, is checked again
 * when the button is pressed, and ends in `AfterPurchase`.
 */
#include "progression/Ascending.h"

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/NumberFormatting.h"
#include "core/UpgradeEvents.h"
#include "engine/ErrorLog.h"
#include "persistence/SaveLoadManager.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/ElixirMath.h"
#include "progression/UpgradeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vellomir {

namespace {

// The scene may leave a hook unset, and calling an empty `std::function` would throw.
void Call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

// Builds the label handed to `UpgradeActivate`: id 12 with the title "Swift" gives "Skill 12
// Swift", and without a title just "Skill 12".
std::string SkillOwner(const SkillEntry& skill) {
    return "Skill " + std::to_string(skill.id) + (skill.debugTitle.empty() ? "" : " " + skill.debugTitle);
}

int ElementId(ElementType type) {
    return static_cast<int>(type) - 1;
}

} // namespace

// The pointer leads into the record itself, so writing through it changes the saved level. `none`
// gives nullptr, which callers have to check.
int* ElementLevelField(PlayerData& record, ElementType type) {
    switch (type) {
    case ElementType::aether:
        return &record.elementBonusAether;
    case ElementType::wind:
        return &record.elementBonusWind;
    case ElementType::fire:
        return &record.elementBonusFire;
    case ElementType::water:
        return &record.elementBonusWater;
    case ElementType::earth:
        return &record.elementBonusEarth;
    case ElementType::none:
        break;
    }
    return nullptr;
}

// Dereferences without a check, so the player data must exist before any method that reads the
// record runs.
PlayerData& Ascending::Record() {
    return *Data::data();
}

void Ascending::UseCatalogue(SkillCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
}

// Runs only when the catalogue's skill count differs from the one in the record. With 7 gps levels
// and 4 coin levels the lead is 3, so the gps multiplier becomes 3 and the coin multiplier 0;
// equal levels set both to 0. The levels themselves stay untouched.
void Ascending::MigrateInfiniteCostMultipliers() {
    PlayerData& record = Record();
    const int skills = static_cast<int>(catalogue_.skills.size());
    if (record.skillsTotal == skills) {
        return;
    }
    // A changed tree re-prices the repeatable skills: only the lead of one over the other is kept.
    const int lead = std::abs(record.infiniteBonusGpsLevel - record.infiniteBonusCoinLevel);
    record.infiniteBonusGpsCostMultiplier =
        record.infiniteBonusGpsLevel > record.infiniteBonusCoinLevel ? lead : 0;
    record.infiniteBonusCoinCostMultiplier =
        record.infiniteBonusCoinLevel > record.infiniteBonusGpsLevel ? lead : 0;
    record.skillsTotal = skills;
}

void Ascending::Setup() {
    // The multipliers are settled before anything can ask for a price.
    MigrateInfiniteCostMultipliers();
    skillRowMax = 0;
    for (const SkillEntry& skill : catalogue_.skills) {
        skillRowMax = std::max(skillRowMax, skill.row);
        // Repeatable skills act through their levels in the record, never as a bought bonus.
        if (!skill.IsInfinite() && SkillBought(skill)) {
            UpgradeManager::UpgradeActivate(SkillOwner(skill), skill.upgradeVariable, -1, skill.id,
                                            UpgradeList::Source::skill);
        }
    }
    for (const ElementEntry& element : catalogue_.elements) {
        // An element is activated once for each level held, so level 3 makes three identical
        // calls, just as three separate purchases would.
        for (int level = 0; level < ElementLevel(element.type); ++level) {
            UpgradeManager::UpgradeActivate("Element " + VocabularyName(element.type),
                                            element.upgradeVariable, -2, ElementId(element.type),
                                            UpgradeList::Source::skill);
        }
    }
    // Has to follow the loop over the skills, because `skillRowMax` is its fallback.
    FindNearestNotGotSkillRow();
    UpdateElixirToGet();
}

// The bonus depends on the bonus already owned as well as on the elixir, so these figures go stale
// whenever the record's gold or bonus changes.
void Ascending::UpdateElixirToGet() {
    const PlayerData& record = Record();
    elixirToGet = ElixirMath::ElixirForGold(record.goldTotalAscension);
    elixirSliderValue = ElixirMath::SliderValue(elixirToGet);
    elixirBonusMPSToGet = ElixirMath::BonusToGet(elixirToGet, record.elixirBonusGps);
}

// Converts the total with and without the extra gold and subtracts. If the present total is worth
// 40 elixir and the larger one 55, the result is 15.
double Ascending::ElixirToGainFromRange(double goldGained) const {
    const double gold = Record().goldTotalAscension;
    return ElixirMath::ElixirForGold(gold + goldGained) - ElixirMath::ElixirForGold(gold);
}

// Both kinds pay out elixir and bonus, raise the ascension count and save. Only a regular one
// books the gold as converted, runs the scene's hooks and calls `GoldAscend`.
void Ascending::Ascend(bool regularAscend) {
    PlayerData& record = Record();
    // The cached figures may date from the previous frame. They are refreshed and then copied, so
    // the payout stays fixed while the record changes below.
    UpdateElixirToGet();
    const double gained = elixirToGet;
    const float bonusGained = elixirBonusMPSToGet;
    record.ElixirIncrease(gained);
    // A sum that overflows becomes infinity, and `std::min` brings it back to the largest finite
    // value, so the totals in the record stay finite.
    constexpr double largest = std::numeric_limits<double>::max();
    if (regularAscend) {
        // Counted when the gold really leaves: an ascension without reset keeps it for the next one.
        record.goldTotalConvertedToElixir =
            std::min(record.goldTotalConvertedToElixir + record.goldTotalAscension, largest);
        record.goldDestroyedByAscending =
            std::min(record.goldDestroyedByAscending + record.GoldNow(), largest);
    }
    // Comes after the gold bookkeeping, which needs the amounts of the run that is ending.
    PlayerData::PlayerDataAscend(record, regularAscend);
    record.elixirTotal = std::min(record.elixirTotal + gained, largest);
    elixirGotThisAscension = gained;
    EconomyOutputs::state().upgradeTabSorted = false;
    record.elixirMostGotAscending = std::max(record.elixirMostGotAscending, gained);
    // Compares the balance with the payout already in it, since `ElixirIncrease` ran at the start.
    record.elixirMax = std::max(record.elixirMax, record.ElixirNow());
    record.elixirBonusGps = std::min(record.elixirBonusGps + bonusGained, std::numeric_limits<float>::max());
    ++record.ascendedTimesLifetime;
    if (regularAscend) {
        // The run is set up again before the new zone starts and before listeners hear of the
        // ascension.
        Call(refreshRun);
        Call(newZone);
        if (UpgradeEvents::instance() != nullptr) {
            UpgradeEvents::instance()->Ascending();
        }
        record.GoldAscend();
    }
    BuildingManager::state().moneyPerSecond = 0;
    BuildingManager::state().incomeRecalculateForce = true;
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->PopoutCloseAll();
    }
    // The gold and the bonus behind the cached figures may have changed, so they are worked out
    // again for what follows.
    UpdateElixirToGet();
    EconomyHooks::PlaySound("ascend");
    // Saving comes last so that the file holds the payout, the counters and the new run together.
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->SaveNow();
    }
}

// An id outside 0 to 199 counts as not bought instead of indexing beyond the flags. Buying a
// repeatable skill never sets its flag, which is why it can be bought again.
bool Ascending::SkillBought(const SkillEntry& skill) const {
    return skill.id >= 0 && skill.id < skillsTotal &&
           Record().skillUpgrades[static_cast<std::size_t>(skill.id)];
}

int Ascending::InfiniteLevel(const SkillEntry& skill) const {
    if (!skill.IsInfinite()) {
        return 0;
    }
    const PlayerData& record = Record();
    return skill.upgradeVariable.upgradeElixir == UpgradeTypeElixir::InfiniteBonusGps
               ? record.infiniteBonusGpsLevel
               : record.infiniteBonusCoinLevel;
}

// A fixed override wins over everything, the repeatable skills' growth included. Otherwise the row
// sets the exponent, and a repeatable skill adds its cost multiplier, which the migration can
// lower while the level stays.
double Ascending::SkillPrice(const SkillEntry& skill) const {
    if (skill.priceBaseOverride) {
        return *skill.priceBaseOverride;
    }
    float exponent = static_cast<float>(skill.row);
    if (skill.IsInfinite()) {
        const PlayerData& record = Record();
        const int multiplier = skill.upgradeVariable.upgradeElixir == UpgradeTypeElixir::InfiniteBonusGps
                                   ? record.infiniteBonusGpsCostMultiplier
                                   : record.infiniteBonusCoinCostMultiplier;
        exponent = ElixirMath::InfiniteSkillExponent(skill.row, multiplier);
    }
    return ElixirMath::SkillPrice(exponent, skill.priceBaseFluctuation);
}

// Links are stored on the skill they start from, so the whole catalogue is searched for those
// ending here. One unbought source is enough to lock the skill; a skill no link points to is
// available from the start.
bool Ascending::SkillAvailable(const SkillEntry& skill) const {
    for (const SkillEntry& other : catalogue_.skills) {
        for (const SkillLink& link : other.unlocks) {
            if (link.to == skill.id && !SkillBought(other)) {
                return false;
            }
        }
    }
    return true;
}

Ascending::ButtonState Ascending::SkillState(const SkillEntry& skill) const {
    if (SkillBought(skill)) {
        return ButtonState::bought;
    }
    if (!SkillAvailable(skill)) {
        return ButtonState::locked;
    }
    return Record().ElixirNow() >= SkillPrice(skill) ? ButtonState::enoughElixir
                                                     : ButtonState::notEnoughElixir;
}

// Bought and locked skills give false whatever their price. Holding 300 with 250 to come, a skill
// at 500 qualifies, since 300 is too little and 550 is enough.
bool Ascending::SkillEnoughIfAscend(const SkillEntry& skill) const {
    return SkillState(skill) == ButtonState::notEnoughElixir &&
           SkillPrice(skill) <= Record().ElixirNow() + elixirToGet;
}

int Ascending::ElementLevel(ElementType type) const {
    const int* level = ElementLevelField(Record(), type);
    return level == nullptr ? 0 : *level;
}

ElementPrice Ascending::GetElementPrice(ElementType type) const {
    const PlayerData& record = Record();
    const int level = ElementLevel(type);
    ElementPrice quote;
    switch (type) {
    case ElementType::aether: {
        const ElementEntry* aether = catalogue_.Element(type);
        // Level 0 asks the fixed unlock price. From level 1 the price is the second-level price
        // times the multiplier to the power of level − 1: with a multiplier of 2 and a
        // second-level price of 10000, level 3 gives 4 × 10000 = 40000 before `ReadablePrice`.
        if (level == 0) {
            quote.price = unlockPriceAetherElixir;
        } else if (aether != nullptr) {
            quote.price = ElixirMath::ReadablePrice(
                std::ceil(std::pow(static_cast<double>(aether->priceMultiplier), level - 1) *
                          aether->priceSecondLevel));
        }
        // Without a catalogue entry the price past level 0 stays 0, and the test for a positive
        // price keeps that from passing as free.
        quote.buyable = quote.price > 0 && record.ElixirNow() >= quote.price;
        quote.buyableAfterAscend = quote.price > 0 && record.ElixirNow() + elixirToGet >= quote.price;
        quote.priceString =
            NumberFormatting::ElixirFormatting(std::ceil(quote.price)) + " <size=70%><sprite=6>";
        break;
    }
    case ElementType::wind:
        // The division is between integers, so levels 1 to 9 cost one key, 10 to 19 two, and level
        // 25 costs 25 / 10 + 1 = 3.
        quote.price = level == 0 ? unlockPriceWindX : level / 10 + 1;
        quote.buyable = record.KeysNow() >= quote.price;
        quote.priceString = "<color=white>" + std::to_string(static_cast<int>(quote.price)) +
                            "</color> <size=100%><sprite=11>";
        break;
    case ElementType::fire:
        // Stars are a threshold and are not spent. Level 3 needs 100 + 10 × 3 = 130, and a player
        // with 115 sees "115/130".
        quote.price = unlockPriceFireStars + fireLevelCost * level;
        quote.buyable = record.StarsMax() >= quote.price;
        quote.priceString = "<color=orange>" + std::to_string(record.StarsMax()) + "/" +
                            std::to_string(static_cast<int>(quote.price)) +
                            "</color><size=80%><sprite=12></size>";
        break;
    case ElementType::water:
    case ElementType::earth:
    case ElementType::none:
        break;
    }
    return quote;
}

Ascending::ButtonState Ascending::ElementState(ElementType type) const {
    return GetElementPrice(type).buyable ? ButtonState::enoughElixir : ButtonState::notEnoughElixir;
}

// Only aether fills in `buyableAfterAscend`, as its price is the one in elixir, so wind and fire
// do not count when `afterAscend` is set.
bool Ascending::AnyElementBuyable(bool afterAscend) const {
    return std::any_of(catalogue_.elements.begin(), catalogue_.elements.end(),
                       [&](const ElementEntry& element) {
                           const ElementPrice quote = GetElementPrice(element.type);
                           return afterAscend ? quote.buyableAfterAscend : quote.buyable;
                       });
}

// A call with both or neither is logged and leaves the earlier selection standing. A valid one
// overwrites both fields, so choosing a skill clears the element and the other way round.
void Ascending::UpdateUpgradeText(std::optional<int> skillId, std::optional<ElementType> element) {
    if (skillId && element) {
        ErrorLog::Write("Both buttons are not null");
        return;
    }
    if (!skillId && !element) {
        ErrorLog::Write("Both buttons are null");
        return;
    }
    skillUpgradeIDSelected = skillId;
    elementSelected = element;
}

void Ascending::ButtonBuySkill() {
    PlayerData& record = Record();
    if (skillUpgradeIDSelected) {
        const SkillEntry* skill = catalogue_.Skill(*skillUpgradeIDSelected);
        if (skill == nullptr) {
            ErrorLog::Write("Bad skill selected: " + std::to_string(*skillUpgradeIDSelected));
            return;
        }
        // A skill is bought once; only the repeatable ones come back.
        if (SkillBought(*skill) || !SkillAvailable(*skill)) {
            return;
        }
        // Taken before the cost multiplier rises, so the player pays the price that was quoted for
        // this level.
        const double price = SkillPrice(*skill);
        if (record.ElixirNow() < price) {
            return;
        }
        record.ElixirDecrease(price);
        if (skill->IsInfinite()) {
            // Level and multiplier climb together here; only the migration makes them drift apart.
            if (skill->upgradeVariable.upgradeElixir == UpgradeTypeElixir::InfiniteBonusGps) {
                ++record.infiniteBonusGpsCostMultiplier;
                ++record.infiniteBonusGpsLevel;
            } else {
                ++record.infiniteBonusCoinCostMultiplier;
                ++record.infiniteBonusCoinLevel;
            }
        } else {
            record.skillUpgrades[static_cast<std::size_t>(skill->id)] = true;
            ++record.skillsLifetime;
        }
        UpgradeManager::UpgradeActivate(SkillOwner(*skill), skill->upgradeVariable, -1, skill->id,
                                        UpgradeList::Source::skill);
    } else if (elementSelected) {
        const ElementEntry* element = catalogue_.Element(*elementSelected);
        int* level = ElementLevelField(record, *elementSelected);
        const ElementPrice quote = GetElementPrice(*elementSelected);
        // The entry is checked separately because aether at level 0 has a price even when the
        // catalogue lacks it. Water and earth stop here, as their quote is never buyable.
        if (element == nullptr || level == nullptr || !quote.buyable) {
            return;
        }
        // Fire has no branch because its stars stay with the player.
        if (*elementSelected == ElementType::aether) {
            record.ElixirDecrease(quote.price);
        } else if (*elementSelected == ElementType::wind) {
            record.KeysDecrease(static_cast<int>(quote.price));
        }
        ++*level;
        UpgradeManager::UpgradeActivate("Element " + VocabularyName(element->type), element->upgradeVariable,
                                        -2, ElementId(element->type), UpgradeList::Source::skill);
    } else {
        return;
    }
    // Reached only after a completed purchase; refused ones have returned. The selection is kept,
    // so another press can buy the next level.
    AfterPurchase();
}

void Ascending::AfterPurchase() {
    if (UpgradeEvents::instance() != nullptr) {
        UpgradeEvents::instance()->RecheckUpgradeManager();
        UpgradeEvents::instance()->UpgradeModifierRecalculate();
    }
    BuildingManager::state().incomeRecalculateForce = true;
    FindNearestNotGotSkillRow();
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->SaveAtFrameEnd();
    }
    EconomyHooks::PlaySound("skillBuy");
}

void Ascending::ResetUpgradeText() {
    skillUpgradeIDSelected.reset();
    elementSelected.reset();
    elementMenuOpen = false;
}

// Falls back to the last row once every one-time skill is bought. Unbought skills in rows 4, 2 and
// 3 give 2; repeatable ones are ignored, as they would hold the result back forever.
void Ascending::FindNearestNotGotSkillRow() {
    skillRowNearestNotGot = skillRowMax;
    bool found = false;
    for (const SkillEntry& skill : catalogue_.skills) {
        if (!skill.IsInfinite() && !SkillBought(skill) && (!found || skill.row < skillRowNearestNotGot)) {
            skillRowNearestNotGot = skill.row;
            found = true;
        }
    }
}

// The event source is remembered so that `OnDisable` unsubscribes from the same object. Toggling
// the menu either way clears everything, while a tab change only closes the element menu.
void Ascending::OnEnable() {
    hudEvents_ = HUDEvents::instance();
    if (hudEvents_ != nullptr) {
        menuToggleToken_ = hudEvents_->OnMenuToggleEventOLD.Subscribe([this](bool) { ResetUpgradeText(); });
        tabChangedToken_ =
            hudEvents_->OnTabChangedEvent.Subscribe([this](MenuTabs) { elementMenuOpen = false; });
    }
}

// The handlers capture `this`, so they must be removed before the component goes away. Clearing
// the pointer makes a repeated call harmless.
void Ascending::OnDisable() {
    if (hudEvents_ != nullptr) {
        hudEvents_->OnMenuToggleEventOLD.Unsubscribe(menuToggleToken_);
        hudEvents_->OnTabChangedEvent.Unsubscribe(tabChangedToken_);
        hudEvents_ = nullptr;
    }
}

void Ascending::LateUpdate() {
    // Frames can pass before there is player data, and `Record` would then dereference null.
    if (Data::data() != nullptr) {
        UpdateElixirToGet();
    }
}

} // namespace vellomir
