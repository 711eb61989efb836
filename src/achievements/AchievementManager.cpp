/*
 * Finds out which goals are met, records their achievements as earned and passes the news to the
 * HUD, upgrades, income and saving. After UseCatalogue and Setup, LateUpdate starts a pass on a
 * timer; an ascension or opening the detail popout starts one too. A pass takes one set of
 * counters, evaluates the unearned entries against it and hands those that are met to
 * EarnAchievement. The saved record holds the earned flags, while State holds the count derived
 * from them, which has to stay in step with its copy in EconomyInputs. Views notice changes
 * through displayRevision.
 */
#include "achievements/AchievementManager.h"

#include "achievements/AchievementTexts.h"
#include "achievements/GoalProgress.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/UpgradeEvents.h"
#include "engine/Clock.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "persistence/SaveLoadManager.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"

namespace vellomir {

AchievementManager::State& AchievementManager::state() {
    return Runtime::State<State>();
}

// Replacing the catalogue ends the life of the old entries, so pointers obtained from its Find
// must not be kept across this call. The totals in State still describe the previous catalogue
// until Setup runs.
void AchievementManager::UseCatalogue(AchievementCatalogue catalogue) {
    catalogue_ = std::move(catalogue);
}

// Without an installed reader only the record and the time are filled in. achievementsUnlocked
// then keeps its default of false, so UpdateAchievementProgress earns nothing, while CheckProgress
// can still measure goals that need just the record.
AchievementCounters AchievementManager::Counters() const {
    if (readCounters) {
        return readCounters();
    }
    AchievementCounters counters;
    counters.record = Data::data().get();
    counters.now = Clock::Device().Now();
    return counters;
}

// The earned count is rebuilt from the flags of entries in the catalogue, so a saved flag whose
// entry is absent adds nothing to the income bonus.
void AchievementManager::Setup() {
    const PlayerData& record = *Data::data();
    int done = 0;
    for (std::size_t listID = 0; listID < catalogue_.lists.size(); ++listID) {
        int expected = 0;
        for (const Achievement& entry : catalogue_.lists[listID].entries) {
            // Relies on ascending IDs. With IDs 0, 1 and 3, expected is 2 on reaching 3, so index
            // 2 is logged and expected becomes 4. Places after a list's last entry are not
            // reported.
            for (; expected < entry.ID; ++expected) {
                ErrorLog::Write("Missing Achievement in AchievementManeger for List " +
                                std::to_string(listID) + "; Index: " + std::to_string(expected));
            }
            expected = entry.ID + 1;
            done += record.achievements[listID][static_cast<std::size_t>(entry.ID)] ? 1 : 0;
        }
    }
    state().achievementsTotal = catalogue_.Total();
    state().achievementsDone = done;
    EconomyInputs::state().achievementsDone = done;
    ++displayRevision;
}

// The range is checked before the casts, since a negative int would turn into a huge index. Places
// outside the saved grid read as not earned.
bool AchievementManager::Earned(int listID, int ID) const {
    if (listID < 0 || ID < 0 || listID >= static_cast<int>(PlayerData::kAchievementLists) ||
        ID >= static_cast<int>(PlayerData::kAchievementsPerList)) {
        return false;
    }
    return Data::data()->achievements[static_cast<std::size_t>(listID)][static_cast<std::size_t>(ID)];
}

Progress AchievementManager::CheckProgress(const Achievement& achievement) const {
    AchievementCounters counters = Counters();
    // The count from State replaces the reader's, so progress shown for a single achievement uses
    // the same number as a full pass.
    counters.achievementsDone = state().achievementsDone;
    return vellomir::CheckProgress(achievement.achievementGoal, counters, achievement.listID, achievement.ID);
}

void AchievementManager::UpdateAchievementProgress() {
    // The counters are read once per pass, so live figures stay as they were at its start. The
    // record is held by pointer, so changes made to it during the pass can be seen by later
    // entries.
    AchievementCounters counters = Counters();
    if (!counters.achievementsUnlocked || counters.inChallenge) {
        return;
    }
    for (const AchievementList& list : catalogue_.lists) {
        for (const Achievement& entry : list.entries) {
            if (Earned(entry.listID, entry.ID)) {
                continue;
            }
            // Each earning counts at once, so a goal on the number earned sees those of this same pass.
            counters.achievementsDone = state().achievementsDone;
            if (vellomir::CheckProgress(entry.achievementGoal, counters, entry.listID, entry.ID)
                    .progressComplete) {
                EarnAchievement(entry.listID, entry.ID);
            }
        }
    }
}

// An unknown or already earned achievement is ignored, which keeps the count from rising twice.
// The flag, date and counts are written before the events go out, so listeners find the new state,
// and a nested call for the same achievement returns early.
void AchievementManager::EarnAchievement(int listID, int ID) {
    const Achievement* entry = catalogue_.Find(listID, ID);
    if (entry == nullptr || Earned(listID, ID)) {
        return;
    }
    PlayerData& record = *Data::data();
    const auto list = static_cast<std::size_t>(listID);
    const auto place = static_cast<std::size_t>(ID);
    record.achievements[list][place] = true;
    record.achievementsDateDone[list][place] = Clock::Device().Now();
    // A holiday played is kept in its own saved flag (at most twelve), which the all-holidays goal counts.
    if (entry->achievementGoal.achievementType == AchType::IRLHolidays &&
        entry->achievementGoal.IRLHolidays == AchIRLHolidays::holiday &&
        place < record.holidayEventsCompleted.size()) {
        // The flag's index is the entry's ID within its list, not the goal's IRLHolidayID.
        record.holidayEventsCompleted[place] = true;
    }
    ++state().achievementsDone;
    EconomyInputs::state().achievementsDone = state().achievementsDone;
    ++displayRevision;
    if (UpgradeEvents::instance() != nullptr) {
        UpgradeEvents::instance()->RecheckUpgradeManager();
    }
    if (HUDEvents::instance() != nullptr) {
        // The event takes a non-const pointer, hence the cast. It points into the catalogue and
        // stays valid only until UseCatalogue replaces it.
        HUDEvents::instance()->ToastAchievement(AchievementTitle(*entry), const_cast<Achievement*>(entry));
    }
    // The achievement bonus grows with the count just raised, so income worked out earlier is out
    // of date.
    BuildingManager::state().incomeRecalculateForce = true;
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->RequestSave();
    }
}

