/*
 * Drives the achievement manager with a catalogue of eleven entries, a clock set by hand and
 * figures the tests control, and checks when goals are looked at and what earning one changes. The
 * manager asks for its figures through the readCounters hook, which points at the same record the
 * tests write to. A test therefore changes the record and then brings about a check, by letting
 * time pass, by raising an event or by a direct call. Earned marks land in that record, while
 * toasts and upgrade rechecks are caught by subscribed handlers.
 */
#include "achievements/AchievementManager.h"

#include "core/MainControllerState.h"
#include "engine/Time.h"
#include "progression/EconomyFixture.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Three gold goals, a goal on the number earned (in a later list), a holiday and the all-holidays goal.
constexpr const char* kCatalogue = R"({"lists": [
 {"listID": 0, "name": "achievementsGoldTotal", "category": "gold", "achievements": [
  {"ID": 0, "icon": "achievements/gold-1", "rarity": 1, "goal": {"achievementType": "moneyCoins",
   "moneyCoins": "moneyTotalDOU", "moneyCoinsDouble": 100}},
  {"ID": 1, "icon": "achievements/gold-2", "rarity": 2, "tier": 1, "goal": {"achievementType": "moneyCoins",
   "moneyCoins": "moneyTotalDOU", "moneyCoinsDouble": 1, "notationNr": 3}},
  {"ID": 2, "icon": "achievements/gold-3", "goal": {"achievementType": "moneyCoins",
   "moneyCoins": "moneyTotalDOU", "moneyCoinsDouble": 1, "notationNr": 6}}]},
 {"listID": 21, "name": "achievementsUnlockedTotal", "category": "general", "achievements": [
  {"ID": 0, "icon": "a", "goal": {"achievementType": "achievements", "achievements": "achievementsCompletedTotalINT", "achievementsInt": 2}},
  {"ID": 1, "icon": "a", "goal": {"achievementType": "achievements", "achievements": "achievementsCompletedTotalINT", "achievementsInt": 3}},
  {"ID": 2, "icon": "a", "goal": {"achievementType": "achievements", "achievements": "achievementsCompletedTotalINT", "achievementsInt": 50}},
  {"ID": 3, "icon": "a", "goal": {"achievementType": "achievements", "achievements": "achievementsCompletedTotalINT", "achievementsInt": 51}},
  {"ID": 4, "icon": "a", "goal": {"achievementType": "achievements", "achievements": "achievementsCompletedTotalINT", "achievementsInt": 52}},
  {"ID": 5, "icon": "a", "goal": {"achievementType": "achievements", "achievements": "achievementsCompletedTotalINT", "achievementsInt": 53}}]},
 {"listID": 24, "name": "achievementsHolidays", "category": "general", "achievements": [
  {"ID": 0, "icon": "h", "goal": {"achievementType": "IRLHolidays", "IRLHolidays": "holiday", "IRLHolidayID": 0,
   "MonthDayStart": [12, 20], "MonthDayEnd": [1, 3]}},
  {"ID": 1, "icon": "h", "goal": {"achievementType": "IRLHolidays", "IRLHolidays": "holidaysAll"}}]}
]})";

class AchievementManagerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Clock::SetDevice(&clock);
        // A day in June lies outside the catalogue's holiday, 20 December to 3 January, so no test
        // earns it by accident.
        clock.Set(DateTime::FromCivil(2026, 6, 1, 12));
        // The gold goals come to 100, 1000 and 1000000, as notationNr is a power of ten. Of the
        // goals on the number earned only 2 and 3 can be met: 50 and more is beyond a catalogue of
        // eleven.
        manager.UseCatalogue(AchievementCatalogue::Parse(kCatalogue, "achievements.json"));
        // Builds a fresh copy at each read, so a later change to figures, the record or the clock
        // shows in the next check. It keeps a pointer to the fixture, which has to outlive its
        // use.
        manager.readCounters = [this] {
            AchievementCounters counters = figures;
            counters.record = Data::data().get();
            counters.now = clock.Now();
            return counters;
        };
        hudEvents.OnAchievementEarn.Subscribe([this](const std::string& title, Achievement* achievement) {
            toasts.push_back({title, achievement});
        });
        upgradeEvents.OnRecheckUpgradeManager.Subscribe([this] { ++rechecks; });
        manager.OnEnable();
        manager.Setup();
        figures.achievementsUnlocked = true;
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the manager lets go while the clock and the
        // economy are still in place.
        manager.OnDisable();
        Clock::SetDevice(nullptr);
        EconomyFixture::TearDown();
    }

    // No engine loop runs here, so the frame time is set by hand and put back to 0 afterwards.
    // Half a second is exact in binary, so the sum does not drift: 2.5 seconds are five frames.
    void LateFrames(float seconds, float frame = 0.5f) {
        for (float played = 0; played < seconds; played += frame) {
            Time::state().deltaTime = frame;
            manager.LateUpdate();
        }
        Time::state().deltaTime = 0;
    }
    bool Earned(int listID, int ID) const { return manager.Earned(listID, ID); }

    struct Toast {
        std::string title;
        // Points into the manager's own catalogue, so it is valid only as long as that catalogue
        // stays in use.
        Achievement* achievement;
    };
    AchievementCounters figures;
    AchievementManager manager;
    std::vector<Toast> toasts;
    int rechecks = 0;
};

