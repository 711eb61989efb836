/*
 * Checks how an upgrade bonus becomes text: its type and sub-type pick a translated template, its
 * shown amount fills the {0} in it, and that amount times the steps taken gives the progress text.
 * The fixture supplies a small English table, and Gps() builds the income bonus that several tests
 * share. A template that cannot be filled must leave the old text and a log entry.
 */
#include "engine/Runtime.h"
#include "localization/LanguageManager.h"
#include "progression/UpgradeDescriptionDefaults.h"
#include "progression/UpgradeVariables.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class UpgradeDescription : public QuietLog {
protected:
    // The runtime member is constructed before SetUp() runs, so the language table filled here
    // belongs to this test's state.
    void SetUp() override {
        QuietLog::SetUp();
        LanguageManager::state().table.SetLanguage("English",
                                                   {{"UPGRADE.EFFECT.GPS.01", "Gold per second +{0}"},
                                                    {"UPGRADE.EFFECT.COIN.03", "Extra coin chance {0}"},
                                                    {"UPGRADE.EFFECT.BROKEN.01", "{1}"}});
        LanguageManager::state().table.SetCurrentLanguage("English");
    }

    static UpgradeVariables Gps(float incrementBy) {
        UpgradeVariables bonus;
        bonus.upgradeType = UpgradeType::gps;
        bonus.upgradeGps = UpgradeTypeGps::GpsMod;
        bonus.incrementBy = incrementBy;
        bonus.incrementByVisualEnding = "%";
        // Fills the amount that is shown from the one that counts: 0.25 becomes 25, and the ending
        // adds the % sign.
        UpgradeVariables::DeriveVisualIncrement(bonus);
        return bonus;
    }

    Runtime runtime; // every class's shared state, fresh for each test
};

TEST_F(UpgradeDescription, TemplateKeyIsTheGroupAndTheTwoDigitSubType) {
    UpgradeVariables coin;
    // Type coin with sub-type 3 gives the key UPGRADE.EFFECT.COIN.03; the result is the raw
    // template, with {0} still in it.
    coin.upgradeType = UpgradeType::coin;
    coin.upgradeCoin = static_cast<UpgradeTypeCoin>(3);
    EXPECT_EQ(UpgradeDescriptionDefaults::ReturnAutomaticDescription(coin, "test"), "Extra coin chance {0}");
    EXPECT_EQ(UpgradeDescriptionDefaults::ReturnAutomaticDescription(Gps(0.25f), "test"),
              "Gold per second +{0}");
}

TEST_F(UpgradeDescription, IncomeBonusShowsItsPercentageAndTheTotalAfterThreeSteps) {
    const UpgradeVariables bonus = Gps(0.25f);
    EXPECT_FLOAT_EQ(bonus.incrementByVisual, 25.0f);
    EXPECT_EQ(UpgradeDescriptionDefaults::DescriptionText("Gold per second +{0}", bonus, true, "old"),
              "Gold per second +<color=lightblue>25%</color>");
    // Progress multiplies the shown amount, 25 × 3 = 75, and keeps the ending.
    EXPECT_EQ(UpgradeDescriptionDefaults::ProgressText(bonus, 3), "<color=lightblue>75%</color>");
}

TEST_F(UpgradeDescription, ProgressKeepsTheDecimalsOfOneStep) {
    const struct {
        float oneStep;
        int steps;
        const char* shown;
    } cases[] = {
        {0.5f, 3, "<color=lightblue>1.5</color>"},
        {2.0f, 3, "<color=lightblue>6</color>"},
        {0.5f, 0, ""},  // nothing before the first step
        {-1.0f, 2, ""}, // a shown amount that is not positive shows no progress
    };
    for (const auto& example : cases) {
        UpgradeVariables bonus;
        // Only the shown amount is set, without an ending: 0.5 × 3 keeps its decimal as 1.5, while
        // 2 × 3 is a plain 6.
        bonus.incrementByVisual = example.oneStep;
        EXPECT_EQ(UpgradeDescriptionDefaults::ProgressText(bonus, example.steps), example.shown)
            << example.oneStep << " x " << example.steps;
    }
}

TEST_F(UpgradeDescription, ZeroAmountLeavesThePlaceEmptyAndABrokenTemplateKeepsTheOldText) {
    UpgradeVariables nothing;
    // An amount of zero puts nothing in the place, not even empty colour tags.
    EXPECT_EQ(UpgradeDescriptionDefaults::DescriptionText("Unlocks it{0}", nothing, true, "old"),
              "Unlocks it");
    // The one amount belongs to {0}, so {1} cannot be filled and the text passed last comes back.
    EXPECT_EQ(UpgradeDescriptionDefaults::DescriptionText("Broken {1}", Gps(0.25f), true, "old"), "old");
    ASSERT_FALSE(ErrorLog::Recent().empty());
    EXPECT_EQ(ErrorLog::Recent().back().rfind("Format error string 'Broken {1}' - '", 0), 0u);
}

} // namespace
} // namespace vellomir
