/*
 * Checks how the player record behaves in memory: what a new one holds, how its currencies change,
 * what an ascension resets, and how CheckNewVariables brings an old record up to date. The last
 * two change the record passed in and return a reference to it. Currency changes are announced
 * through HUDEvents if one exists, and the account moves from the record to the shared DataLocal
 * settings. For that reason the fixture gives each test a fresh Runtime, along with a manual clock
 * that makes the time stamps exact.
 */
#include "core/PlayerData.h"

#include "core/AccountCipher.h"
#include "core/DataLocal.h"
#include "core/GameSettings.h"
#include "core/HUDEvents.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>
#include <set>

namespace vellomir {
namespace {

const DateTime kNow = DateTime::FromCivil(2026, 5, 1, 8, 0, 0);

class PlayerDataTest : public QuietLog {
protected:
    void SetUp() override {
        QuietLog::SetUp();
        // Set before any record is made, since the constructor reads the clock for its start
        // times.
        Clock::SetDevice(&clock);
    }
    void TearDown() override {
        Clock::SetDevice(nullptr);
        QuietLog::TearDown();
    }
    Runtime runtime; // every class's shared state, fresh for each test
    ManualClock clock{kNow};
};

TEST_F(PlayerDataTest, ANewRecordHoldsTheDefaultsOfANewGame) {
    const PlayerData record;
    EXPECT_TRUE(ErrorLog::Contains("NEW SAVE"));
    // The count together with the indexes below proves that these two skins are unlocked and no
    // others.
    EXPECT_EQ(std::count(record.skinUnlocked.begin(), record.skinUnlocked.end(), true), 2);
    EXPECT_TRUE(record.skinUnlocked[0] && record.skinUnlocked[1]);
    EXPECT_EQ(record.dyesUnlocked.size(), 50u);
    EXPECT_EQ(std::count(record.dyesUnlocked.begin(), record.dyesUnlocked.end(), true), 3);
    EXPECT_TRUE(record.dyesUnlocked[0] && record.dyesUnlocked[1] && record.dyesUnlocked[2]);
    EXPECT_EQ(std::count(record.buildingDiscovered.begin(), record.buildingDiscovered.end(), true), 1);
    EXPECT_TRUE(record.buildingDiscovered[0]);
    EXPECT_EQ(record.zoneActiveAndHistory, std::vector<int>{0});
    EXPECT_EQ(record.energyTimerNow, 30);
    EXPECT_EQ(record.numberNotationActive, 0);
    EXPECT_EQ(record.languageActive, Languages::English);
    EXPECT_TRUE(record.notificationsOn);
    EXPECT_TRUE(record.whatsNewSeen260);
    EXPECT_TRUE(record.oldChallengeStarsConverted);
    EXPECT_EQ(record.eventTimers, std::vector<float>(fireflyEventCount, 0));
    EXPECT_EQ(record.timeGameStarted, kNow);
    EXPECT_EQ(record.timeThisAscentionStarted, kNow);
    EXPECT_EQ(record.lastTimeBeforeAway, kNow);
    EXPECT_FALSE(record.debugGpsNotationReachedMinutes.has_value());
    EXPECT_FALSE(record.statsPowerChartGpsRaw.has_value());
    EXPECT_EQ(PlayerData::maxBuildings, 25u);
}

// Every field the defaults above do not name is zero, false, empty or absent in a new record.
TEST_F(PlayerDataTest, EveryOtherFieldOfANewRecordIsEmpty) {
    // Besides fields with a real default, this names those whose empty value is not written as
    // zero or empty text, such as dates and the money amount "0". The dates and the money are
    // compared with their own empty values at the end of the test.
    const std::set<std::string> named = {"skinUnlocked",         "dyesUnlocked",
                                         "buildingDiscovered",   "zoneActiveAndHistory",
                                         "energyTimerNow",       "notificationsOn",
                                         "whatsNewSeen260",      "oldChallengeStarsConverted",
                                         "timeGameStarted",      "timeThisAscentionStarted",
                                         "lastTimeBeforeAway",   "eventTimers",
                                         "achievementsDateDone", "achGameRestartsStartTime",
                                         "lastDailyDate",        "debugDataTimeNow",
                                         "vipMoneyDollarsSpent"};
    const nlohmann::ordered_json stored = PlayerData().ToJson();
    // Held in a std::function captured by reference because it calls itself for nested lists. An
    // empty list counts as empty, since all_of is true for it.
    std::function<bool(const nlohmann::ordered_json&)> empty = [&](const nlohmann::ordered_json& value) {
        if (value.is_array()) {
            return std::all_of(value.begin(), value.end(), empty);
        }
        // JSON numbers compare by value, so 0 also matches a stored 0.0.
        return value.is_null() || value == false || value == 0 || value == "";
    };
    for (const auto& member : stored.items()) {
        if (!named.contains(member.key())) {
            EXPECT_TRUE(empty(member.value())) << member.key() << " = " << member.value().dump();
        }
    }
    const PlayerData record;
    EXPECT_EQ(record.lastDailyDate, DateTime());
    EXPECT_EQ(record.achievementsDateDone[59][59], DateTime());
    EXPECT_EQ(record.vipMoneyDollarsSpent, Decimal());
}

TEST_F(PlayerDataTest, GoldGainsCountTowardsTheTotalsAndSpendingDoesNot) {
    PlayerData record;
    record.GoldIncrease(100);
    record.GoldDecrease(30);
    EXPECT_EQ(record.GoldNow(), 70);
    EXPECT_EQ(record.goldTotalAscension, 100);
    EXPECT_EQ(record.goldTotalLifetime, 100);
    // A negative gain lowers the totals as well, unlike GoldDecrease, which left them at 100: the
    // gold goes from 70 to 60 and both totals go to 90.
    record.GoldIncrease(-10); // a refund taken back lowers all three
    EXPECT_EQ(record.gold, 60);
    EXPECT_EQ(record.goldTotalAscension, 90);
    EXPECT_EQ(record.goldTotalLifetime, 90);
    // Clears the current gold and leaves the lifetime total as it was.
    record.GoldAscend();
    EXPECT_EQ(record.gold, 0);
    EXPECT_EQ(record.goldTotalLifetime, 90);
    record.ElixirIncrease(5);
    record.ElixirDecrease(2);
    EXPECT_EQ(record.ElixirNow(), 3);
    // Unlike gold, elixir gains do not add to their total here.
    EXPECT_EQ(record.elixirTotal, 0);
}

TEST_F(PlayerDataTest, AmberKeysAndStarsTellTheHud) {
    // While this object exists it receives the record's updates; the next test covers the case
    // where there is none.
    HUDEvents hud;
    int amberUpdates = 0;
    int keyUpdates = 0;
    int starUpdates = 0;
    hud.OnAmberCountUpdate.Subscribe([&] { ++amberUpdates; });
    hud.OnKeyCountUpdate.Subscribe([&] { ++keyUpdates; });
    hud.OnStarCountUpdate.Subscribe([&] { ++starUpdates; });
    PlayerData record;
    // The counters must already show the new amount when the HUD hears of it.
    hud.OnAmberCountUpdate.Subscribe([&] { EXPECT_EQ(record.AmberNow(), amberUpdates == 1 ? 50 : 45); });

    record.AmberIncrease(50);
    record.AmberDecrease(5);
    record.KeysIncrease(3);
    record.KeysDecrease(1);
    record.StarsIncrease(3);
    record.StarsDecrease(2);
    EXPECT_EQ(record.StarsNow(), 1);
    // The maximum follows gains but not spending: 3 gained and 2 spent leave 1 of 3.
    EXPECT_EQ(record.StarsMax(), 3);
    // Gives the spent stars back, so star equals starMax again, and counts as the third star
    // update.
    record.StarsReset();

    EXPECT_EQ(record.amber, 45);
    EXPECT_EQ(record.KeysNow(), 2);
    EXPECT_EQ(record.star, record.starMax);
    EXPECT_EQ(amberUpdates, 2);
    EXPECT_EQ(keyUpdates, 2);
    EXPECT_EQ(starUpdates, 3);
}

TEST_F(PlayerDataTest, CurrenciesChangeWithoutAHudInTheScene) {
    // Guards the premise: with a HUD left over from elsewhere, the test would not cover the
    // missing one.
    ASSERT_EQ(HUDEvents::instance(), nullptr);
    PlayerData record;
    record.AmberIncrease(1);
    record.KeysIncrease(1);
    record.StarsIncrease(1);
    EXPECT_EQ(record.amber + record.key + record.star, 3);
}

// Gives non-zero values both to fields an ascension clears and to fields it must keep, so either
// mistake shows in the two tests that use it.
PlayerData RecordInTheMiddleOfARun() {
    PlayerData record;
    record.buildingLevel[3] = 40;
    record.buildingLevelMaxHad[3] = 40;
    // With every building discovered, the reset has to take the others away again and leave just
    // the one a new game starts with.
    record.buildingDiscovered.fill(true);
    record.upgrades[2][5] = 3;
    record.upgradeLevelMaxHad[2][5] = 3;
    record.gpsRaw = 1e6;
    record.gpsFull = 2e6;
    record.goldTotalAscension = 5e9;
    record.awayIncomeBanked = 4e4;
    record.upgradesTiersCompleted = 2;
    record.gold = 123;
    record.goldMaxAscension = 9e8;
    record.katanaSlashUsedAscension = 8;
    record.eventCountKeyDropAscension = 2;
    record.eventCoinValueGotAscension = 77;
    record.energyTimerTotalAscension = 12.5f;
    record.katanaSlashUsedLifetime = 80;
    record.highestPlayerClicksOnOneFireflyAscension = 9;
    record.energyEffectiveLongestStreakAscend = 4;
    record.achZoneAscension = {true, false};
    record.timeThisAscension = 3600;
    return record;
}

TEST_F(PlayerDataTest, ARegularAscensionStartsTheRunAfresh) {
    PlayerData record = RecordInTheMiddleOfARun();
    // Moves the clock away from the time the record was made, so that start times left untouched
    // would be 90 seconds too early.
    clock.AdvanceSeconds(90);
    PlayerData& returned = PlayerData::PlayerDataAscend(record, true);
    EXPECT_EQ(&returned, &record);
    EXPECT_EQ(record.buildingLevel[3], 0);
    EXPECT_EQ(record.upgrades[2][5], 0);
    EXPECT_EQ(record.gpsRaw, 0);
    EXPECT_EQ(record.goldTotalAscension, 0);
    EXPECT_EQ(record.awayIncomeBanked, 0);
    EXPECT_EQ(std::count(record.buildingDiscovered.begin(), record.buildingDiscovered.end(), true), 1);
    EXPECT_EQ(record.goldMaxAscension, 0);
    EXPECT_EQ(record.katanaSlashUsedAscension, 0);
    EXPECT_EQ(record.eventCountKeyDropAscension, 0);
    EXPECT_EQ(record.eventCoinValueGotAscension, 0);
    EXPECT_EQ(record.energyTimerTotalAscension, 0);
    EXPECT_EQ(record.timeThisAscension, 0);
    EXPECT_EQ(record.timeThisAscentionStarted, kNow.AddSeconds(90));
    EXPECT_EQ(record.lastTimeBeforeAway, kNow.AddSeconds(90));
    // Kept: gold (the ascension clears it itself), the highest levels ever had, lifetime counters.
    EXPECT_EQ(record.gold, 123);
    EXPECT_EQ(record.buildingLevelMaxHad[3], 40);
    EXPECT_EQ(record.upgradeLevelMaxHad[2][5], 3);
    EXPECT_EQ(record.katanaSlashUsedLifetime, 80);
    // The name is no guide here: this field and the two below end in "Ascension" or "Ascend", or
    // are counted by ascension, and still they outlast the reset.
    EXPECT_EQ(record.highestPlayerClicksOnOneFireflyAscension, 9);
    EXPECT_EQ(record.energyEffectiveLongestStreakAscend, 4);
    EXPECT_EQ(record.achZoneAscension, (std::vector<bool>{true, false}));
}

TEST_F(PlayerDataTest, AnAscensionWithoutResetKeepsTheRun) {
    PlayerData record = RecordInTheMiddleOfARun();
    // With false, the buildings, upgrades and income of the run stay, but the counters kept per
    // ascension are cleared all the same, as the last two checks show.
    PlayerData::PlayerDataAscend(record, false);
    EXPECT_EQ(record.buildingLevel[3], 40);
    EXPECT_EQ(record.upgrades[2][5], 3);
    EXPECT_EQ(record.gpsRaw, 1e6);
    EXPECT_EQ(record.goldTotalAscension, 5e9);
    EXPECT_EQ(record.awayIncomeBanked, 4e4);
    EXPECT_EQ(record.upgradesTiersCompleted, 2);
    EXPECT_EQ(record.goldMaxAscension, 0);
    EXPECT_EQ(record.katanaSlashUsedAscension, 0);
}

// A record as an earlier version left it: play times in ticks, charts still present, too few event
// timers and the account inside the record.
PlayerData OldRecord() {
    PlayerData record;
    record.lastVersionPlayed = 250;
    record.key = -1;
    // There are 10,000,000 ticks to a second, so this is 3600 seconds; together with the 10
    // seconds already in timeActivePlay it must give 3610.
    record.timeActivePlayTicks = 36'000'000'000; // one hour
    record.timeActivePlay = 10;
    record.timeSpeedStepMaxedTicks = 50'000'000;
    record.timeThisAscensionTicks = 600'000'000;
    record.timeThisSessionTicks = 99;
    record.statsPowerChartGpsRaw = std::vector<double>{1, 2};
    record.statsPowerChartGpsFull = std::vector<double>{3};
    record.statsPowerChartMoneyTotal = std::vector<double>{};
    record.eventTimers = {4, 5};
    record.accountEmail = "ninja@example.org";
    record.accountPassword = "hunter2";
    return record;
}

TEST_F(PlayerDataTest, CheckNewVariablesUpgradesAnOldRecord) {
    PlayerData record = OldRecord();
    PlayerData& returned = PlayerData::CheckNewVariables(record);
    EXPECT_EQ(&returned, &record);
    EXPECT_TRUE(ErrorLog::Contains("Checking "));
    // A key count of -1 is replaced by 3, not merely raised to zero.
    EXPECT_EQ(record.key, 3);
    EXPECT_FLOAT_EQ(record.timeActivePlay, 3610);
    EXPECT_FLOAT_EQ(record.timeSpeedStepMaxed, 5);
    EXPECT_FLOAT_EQ(record.timeThisAscension, 60);
    // The tick fields are emptied once their time has been carried over; otherwise the next check
    // would add the same hour again.
    EXPECT_EQ(record.timeActivePlayTicks + record.timeSpeedStepMaxedTicks + record.timeThisAscensionTicks +
                  record.timeThisSessionTicks,
              0);
    EXPECT_FALSE(record.statsPowerChartGpsRaw || record.statsPowerChartGpsFull ||
                 record.statsPowerChartMoneyTotal);
    // The timers already there keep their place, and zeros fill the list up to nine.
    EXPECT_EQ(record.eventTimers, (std::vector<float>{4, 5, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(record.debugGpsNotationReachedMinutes && record.debugGoldNotationReachedMinutes);
    EXPECT_EQ(record.debugGpsNotationReachedMinutes->size(), 200u);
    // Takes the value of lastVersionPlayed, which OldRecord set to 250.
    EXPECT_EQ(record.lastVariableCheckVersion, 250);

    // The account now lives on the device only, with the password enciphered.
    EXPECT_TRUE(record.accountEmail.empty() && record.accountPassword.empty());
    EXPECT_EQ(DataLocal::dataLocal().accountEmail, "ninja@example.org");
    EXPECT_NE(DataLocal::dataLocal().accountPassword, "hunter2");
    // The stored password must differ from the plain one, yet Decrypt has to give the plain one
    // back.
    EXPECT_EQ(AccountCipher::Decrypt(DataLocal::dataLocal().accountPassword), "hunter2");
}

// The check has to be repeatable: a second pass may not add times again, replace the keys or
// overwrite the moved account with the record's now empty one.
TEST_F(PlayerDataTest, CheckNewVariablesTwiceIsCheckNewVariablesOnce) {
    PlayerData once = OldRecord();
    PlayerData::CheckNewVariables(once);
    // A copy, because dataLocal() is shared and the second pass could change it.
    const PlayerDataLocal localAfterOnce = DataLocal::dataLocal();
    PlayerData twice = once;
    PlayerData::CheckNewVariables(twice);
    EXPECT_TRUE(twice == once);
    EXPECT_EQ(DataLocal::dataLocal(), localAfterOnce);
}

TEST_F(PlayerDataTest, AnAccountThatCannotBeEncipheredStaysWhereItIs) {
    // With default-made settings the password cannot be enciphered, so the move has to be given up
    // as a whole: the record keeps both parts of the account and the device settings get no
    // e-mail.
    GameSettings::SetActive(GameSettings{});
    PlayerData record = OldRecord();
    PlayerData::CheckNewVariables(record);
    // Undone right after the call, before anything is checked.
    GameSettings::SetActive(std::nullopt);
    EXPECT_EQ(record.accountEmail, "ninja@example.org");
    EXPECT_EQ(record.accountPassword, "hunter2");
    EXPECT_TRUE(DataLocal::dataLocal().accountEmail.empty());
    EXPECT_TRUE(ErrorLog::Contains("Account not moved to the device settings"));
}

} // namespace
} // namespace vellomir