TEST_F(AchievementManagerTest, LockedAchievementsWaitAndTheFirstCheckAfterTheUnlockEarnsEveryMetGoal) {
    figures.achievementsUnlocked = false;
    record().goldTotalAscension = 5000;
    // Nine seconds are three whole check periods, so checks come due while locked and the next one
    // is again three seconds away.
    LateFrames(9);
    EXPECT_FALSE(Earned(0, 0));
    EXPECT_TRUE(toasts.empty());

    figures.achievementsUnlocked = true;
    LateFrames(2.5f);
    EXPECT_FALSE(Earned(0, 0)) << "the check runs every three seconds, not every frame";
    LateFrames(0.5f);
    EXPECT_TRUE(Earned(0, 0));
    EXPECT_TRUE(Earned(0, 1));
    EXPECT_FALSE(Earned(0, 2));
    // Two gold goals earned make the "two earned" goal of the later list true in the same pass, and that
    // one the "three earned" goal after it.
    EXPECT_TRUE(Earned(21, 0));
    EXPECT_TRUE(Earned(21, 1));
    EXPECT_FALSE(Earned(21, 2));
    // Two gold goals and two on the number earned, announced in catalogue order: the first toast
    // is from list 0 and the last is entry 1 of list 21.
    ASSERT_EQ(toasts.size(), 4u);
    EXPECT_EQ(toasts[0].achievement->listID, 0);
    EXPECT_EQ(toasts[3].achievement, manager.Catalogue().Find(21, 1));
    EXPECT_EQ(AchievementManager::state().achievementsDone, 4);
}

TEST_F(AchievementManagerTest, NothingIsCheckedDuringAChallenge) {
    record().goldTotalAscension = 5000;
    figures.inChallenge = true;
    // A direct call does not wait for the timer, so only the challenge can be what holds the check
    // back.
    manager.UpdateAchievementProgress();
    EXPECT_FALSE(Earned(0, 0));
    figures.inChallenge = false;
    manager.UpdateAchievementProgress();
    EXPECT_TRUE(Earned(0, 0));
}

TEST_F(AchievementManagerTest, EarningKeepsTheDateCountsForTheIncomeAndAsksForASave) {
    clock.Set(DateTime::FromCivil(2026, 7, 4, 9, 30));
    // Cleared first, so that finding it set below proves the earning did it.
    BuildingManager::state().incomeRecalculateForce = false;
    // 150 meets only the goal of 100, which is why exactly one recheck and one toast are expected.
    record().goldTotalAscension = 150;
    manager.UpdateAchievementProgress();

    ASSERT_TRUE(Earned(0, 0));
    EXPECT_EQ(record().achievementsDateDone[0][0], DateTime::FromCivil(2026, 7, 4, 9, 30));
    EXPECT_EQ(AchievementManager::state().achievementsDone, 1);
    EXPECT_EQ(EconomyInputs::state().achievementsDone, 1);
    EXPECT_TRUE(BuildingManager::state().incomeRecalculateForce);
    EXPECT_EQ(rechecks, 1);
    EXPECT_TRUE(SaveRequested());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].achievement, manager.Catalogue().Find(0, 0));

    // A later start counts the earned ones again from the record.
    AchievementManager::state().achievementsDone = 0;
    EconomyInputs::state().achievementsDone = 0;
    // Both counts were zeroed above as on a fresh start, so the 1 can only come from the record.
    manager.Setup();
    EXPECT_EQ(AchievementManager::state().achievementsDone, 1);
    EXPECT_EQ(EconomyInputs::state().achievementsDone, 1);
    EXPECT_EQ(AchievementManager::state().achievementsTotal, 11);
}

// A retuned catalogue can raise a goal past what an old save holds: what the player earned stays earned
// and keeps paying its income bonus.
TEST_F(AchievementManagerTest, AnEarnedAchievementStaysEarnedWhenItsGoalIsNoLongerMet) {
    record().achievements[0][2] = true; // a million gold, earned when the goal was lower
    // Five gold meets none of the three goals, so the mark set by hand is the only one there is.
    record().goldTotalAscension = 5;
    manager.Setup();
    EXPECT_EQ(AchievementManager::state().achievementsDone, 1);

    manager.UpdateAchievementProgress();
    EXPECT_TRUE(Earned(0, 2));
    EXPECT_FALSE(Earned(0, 0));
    // An entry that is already marked is not announced a second time.
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(AchievementManager::state().achievementsDone, 1);
    EXPECT_EQ(EconomyInputs::state().achievementsDone, 1);
}

