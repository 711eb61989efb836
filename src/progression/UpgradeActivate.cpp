#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "engine/ErrorLog.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"

#include <string>

namespace vellomir {

namespace {

using Source = UpgradeList::Source;

// Something new can be seen on a menu tab; only for unlocks bought in play, not for replays.
void ShineAfterStartUp(MenuTabs tab) {
    if (MainControllerState::Live().bootupDone && HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->UpdateShineForTab(tab, true);
    }
}

// What a menu unlock does beyond its flag: the tab shines when bought in play, and the first
// challenge unlock of a save brings its keys.
void FollowUnlock(Upgrades& record, UpgradeTypeElixir unlock) {
    switch (unlock) {
    case UpgradeTypeElixir::AchievementsUnlocked:
        if (MainControllerState::Live().bootupDone) {
            record.achievementsUnlockedThisSession = true;
        }
        ShineAfterStartUp(MenuTabs::achievements);
        return;
    case UpgradeTypeElixir::AscensionUnlocked:
        ShineAfterStartUp(MenuTabs::ascension);
        return;
    case UpgradeTypeElixir::AmberStoreUnlocked:
        ShineAfterStartUp(MenuTabs::amberStore);
        return;
    case UpgradeTypeElixir::ChallengesUnlocked:
        ShineAfterStartUp(MenuTabs::quests);
        UpgradeManager::GiveFirstChallengeKeys();
        return;
    default:
        return;
    }
}

// "[tier-index] for type", the tail every activation problem names.
std::string Where(const UpgradeVariables& variable, int tier, int index) {
    return "[" + std::to_string(tier) + "-" + std::to_string(index) + "] for " +
           VocabularyName(variable.upgradeType);
}

void WriteAttached(const std::string& message, std::string_view owner) {
    ErrorLog::Write(owner.empty() ? message : message + " (" + std::string(owner) + ")");
}

} // namespace

void UpgradeManager::UpgradeActivate(std::string_view thisObject, const UpgradeVariables& variable, int tier,
                                     int index, UpgradeList::Source source) {
    if (source == Source::upgrade) {
        ++state().upgradesBought;
    }
    const IncrementRule rule = IncrementRuleOf(variable);
    Upgrades& record = Upgrade::state().upgrade;
    if (rule == IncrementRule::invalid || !record.Apply(variable, {tier, index, source})) {
        WriteAttached("Bad upgrade " + Where(variable, tier, index), thisObject);
        return;
    }
    if (variable.upgradeType == UpgradeType::elixir) {
        FollowUnlock(record, variable.upgradeElixir);
    }
    if (rule == IncrementRule::needsX && variable.incrementBy == 0.0f) {
        WriteAttached("Modifier NOT set but is needed " + Where(variable, tier, index), thisObject);
    } else if (rule == IncrementRule::noX && variable.incrementBy > 0.0f) {
        WriteAttached("Modifier set but is NOT needed " + Where(variable, tier, index), thisObject);
    }
}

} // namespace vellomir
