/*
 * Exercises UpgradeManager::UpgradeActivate, the one entry point through which research steps,
 * skills, star upgrades and store items turn a bonus into a change of the Upgrades record. A bonus
 * is a type, a sub-type number and an amount; the call adds a label, a row and an id, and the
 * source. The tests read the result from the global upgrade state, the player's record, the HUD
 * events and ErrorLog. That state builds up from call to call, so a test that needs a clean start
 * in between resets the record or clears the log itself.
 */
#include "progression/EconomyFixture.h"
#include "session/MainController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vellomir {
namespace {

using UpgradeActivation = EconomyFixture;
using Source = UpgradeList::Source;

// The sub-type number has a meaning only together with the type: 1 is an income multiplier under
// gps but the achievements unlock under elixir. Numbers outside the vocabulary can be passed too,
// which the tests for bad bonuses rely on.
UpgradeVariables Bonus(UpgradeType type, int subType, float x) {
    UpgradeVariables variable;
    variable.upgradeType = type;
    variable.SetSubType(subType);
    variable.incrementBy = x;
    return variable;
}

// One row of the table below: the bonus to apply and a check that it reached the right field. The
// check receives the whole record, so it can look at a list, a flag, a level or a number alike.
struct Effect {
    UpgradeType type;
    int subType;
    float x;
    std::function<bool(const Upgrades&)> applied;
};

// One step of every bonus of the vocabulary lands in its own field of the record.
TEST_F(UpgradeActivation, EveryBonusLandsInItsOwnField) {
    using T = UpgradeType;
    // Expected values include what a fresh record starts with: an amount of 0.5 makes
    // gemstoneValueIncrease 1.5, and 2 makes shurikenVortexMultiplier 7. Whole-number fields drop
    // the fraction, so 2.9 gives speedStepMaxMod 2. Amounts are 0 where the bonus is a mere unlock
    // or level, because an amount that is not wanted would be logged and fail the empty-log check.
    // Exact comparison of floats works as each check follows a single step. A new bonus needs a
    // row here with its type, sub-type and a fitting amount.
    const Effect effects[] = {
        {T::gps, 1, 0.5f,
         [](const Upgrades& u) { return u.gpsModList.size() == 1 && u.gpsModList[0].modifierFloat == 0.5f; }},
        {T::gps, 2, 0.01f, [](const Upgrades& u) { return u.gpsExtraForAchievements == 0.01f; }},
        {T::gps, 3, 0.02f,
         [](const Upgrades& u) { return u.gpsExtraForCompletedUpgradeTierList.size() == 1; }},
        {T::gps, 4, 0.1f, [](const Upgrades& u) { return u.awayIncomeModList.size() == 1; }},
        {T::gps, 5, 0.01f, [](const Upgrades& u) { return u.gpsExtraForDaysSinceStartBase == 0.01f; }},
        {T::gps, 6, 60.7f, [](const Upgrades& u) { return u.awayIncomeMaxDurationMinutes == 780; }},
        {T::coin, 1, 0.05f, [](const Upgrades& u) { return u.coinValueAsGpsValuePercent == 0.05f; }},
        {T::coin, 2, 0.25f, [](const Upgrades& u) { return u.coinBaseValueList.size() == 1; }},
        {T::coin, 3, 0.5f, [](const Upgrades& u) { return u.coinExtraDropChance == 0.5f; }},
        {T::coin, 4, 0.01f, [](const Upgrades& u) { return u.coinChanceForEmerald == 0.01f; }},
        {T::coin, 5, 0.02f, [](const Upgrades& u) { return u.coinChanceForSapphire == 0.02f; }},
        {T::coin, 6, 0.03f, [](const Upgrades& u) { return u.coinChanceForRuby == 0.03f; }},
        {T::coin, 7, 0.04f, [](const Upgrades& u) { return u.coinChanceForDiamond == 0.04f; }},
        {T::coin, 8, 0.5f, [](const Upgrades& u) { return u.gemstoneValueIncrease == 1.5f; }},
        {T::elixir, 1, 0, [](const Upgrades& u) { return u.achievementsUnlocked; }},
        {T::elixir, 2, 0, [](const Upgrades& u) { return u.ascensionUnlocked; }},
        {T::elixir, 3, 0, [](const Upgrades& u) { return u.dragonShopUnlocked; }},
        {T::elixir, 4, 0, [](const Upgrades& u) { return u.mpsBonusUnlocked; }},
        {T::elixir, 5, 0.5f, [](const Upgrades& u) { return u.elixirExtraModList == 1.5f; }},
        {T::elixir, 6, 0, [](const Upgrades& u) { return u.challengesUnlocked; }},
        {T::elixir, 8, 0.5f, [](const Upgrades& u) { return u.challengesGoldMultiplier == 1.5f; }},
        {T::elixir, 10, 0, [](const Upgrades& u) { return u.elementUnlocked; }},
        {T::building, 1, 0, [](const Upgrades& u) { return u.buildingCostDecreaseLevel == 1; }},
        {T::building, 2, 0.001f,
         [](const Upgrades& u) { return u.buildingGpsForEveryBuildingLevelMultiplier == 0.001f; }},
        {T::building, 3, 0.01f,
         [](const Upgrades& u) { return u.buildingGpsForEveryBuildingMilestoneMultiplier == 0.01f; }},
        {T::building, 4, 0, [](const Upgrades& u) { return u.buildingTreasuryUnlocked; }},
        {T::upgrades, 1, 0, [](const Upgrades& u) { return u.upgradeCostDecreaseLevel == 1; }},
        {T::upgrades, 2, 0, [](const Upgrades& u) { return u.upgradeBuyAllUnlocked; }},
        {T::enemy, 1, 0, [](const Upgrades& u) { return u.enemyWaveDensityLevel == 1; }},
        {T::enemy, 2, 0, [](const Upgrades& u) { return u.enemySpawnRateLevel == 1; }},
        {T::enemy, 3, 1, [](const Upgrades& u) { return u.enemySamuraiExtraCoinDropped == 1.0f; }},
        {T::enemy, 4, 2, [](const Upgrades& u) { return u.enemyArcherExtraCoinDropped == 2.0f; }},
        {T::enemy, 5, 3, [](const Upgrades& u) { return u.enemySpearmanExtraCoinDropped == 3.0f; }},
        {T::enemy, 6, 4, [](const Upgrades& u) { return u.enemyHoundExtraCoinDropped == 4.0f; }},
        {T::enemy, 7, 5, [](const Upgrades& u) { return u.enemyShieldBearerExtraCoinDropped == 5.0f; }},
        {T::enemy, 8, 6, [](const Upgrades& u) { return u.enemyRoninExtraCoinDropped == 6.0f; }},
        {T::enemy, 9, 7, [](const Upgrades& u) { return u.enemyFlyingExtraCoinDropped == 7.0f; }},
        {T::firefly, 1, 0, [](const Upgrades& u) { return u.fireflyUnlocked; }},
        {T::firefly, 2, 0, [](const Upgrades& u) { return u.fireflySpeedLevel == 1; }},
        {T::firefly, 3, 0, [](const Upgrades& u) { return u.fireflySizeLevel == 1; }},
        {T::firefly, 4, 0, [](const Upgrades& u) { return u.fireflyRespawnLevel == 1; }},
        {T::firefly, 5, 0, [](const Upgrades& u) { return u.fireflyRainbowUnlocked; }},
        {T::fireflyEvent, 1, 0, [](const Upgrades& u) { return u.eventUnlockedGemstoneFever; }},
        {T::fireflyEvent, 2, 0, [](const Upgrades& u) { return u.eventUnlockedFireflySwarm; }},
        {T::fireflyEvent, 3, 0.5f, [](const Upgrades& u) { return u.fireflyCoinMultiplierList.size() == 1; }},
        {T::fireflyEvent, 4, 0, [](const Upgrades& u) { return u.eventUnlockedKeyDrop; }},
        {T::fireflyEvent, 5, 0.25f, [](const Upgrades& u) { return u.bigEventChanceModifier == 1.25f; }},
        {T::speedStep, 1, 0, [](const Upgrades& u) { return u.speedStepUnlocked; }},
        {T::speedStep, 2, 0, [](const Upgrades& u) { return u.speedStepCoinMultiplierUnlocked; }},
        {T::speedStep, 3, 2.9f, [](const Upgrades& u) { return u.speedStepMaxMod == 2; }},
        {T::speedStep, 4, 1, [](const Upgrades& u) { return u.speedStepIncreaseByHitMod == 1; }},
        {T::speedStep, 5, 0, [](const Upgrades& u) { return u.speedStepDeteriorationByHitLevel == 1; }},
        {T::katanaSlash, 1, 0, [](const Upgrades& u) { return u.katanaSlashNoCooldown; }},
        {T::katanaSlash, 2, 0, [](const Upgrades& u) { return u.katanaSlashSlashRangeLevel == 1; }},
        {T::shurikenVortex, 1, 0, [](const Upgrades& u) { return u.shurikenVortexUnlocked; }},
        {T::shurikenVortex, 2, 2, [](const Upgrades& u) { return u.shurikenVortexMultiplier == 7; }},
        {T::shurikenVortex, 3, 0, [](const Upgrades& u) { return u.shurikenVortexCooldownLevel == 1; }},
        {T::ropeHook, 1, 0, [](const Upgrades& u) { return u.ropeHookUnlocked; }},
        {T::ropeHook, 2, 3, [](const Upgrades& u) { return u.ropeHookGoldMultiplier == 8; }},
        {T::ropeHook, 3, 4, [](const Upgrades& u) { return u.ropeHookCooldown == 16; }},
        {T::ropeHook, 4, 0.25f, [](const Upgrades& u) { return u.ropeHookRange == 7.5f; }},
        {T::energy, 1, 0, [](const Upgrades& u) { return u.energyUnlocked; }},
        {T::energy, 2, 0.5f, [](const Upgrades& u) { return u.energyTimeGotPerEnemy == 1.5f; }},
        {T::energy, 3, 30, [](const Upgrades& u) { return u.energyTimerMax == 90.0f; }},
        {T::critical, 1, 0,
         [](const Upgrades& u) { return u.criticalUnlocked && u.criticalChance == 0.01f; }},
        {T::critical, 2, 0.05f, [](const Upgrades& u) { return u.criticalChance == 0.05f; }},
        {T::critical, 3, 1, [](const Upgrades& u) { return u.criticalMultiplier == 3.0f; }},
    };
    for (const Effect& effect : effects) {
        // A fresh record for each row: list sizes and levels are expected to be 1, and steps left
        // over from earlier rows would add to them.
        Upgrade::state().upgrade = Upgrades{};
        ErrorLog::Clear();
        const UpgradeVariables bonus = Bonus(effect.type, effect.subType, effect.x);
        UpgradeManager::UpgradeActivate("test", bonus, 2, 3, Source::upgrade);
        EXPECT_TRUE(effect.applied(Upgrade::state().upgrade))
            << VocabularyName(effect.type) << " " << bonus.SubTypeName();
        // Catches a bonus that works but is also reported, for instance when its need for an
        // amount is declared wrongly. The front() in the message runs only on failure, when the
        // log has an entry.
        EXPECT_TRUE(ErrorLog::Recent().empty())
            << VocabularyName(effect.type) << " " << ErrorLog::Recent().front();
    }
}

// These three vip items are accepted in silence: neither the record nor the log changes. Other vip
// numbers are treated as bad, as 4 is in the next test, so the quiet cases must stay limited to
// the items the store handles.
TEST_F(UpgradeActivation, StoreItemsTheStoreAppliesItselfChangeNothingHere) {
    for (int item : {1, 2, 3}) {
        UpgradeManager::UpgradeActivate("store", Bonus(UpgradeType::vip, item, 0), 0, 0, Source::shop);
    }
    // Compares the whole record with a default one, so a change to any field that the comparison
    // covers is noticed.
    EXPECT_EQ(Upgrade::state().upgrade, Upgrades{});
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

struct BadBonus {
    UpgradeVariables variable;
    std::string message;
};

TEST_F(UpgradeActivation, BonusOutsideTheVocabularyIsLoggedAndChangesNothing) {
    // Each entry misses the vocabulary in its own way: no type, sub-type 0, a vip item that is not
    // applied here, a number past the last coin bonus, and a type value without a name, which the
    // message prints as 16. The brackets hold row and id, and the label passed by the caller
    // closes the message, so a log line can be traced back to the entry that caused it.
    const BadBonus cases[] = {
        {Bonus(UpgradeType::none, 0, 1), "Bad upgrade [4-7] for none (Research 4-7)"},
        {Bonus(UpgradeType::gps, 0, 1), "Bad upgrade [4-7] for gps (Research 4-7)"},
        {Bonus(UpgradeType::vip, 4, 0), "Bad upgrade [4-7] for vip (Research 4-7)"}, // dailyAmber
        {Bonus(UpgradeType::coin, 9, 1), "Bad upgrade [4-7] for coin (Research 4-7)"},
        {Bonus(static_cast<UpgradeType>(16), 0, 1), "Bad upgrade [4-7] for 16 (Research 4-7)"},
    };
    for (const BadBonus& bad : cases) {
        ErrorLog::Clear();
        UpgradeManager::UpgradeActivate("Research 4-7", bad.variable, 4, 7, Source::upgrade);
        // The record is not reset between cases, since none of them may touch it. A change made by
        // one would therefore fail the later ones too.
        EXPECT_EQ(Upgrade::state().upgrade, Upgrades{}) << bad.message;
        EXPECT_TRUE(ErrorLog::Contains(bad.message)) << bad.message;
    }
}

// A wrong amount is reported but not refused. Coin 2 needs one and gets 0, yet its list still
// grows to one entry; firefly 1 needs none and gets 0.5, yet it still unlocks. Contrast this with
// a bonus outside the vocabulary, which leaves the record alone.
TEST_F(UpgradeActivation, AmountMissingOrNotWantedIsLoggedButTheStepStillApplies) {
    UpgradeManager::UpgradeActivate("", Bonus(UpgradeType::coin, 2, 0.0f), 1, 2, Source::upgrade);
    EXPECT_TRUE(ErrorLog::Contains("Modifier NOT set but is needed [1-2] for coin"));
    ASSERT_EQ(Upgrade::state().upgrade.coinBaseValueList.size(), 1u);

    UpgradeManager::UpgradeActivate("", Bonus(UpgradeType::firefly, 1, 0.5f), 3, 0, Source::upgrade);
    EXPECT_TRUE(ErrorLog::Contains("Modifier set but is NOT needed [3-0] for firefly"));
    EXPECT_TRUE(Upgrade::state().upgrade.fireflyUnlocked);
}

// Five calls, but upgradesBought ends at 2: only the two with Source::upgrade count. The bad vip
// bonus is one of them, so the count follows the purchase and not whether the bonus had an effect.
TEST_F(UpgradeActivation, OnlyResearchStepsCountTowardsOpeningTiers) {
    const UpgradeVariables bonus = Bonus(UpgradeType::gps, 1, 0.1f);
    UpgradeManager::UpgradeActivate("", bonus, 0, 0, Source::upgrade);
    UpgradeManager::UpgradeActivate("", Bonus(UpgradeType::vip, 6, 0), 0, 0,
                                    Source::upgrade); // bad, still bought
    // The skill, star and store calls pass the same bonus, so any difference in the count comes
    // from the source alone.
    UpgradeManager::UpgradeActivate("", bonus, -1, 4, Source::skill);
    UpgradeManager::UpgradeActivate("", bonus, 2, 1, Source::star);
    UpgradeManager::UpgradeActivate("", bonus, 0, 0, Source::shop);
    EXPECT_EQ(UpgradeManager::state().upgradesBought, 2);
    // The store item shares (0, 0) with the research step and merges into it.
    EXPECT_EQ(Upgrade::state().upgrade.gpsModList.size(), 3u);
    // The research step and the store item both carry row 0 and id 0, so their amounts add up in
    // one entry, 0.1 + 0.1. The skill at (-1, 4) and the star upgrade at (2, 1) keep entries of
    // their own, which makes three. Callers that need separate entries must therefore not share a
    // row and id.
    EXPECT_FLOAT_EQ(Upgrade::state().upgrade.gpsModList[0].modifierFloat, 0.2f);
}

// The gift of keys hangs on challengeFirstFreeKeysGot in the player's record and not on the
// Upgrades record, which is rebuilt for each run. If the flag were tied to the run, each replay or
// ascension would hand out three more keys.
TEST_F(UpgradeActivation, FirstChallengeUnlockGivesThreeKeysOncePerSaveAcrossAscensions) {
    const UpgradeVariables unlock = Bonus(UpgradeType::elixir, 6, 0);
    UpgradeManager::UpgradeActivate("", unlock, 0, 0, Source::upgrade);
    EXPECT_EQ(record().KeysNow(), 3.0);
    EXPECT_TRUE(record().challengeFirstFreeKeysGot);
    UpgradeManager::UpgradeActivate("", unlock, 0, 0, Source::upgrade); // the replay of the next run set-up
    // Ascending has to leave both the flag and the keys in place, as the total is still expected
    // to be 3 after one more unlock.
    PlayerData::PlayerDataAscend(record(), true);
    // Empties the run's bonuses, so the unlock seen at the end can only come from the last call.
    // That shows the keys are given once while the unlock itself is applied each time.
    Upgrade::state().upgrade = Upgrades{};
    UpgradeManager::UpgradeActivate("", unlock, 0, 0, Source::upgrade);
    EXPECT_EQ(record().KeysNow(), 3.0);
    EXPECT_TRUE(Upgrade::state().upgrade.challengesUnlocked);
}

TEST_F(UpgradeActivation, MenuUnlocksShineOnlyWhenBoughtDuringPlay) {
    std::vector<MenuTabs> shone;
    // Collects the tabs in the order they are announced and ignores the bool. The handler keeps a
    // reference to the local list, so the event must not fire after this test has returned.
    hudEvents.OnUpdateShineForTab.Subscribe([&](MenuTabs tab, bool) { shone.push_back(tab); });
    const UpgradeVariables unlocks[] = {Bonus(UpgradeType::elixir, 1, 0), Bonus(UpgradeType::elixir, 2, 0),
                                        Bonus(UpgradeType::elixir, 3, 0), Bonus(UpgradeType::elixir, 6, 0)};
    // With bootupDone still unset, these calls stand for the replay of earlier purchases while a
    // run is set up. They must not light up menus the player has known for long, nor mark
    // achievements as unlocked in this session.
    for (const UpgradeVariables& unlock : unlocks) {
        UpgradeManager::UpgradeActivate("", unlock, 0, 0, Source::upgrade);
    }
    EXPECT_TRUE(shone.empty());
    EXPECT_FALSE(Upgrade::state().upgrade.achievementsUnlockedThisSession);

    // From here on the same calls count as purchases made during play. The record is deliberately
    // not reset: the shine depends on this flag and not on whether the unlock is new.
    MainController::state().bootupDone = true;
    for (const UpgradeVariables& unlock : unlocks) {
        UpgradeManager::UpgradeActivate("", unlock, 0, 0, Source::upgrade);
    }
    // The order matches the unlocks array: elixir 1, 2, 3 and 6 light up achievements, ascension,
    // the amber store and quests. The comparison covers order and number, so a tab announced twice
    // fails as well.
    EXPECT_EQ(shone, (std::vector<MenuTabs>{MenuTabs::achievements, MenuTabs::ascension, MenuTabs::amberStore,
                                            MenuTabs::quests}));
    EXPECT_TRUE(Upgrade::state().upgrade.achievementsUnlockedThisSession);
}

} // namespace
} // namespace vellomir