TEST_F(AchievementManagerTest, TheIncomeBonusGrowsWithEveryAchievementEarned) {
    Upgrade::state().upgrade.gpsExtraForAchievements = 0.05f;
    EXPECT_DOUBLE_EQ(manager.IncomeBonus(), 0.0);
    record().goldTotalAscension = 5000;
    manager.UpdateAchievementProgress();
    EXPECT_EQ(AchievementManager::state().achievementsDone, 4);
    // Four earned at 0.05 each give 0.2. The tolerance is there because 0.05f is a float and not
    // exactly 0.05.
    EXPECT_NEAR(manager.IncomeBonus(), 0.2, 1e-6);
}

TEST_F(AchievementManagerTest, AnAscensionAndAPopoutBothCheckAtOnce) {
    record().goldTotalAscension = 150;
    // No frame is played in this test, so the events and not the timer must cause the checks.
    upgradeEvents.Ascending();
    EXPECT_TRUE(Earned(0, 0));

    // Exactly the goal's amount, which shows that reaching it is enough.
    record().goldTotalAscension = 1000;
    // Opens entry 2, whose goal of a million is not met, while entry 1 is the one that gets
    // earned: the check covers the whole catalogue and not just the entry opened.
    hudEvents.AchievementButtonPress(0, 2);
    EXPECT_TRUE(Earned(0, 1)) << "opening any popout runs the check";
    EXPECT_TRUE(manager.achievementOpen);
    EXPECT_EQ(manager.listIDSaved, 0);
    EXPECT_EQ(manager.IDSaved, 2);
}

TEST_F(AchievementManagerTest, AHolidayPlayedSetsItsSavedFlagAndTheAllHolidaysGoalCountsThem) {
    clock.Set(DateTime::FromCivil(2026, 12, 28, 20));
    manager.UpdateAchievementProgress();
    EXPECT_TRUE(Earned(24, 0));
    EXPECT_TRUE(record().holidayEventsCompleted[0]);
    // One holiday flag is not enough for the goal on all of them.
    EXPECT_FALSE(Earned(24, 1));

    record().holidayEventsCompleted.fill(true);
    manager.UpdateAchievementProgress();
    EXPECT_TRUE(Earned(24, 1));
    // The check only adds flags, so the ones filled in by hand must all still be set after it.
    for (std::size_t i = 0; i < record().holidayEventsCompleted.size(); ++i) {
        EXPECT_TRUE(record().holidayEventsCompleted[i]);
    }
}

TEST_F(AchievementManagerTest, DisplayingAnAchievementNeverWritesAHolidayFlag) {
    clock.Set(DateTime::FromCivil(2026, 12, 28, 20));
    figures.achievementsUnlocked = false; // looked at, not checked
    const Progress progress = manager.CheckProgress(*manager.Catalogue().Find(24, 0));
    // The date alone completes the progress, even with achievements locked. Writing the flag and
    // the earned mark is left to UpdateAchievementProgress.
    EXPECT_TRUE(progress.progressComplete);
    EXPECT_FALSE(record().holidayEventsCompleted[0]);
    EXPECT_FALSE(Earned(24, 0));
}

TEST_F(AchievementManagerTest, CategoriesCountTheirOwnAndAnEmptyOneIsZero) {
    record().goldTotalAscension = 150;
    manager.UpdateAchievementProgress();
    // The pair holds the number earned and then the number there are. A category without entries
    // gives 0 and 0, so a caller who wants a share has to mind the division by zero.
    EXPECT_EQ(manager.CategoryProgress(AchieveCategory::gold), std::make_pair(1, 3));
    EXPECT_EQ(manager.CategoryProgress(AchieveCategory::challenges), std::make_pair(0, 0));
}

TEST_F(AchievementManagerTest, MissingPlacesInAListAreNamedAtSetUp) {
    AchievementCatalogue gappy = AchievementCatalogue::Parse(kCatalogue, "achievements.json");
    // Removes the middle entry after parsing, so IDs 0 and 2 remain and place 1 has none.
    gappy.lists[0].entries.erase(gappy.lists[0].entries.begin() + 1);
    manager.UseCatalogue(std::move(gappy));
    // Cleared after the catalogue is handed over, so the complaint must come from Setup.
    ErrorLog::Clear();
    manager.Setup();
    EXPECT_TRUE(ErrorLog::Contains("Missing Achievement in AchievementManeger for List 0; Index: 1"));
}

} // namespace
} // namespace vellomir