// Goes by each entry's own category rather than its list's, so one list can contribute to several
// categories. A category without entries gives 0 of 0.
std::pair<int, int> AchievementManager::CategoryProgress(AchieveCategory category) const {
    int earned = 0;
    int total = 0;
    for (const AchievementList& list : catalogue_.lists) {
        for (const Achievement& entry : list.entries) {
            if (entry.category == category) {
                ++total;
                earned += Earned(entry.listID, entry.ID) ? 1 : 0;
            }
        }
    }
    return {earned, total};
}

// With gpsExtraForAchievements at 0.01 and 25 achievements earned, the result is 0.25.
double AchievementManager::IncomeBonus() const {
    return static_cast<double>(Upgrade::state().upgrade.gpsExtraForAchievements) * state().achievementsDone;
}

// A value outside the enum's vocabulary is logged and leaves the page that was open unchanged.
void AchievementManager::OpenCategory(AchieveCategory category) {
    if (static_cast<int>(category) < 0 || static_cast<int>(category) >= VocabularySize<AchieveCategory>()) {
        ErrorLog::Write("Bad category");
        return;
    }
    state().categoryOpen = category;
    categoryPageOpen = true;
    ++displayRevision;
}

void AchievementManager::CloseCategory() {
    categoryPageOpen = false;
    ++displayRevision;
}

// The choice is stored and the pass run before the HUD is asked to show the popout, so it opens on
// current data. Resetting timerNowTwo gives the first refresh its full interval. An achievement
// not in the catalogue opens nothing.
void AchievementManager::DisplayAchievementPopout(int listID, int ID) {
    if (catalogue_.Find(listID, ID) == nullptr) {
        return;
    }
    listIDSaved = listID;
    IDSaved = ID;
    achievementOpen = true;
    timerNowTwo = 0;
    UpdateAchievementProgress();
    ++displayRevision;
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->CallPopoutMenu(PopoutMenu::achievement);
    }
}

// The HUD is told to close the popout only if it was open, so the flag has to be tested before it
// is cleared.
void AchievementManager::ClosePopout() {
    if (achievementOpen && HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->PopoutCloseOne(PopoutMenu::achievement);
    }
    achievementOpen = false;
    ++displayRevision;
}

void AchievementManager::SecretAchievementButton() {
    // Set before the popout opens, because the pass started there has to find it for the
    // achievement to be earned at once.
    Data::data()->hiddenAchievementFound = true;
    for (const AchievementList& list : catalogue_.lists) {
        for (const Achievement& entry : list.entries) {
            if (entry.achievementGoal.achievementType == AchType::achievements &&
                entry.achievementGoal.achievements == AchAchievements::clickHiddenAchievement) {
                DisplayAchievementPopout(entry.listID, entry.ID);
                return;
            }
        }
    }
}

void AchievementManager::AchievementTabActivated(MenuTabs tab) {
    if (tab == MenuTabs::achievements) {
        categoryPageOpen = false;
    } else {
        // Clearing the flag also stops the popout refresh in LateUpdate.
        achievementOpen = false;
    }
    ++displayRevision;
}

// An event hub that does not exist yet is skipped and not retried until the next enable. The
// callbacks capture this, so OnDisable has to remove them before the component goes away.
void AchievementManager::OnEnable() {
    if (UpgradeEvents* upgrades = UpgradeEvents::instance()) {
        ascendingToken_ = upgrades->OnAscending.Subscribe([this] { UpdateAchievementProgress(); });
    }
    if (HUDEvents* hud = HUDEvents::instance()) {
        buttonToken_ = hud->OnAchievementButtonPress.Subscribe(
            [this](int listID, int ID) { DisplayAchievementPopout(listID, ID); });
        categoryToken_ = hud->OnAchievementCategoryOpen.Subscribe(
            [this](AchieveCategory category) { OpenCategory(category); });
        tabToken_ = hud->OnTabChangedEvent.Subscribe([this](MenuTabs tab) { AchievementTabActivated(tab); });
    }
}

void AchievementManager::OnDisable() {
    if (UpgradeEvents* upgrades = UpgradeEvents::instance()) {
        upgrades->OnAscending.Unsubscribe(ascendingToken_);
    }
    if (HUDEvents* hud = HUDEvents::instance()) {
        hud->OnAchievementButtonPress.Unsubscribe(buttonToken_);
        hud->OnAchievementCategoryOpen.Unsubscribe(categoryToken_);
        hud->OnTabChangedEvent.Unsubscribe(tabToken_);
    }
}

// Both timers restart from zero instead of keeping the remainder, so a long frame causes one pass,
// not several: a 10-second frame checks once, and the next check is due three seconds later.
void AchievementManager::LateUpdate() {
    timerNow += Time::state().deltaTime;
    if (timerNow >= achievementUpdateTime) {
        timerNow = 0;
        UpdateAchievementProgress();
    }
    if (achievementOpen) {
        timerNowTwo += Time::state().deltaTime;
        if (timerNowTwo >= popoutRefreshTime) {
            timerNowTwo = 0;
            ++displayRevision;
        }
    }
}

} // namespace vellomir
