/*
 * Checks the text side of achievements: filled descriptions, lookup keys, bar colours and labels,
 * icon colours and earned dates. Inputs are built by hand in each test and the returned string or
 * colour is compared exactly, so a changed separator or digit count fails here. The tests share no
 * state and can run in any order. The Progress values used here are written out as strings, in the
 * form that CheckProgress returns them.
 */
#include "achievements/AchievementTexts.h"

#include "core/TagReferences.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(AchievementTexts, TheDescriptionFillsTheTargetAndShowsProgressOnlyUntilEarned) {
    struct Case {
        const char* name;
        std::string descriptionTemplate;
        // Filled in the order figure, target, completion flag.
        Progress progress;
        bool earned;
        std::string shown;
    };
    // A target such as "30|8" is split at the bar: 30 goes to {0} and 8 to {1}, wherever the
    // places stand in the template. The figure follows in brackets after a blank line, but is left
    // out once earned, when it is empty, "0" or "0.0", and in the last row, where there is no
    // target.
    const std::vector<Case> cases = {
        {"two-part target",
         "Stay at speed step {1} for {0} seconds.",
         {"12", "30|8", false},
         false,
         "Stay at speed step 8 for 30 seconds.\n\n(12)"},
        {"progress of nothing", "Pick up {0} coins.", {"0", "100", false}, false, "Pick up 100 coins."},
        {"progress of nothing, one decimal", "Hold {0}.", {"0.0", "500.0", false}, false, "Hold 500.0."},
        {"no figure at all",
         "Find the hidden achievement.",
         {"", "", false},
         false,
         "Find the hidden achievement."},
        {"earned", "Pick up {0} coins.", {"150", "100", true}, true, "Pick up 100 coins."},
        {"a template without a place", "Play at Tanabata.", {"3", "", false}, false, "Play at Tanabata."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(AchievementDescription(test.descriptionTemplate, test.progress, test.earned), test.shown);
    }
}

TEST(AchievementTexts, KeysNameTheListThePlaceAndTheGoal) {
    Achievement gold;
    gold.listID = 7;
    gold.ID = 3;
    gold.achievementGoal.achievementType = AchType::moneyCoins;
    gold.achievementGoal.moneyCoins = AchMoneyCoins::moneyPerSecondDOU;
    // List 7 and ID 3 are each padded to two digits and joined, giving 0703.
    EXPECT_EQ(AchievementTitleKey(gold), "ACHIEVEMENT.NAME.0703");
    EXPECT_EQ(AchievementDescriptionKey(gold.achievementGoal), "ACHIEVEMENT.DESCRIPTION.MONEY.03");

    Achievement farm;
    farm.listID = 25;
    farm.ID = 4;
    farm.achievementGoal.achievementType = AchType::buildings;
    farm.achievementGoal.buildings = AchBuildings::levelBuildingInduvidualINT;
    farm.achievementGoal.buildingIndex = 0;
    // List 25 shares one title, so the ID 4 is replaced by 00.
    EXPECT_EQ(AchievementTitleKey(farm), "ACHIEVEMENT.NAME.2500")
        << "one title for the list, filled with the level";
    // The ending is the building's index, here 0.
    EXPECT_EQ(AchievementDescriptionKey(farm.achievementGoal),
              "ACHIEVEMENT.DESCRIPTION.BUILDINGS.INDUVIDUAL.00");

    AchievementGoal rare;
    rare.achievementType = AchType::enemies;
    rare.enemies = AchEnemies::enemyRandomDropINT;
    rare.enemiesInt = 2;
    // For a random drop, enemiesInt joins the key as an unpadded third part.
    EXPECT_EQ(AchievementDescriptionKey(rare), "ACHIEVEMENT.DESCRIPTION.ENEMIES.06.2");
    AchievementGoal holiday;
    holiday.achievementType = AchType::IRLHolidays;
    holiday.IRLHolidays = AchIRLHolidays::holiday;
    holiday.IRLHolidayID = 5;
    EXPECT_EQ(AchievementDescriptionKey(holiday), "ACHIEVEMENT.DESCRIPTION.HOLIDAYS.05");
    // The holiday ID is still 5 from above, yet the key ends in 12, so this sub-type ignores it.
    holiday.IRLHolidays = AchIRLHolidays::holidaysAll;
    EXPECT_EQ(AchievementDescriptionKey(holiday), "ACHIEVEMENT.DESCRIPTION.HOLIDAYS.12");
    EXPECT_EQ(CategoryNameKey(AchieveCategory::katanaSlash), "ACHIEVEMENT.CATEGORY.SLASH");
    // A value without a name of its own yields the bare prefix.
    EXPECT_EQ(CategoryNameKey(static_cast<AchieveCategory>(15)), "ACHIEVEMENT.CATEGORY.");
}

TEST(AchievementTexts, TheBarsColourFollowsTheShareAndAnEmptyCategoryIsZero) {
    // An empty category must not divide zero by zero, which would give NaN.
    EXPECT_EQ(CompletedShare(0, 0), 0.0);
    EXPECT_EQ(CompletedShare(3, 12), 0.25);
    struct Case {
        int done;
        Color colour;
    };
    // Out of 120 these are shares of 0, 0.5, about 0.992 and 1; one missing achievement keeps the
    // bar orange.
    for (const Case& test : {Case{0, TagReferences::rarityGrey}, Case{60, TagReferences::rarityBlue},
                             Case{119, TagReferences::rarityOrange}, Case{120, TagReferences::rarityRed}}) {
        SCOPED_TRACE(test.done);
        EXPECT_EQ(CompletionBarColor(CompletedShare(test.done, 120)), test.colour);
    }
    EXPECT_EQ(CategoryBarColor(0.45), TagReferences::rarityGreen);
    EXPECT_EQ(CategoryBarColor(0.5), TagReferences::rarityBlue);
    EXPECT_EQ(CategoryBarColor(0.9), TagReferences::rarityOrange);
    // The percentage comes from the third argument, 0.3, and not from the share, which would be
    // 50%.
    EXPECT_EQ(CompletionBarText(60, 120, 0.3), "60 / 120 <size=70%>(30% <sprite=10>)");
}

TEST(AchievementTexts, TheAchievementCountListWearsTheBeltColours) {
    Achievement belt;
    belt.listID = 21;
    // IDs past 6 keep the last belt, as 9 shows.
    for (const auto& [id, colour] :
         std::vector<std::pair<int, Color>>{{0, Color::white()},
                                            {1, TagReferences::achievBelt1Orange},
                                            {5, TagReferences::achievBelt5Brown},
                                            {6, TagReferences::achievBelt6Black},
                                            {9, TagReferences::achievBelt6Black}}) {
        belt.ID = id;
        EXPECT_EQ(EarnedIconColor(belt), colour) << id;
    }
    // In list 0 an ID of 3 stays white, so the ID alone does not choose a belt.
    belt.listID = 0;
    belt.ID = 3;
    EXPECT_EQ(EarnedIconColor(belt), Color::white());
    // A default DateTime stands for no date and gives no text; below, the hour is dropped.
    EXPECT_EQ(EarnedDateText(DateTime{}), "");
    EXPECT_EQ(EarnedDateText(DateTime::FromCivil(2026, 12, 26, 9)), "2026-12-26");
}

} // namespace
} // namespace vellomir
