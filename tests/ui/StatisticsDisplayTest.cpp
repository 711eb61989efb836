/*
 * Checks the statistics page from raw numbers to finished text. One group of tests passes
 * hand-filled sources to the static Values function and compares single lines, on the lifetime
 * page and on the ascension page. The other group runs a StatisticsDisplay object, which reads the
 * labels of the current language, builds its lines and refreshes them as time advances. The
 * fixture's record, modifiers and sources are chosen so that the expected texts can be worked out
 * by hand. Separator, language table and error log are shared static state, so tests that change
 * or search them depend on what was set or cleared before.
 */
#include "ui/StatisticsDisplay.h"

#include "core/NumberFormatting.h"
#include "progression/EconomyFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace vellomir {
namespace {

class StatisticsDisplayTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        FillFixtureRecord(record());
        // The sources hold pointers to the record and to the fixture's modifiers, so both have to
        // stay alive while Values is used.
        sources.record = Data::data().get();
        sources.modifiers = &modifiers;
        sources.coinValueEffective = 2.5e9;
        sources.timeThisSessionSeconds = 3 * 3600 + 25 * 60;
        sources.achievementsDone = 17;
        sources.fireflySpawnSeconds = 52.5f;
        sources.shurikenVortexCooldown = 45;
        sources.timeSeconds = "seconds";
        sources.baseCoins = {1, 5, 16, 21};
        modifiers.coinChanceForEmerald = 0.03f;
        modifiers.coinChanceForSapphire = 0.006f;
        modifiers.coinChanceForRuby = 0.000123456f;
        modifiers.coinChanceForDiamond = 0;
        modifiers.coinExtraDropChance = 0.75f;
        modifiers.enemySpearmanExtraCoinDropped = 2;
        modifiers.gpsExtraForDaysSinceStartEffective = 0.015f;
        modifiers.criticalChance = 0.04f;
        modifiers.criticalMultiplier = 2.5f;
        modifiers.challengesGoldMultiplier = 1.25f;
        modifiers.ropeHookCooldown = 14;
        modifiers.ropeHookGoldMultiplier = 7;
        modifiers.shurikenVortexMultiplier = 6;
    }
    void TearDown() override {
        // The separator is static and the comma test changes it, so it is put back here even when
        // an expectation fails; otherwise later tests would read commas in their numbers.
        NumberFormatting::SetDecimalSeparator(".");
        EconomyFixture::TearDown();
    }

    // A record a few days into the game, one ascension in: every counter a different number, the
    // ascension's always smaller than the lifetime's.
    static void FillFixtureRecord(PlayerData& r) {
        r.gold = 1'234'567;
        r.elixir = 1'234'567;
        r.daysSinceStart = 12;
        r.daysPlayedDifferent = 9;
        r.daysPlayedConsecutive = 4;
        r.timeActivePlay = 93'784; // 1 day, 2 hours, 3 minutes and 4 seconds
        // One hour, one minute and one second (3600 + 60 + 1), so a mixed-up unit would show in
        // "01:01:01".
        r.timeSpeedStepMaxed = 3'661;
        r.timeThisAscension = 600;
        r.goldTotalLifetime = 4.2e21;
        r.goldTotalAscension = 3.1e12;
        r.goldMaxLifetime = 8e18;
        r.goldMaxAscension = 5e11;
        r.goldDestroyedByAscending = 7.7e20;
        r.gpsFull = 1.5e9;
        r.gpsRaw = 1.2e9;
        r.gpsFullMaxLifetime = 9e15;
        r.gpsFullMaxAscension = 2e9;
        r.coinCollectedLifetime = 123'456;
        r.coinCollectedAscension = 789;
        // The 31 lifetime counters run from 1000 to 1030 and their ascension partners, listed in
        // the same order, from 10 to 40. The ranges never meet, so a line that reads the wrong
        // page's counter shows a different text. A new counter belongs at the same place in both
        // lists to keep the pairs aligned.
        int counter = 1000;
        for (int* lifetime : {&r.emeraldCollectedLifetime,
                              &r.sapphireCollectedLifetime,
                              &r.rubyCollectedLifetime,
                              &r.diamondCollectedLifetime,
                              &r.buildingsOwnedLifetime,
                              &r.upgradesLifetime,
                              &r.katanaSlashUsedLifetime,
                              &r.katanaSlashEnemiesDestroyedLifetime,
                              &r.shurikenVortexUsedLifetime,
                              &r.shurikenVortexEnemiesDestroyedLifetime,
                              &r.ropeHookUsedLifetime,
                              &r.ropeHookEnemiesDestroyedLifetime,
                              &r.criticalTimesLifetime,
                              &r.energyEnemiesDestroyedLifetime,
                              &r.samuraiDestroyedLifetime,
                              &r.spearmanDestroyedLifetime,
                              &r.shieldbearerDestroyedLifetime,
                              &r.hellhoundDestroyedLifetime,
                              &r.fireflyDestroyedLifetime,
                              &r.fireflyRainbowDestroyedLifetime,
                              &r.enemiesDestroyedTotalLifetime,
                              &r.eventsTriggeredLifetime,
                              &r.eventCountCoinDropRegularLifetime,
                              &r.eventCountCoinDropBigLifetime,
                              &r.eventCountCoinDropMegaLifetime,
                              &r.eventCountIncreaseGpsLifetime,
                              &r.eventCountIncreaseGpsBigLifetime,
                              &r.eventCountEnemyCoinDropMultiplyLifetime,
                              &r.eventCountSamuraiFrenzyLifetime,
                              &r.eventCountGemstoneFeverLifetime,
                              &r.eventCountFireflySwarmLifetime}) {
            *lifetime = counter++;
        }
        counter = 10;
        for (int* ascension : {&r.emeraldCollectedAscension,
                               &r.sapphireCollectedAscension,
                               &r.rubyCollectedAscension,
                               &r.diamondCollectedAscension,
                               &r.buildingsOwnedAscension,
                               &r.upgradesAscension,
                               &r.katanaSlashUsedAscension,
                               &r.katanaSlashEnemiesDestroyedAscension,
                               &r.shurikenVortexUsedAscension,
                               &r.shurikenVortexEnemiesDestroyedAscension,
                               &r.ropeHookUsedAscension,
                               &r.ropeHookEnemiesDestroyedAscension,
                               &r.criticalTimesAscend,
                               &r.energyEnemiesDestroyedAscension,
                               &r.samuraiDestroyedAscension,
                               &r.spearmanDestroyedAscension,
                               &r.shieldbearerDestroyedAscension,
                               &r.hellhoundDestroyedAscension,
                               &r.fireflyDestroyedAscension,
                               &r.fireflyRainbowDestroyedAscension,
                               &r.enemiesDestroyedTotalThisAscension,
                               &r.eventsTriggeredAscension,
                               &r.eventCountCoinDropRegularAscension,
                               &r.eventCountCoinDropBigAscension,
                               &r.eventCountCoinDropMegaAscension,
                               &r.eventCountIncreaseGpsAscension,
                               &r.eventCountIncreaseGpsBigAscension,
                               &r.eventCountEnemyCoinDropMultiplyAscension,
                               &r.eventCountSamuraiFrenzyAscension,
                               &r.eventCountGemstoneFeverAscension,
                               &r.eventCountFireflySwarmAscension}) {
            *ascension = counter++;
        }
        // The fractions show the rounding: 5400.4 goes down to "5'400" on the lifetime page and
        // 61.6 goes up to "62" on the ascension page.
        r.energyTimerTotalLifetime = 5'400.4f;
        r.energyTimerTotalAscension = 61.6f;
        r.ascendedTimesLifetime = 3;
        r.elixirBonusGps = 10.119f;
        r.elixirTotal = 2'345.6;
        r.elixirMax = 1'500.2;
        r.upgradesTiersCompleted = 14;
    }

    Upgrades modifiers;
    StatisticsSources sources;
};

TEST_F(StatisticsDisplayTest, TheLifetimePageShowsEveryLineOfTheRecordInItsFormat) {
    const std::vector<std::string> values = StatisticsDisplay::Values(sources, true);
    // Stops the test on a wrong count, because the loop below indexes the vector without a bounds
    // check.
    ASSERT_EQ(values.size(), static_cast<std::size_t>(StatisticsDisplay::lineCount));
    // Pairs of line index and text. The short units step by a thousand, so 4.2e21 is "4.20 Sx"
    // while 7.7e20, just under that unit, stays "770.00 Qt". Lines left out of this table are
    // still compared between the two pages in the next test.
    const std::pair<int, std::string> expected[] = {
        {0, "1.23 M"},
        {1, "1'234'567"},
        {2, "12 (+1.5% <sprite=10>)"},
        {3, "9"},
        {4, "4"},
        {5, "1.02:03:04"}, // the same form as the play time of the saves and the time away
        {6, "01:01:01"},
        {7, "03:25:00"},
        {8, "00:10:00"},
        {9, "4.20 Sx"},
        {11, "770.00 Qt"},
        {12, "1.50 B"},
        {13, "1.20 B"},
        {15, "2.50 B"},
        {16, "123'456"},
        {17, "1.00 K"},
        {21, "3%"},
        {22, "0.6%"},
        {23, "0.01235%"},
        {24, "0%"},
        {25, "~2"},
        {27, "~19"},
        {29, "3"},
        {30, "1'011%"},
        {31, "2'346"},
        {32, "1'500"},
        {35, "14"},
        {43, "4%"},
        {44, "2.5x<sprite=0>"},
        {45, "5'400"},
        {64, "17"},
        {65, "1.25x"},
        {66, "~52.5 seconds"},
        {67, "45 seconds"},
        {68, "6x <sprite=0>"},
        {69, "14 seconds"},
        {70, "7x <sprite=0>"},
    };
    for (const auto& [line, text] : expected) {
        EXPECT_EQ(values[static_cast<std::size_t>(line)], text) << "line " << line;
    }
}

TEST_F(StatisticsDisplayTest, TheAscensionPageChangesTheCountersOfThisAscensionAndNothingElse) {
    const std::vector<std::string> lifetime = StatisticsDisplay::Values(sources, true);
    const std::vector<std::string> ascension = StatisticsDisplay::Values(sources, false);
    // Indices of the lines that must differ between the pages: these 6, the 12 added next and the
    // 18 from 46 to 63, together 36. A line inserted into the page shifts the indices after it, so
    // this set and the table of the test above have to move along.
    std::set<int> switching{9, 10, 14, 33, 34, 45};
    for (int line : {16, 17, 18, 19, 20, 36, 37, 38, 39, 40, 41, 42}) {
        switching.insert(line);
    }
    for (int line = 46; line <= 63; ++line) {
        switching.insert(line);
    }
    // Works in both directions: a listed line that stays the same fails, and so does an unlisted
    // line that changes. The first half relies on the fixture giving the two pages different
    // values.
    for (int line = 0; line < StatisticsDisplay::lineCount; ++line) {
        const auto at = static_cast<std::size_t>(line);
        if (switching.contains(line)) {
            EXPECT_NE(lifetime[at], ascension[at]) << "line " << line;
        } else {
            EXPECT_EQ(lifetime[at], ascension[at]) << "line " << line;
        }
    }
    EXPECT_EQ(ascension[9], "3.10 T");
    EXPECT_EQ(ascension[16], "789");
    EXPECT_EQ(ascension[45], "62");
}

TEST_F(StatisticsDisplayTest, AChanceKeepsTheDecimalsItsFirstDigitNeedsWhateverTheSeparator) {
    // The long inputs end with four significant digits wherever the first one stands: 12.3456
    // becomes 12.35, 0.123456 becomes 0.1235 and 0.0123456 becomes 0.01235. Shorter inputs get no
    // padding zeros, so 3 stays "3" and 0.5 stays "0.5".
    const std::pair<double, std::string> cases[] = {
        {12.3456, "12.35"},
        {3, "3"},
        {1, "1"},
        {0.5, "0.5"},
        {0.123456, "0.1235"},
        {0.05, "0.05"},
        {0.0123456, "0.01235"},
        {0.0001, "0.0001"},
        {0, "0"},
    };
    for (const auto& [percent, text] : cases) {
        EXPECT_EQ(StatisticsDisplay::RoundInaccurateFloat(percent), text + "%") << percent;
    }
    // A region that writes a comma: the digits are found on the number, so the comma changes nothing else.
    NumberFormatting::SetDecimalSeparator(",");
    EXPECT_EQ(StatisticsDisplay::RoundInaccurateFloat(0.0123456), "0,01235%");
    EXPECT_EQ(StatisticsDisplay::RoundInaccurateFloat(12.3456), "12,35%");
}

TEST_F(StatisticsDisplayTest, TheShippedLabelsCoverEveryLine) {
    StatisticsDisplay display;
    display.Start();
    EXPECT_EQ(display.Translations().size(), static_cast<std::size_t>(StatisticsDisplay::lineCount));
    display.SetShown(true);
    // Showing the page builds nothing by itself; the lines appear with the first step of time
    // above zero.
    display.Advance(0.016f);
    ASSERT_EQ(display.Lines().size(), static_cast<std::size_t>(StatisticsDisplay::lineCount));
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test.
    EXPECT_EQ(display.Lines()[0].rfind("Gold: <color=white>", 0), 0u) << display.Lines()[0];
    // The coins of a spearman come from the enemies' catalogue: 16 before any research.
    EXPECT_NE(display.Lines()[27].find(": <color=white>~16"), std::string::npos) << display.Lines()[27];
    EXPECT_EQ(display.ButtonSwitchViewText(), LanguageManager::GetTranslation("STATISTIC.MODE.LIFETIME"));
    display.ButtonSwitchView();
    EXPECT_FALSE(display.ViewLifetime());
    EXPECT_EQ(display.ButtonSwitchViewText(), LanguageManager::GetTranslation("STATISTIC.MODE.ASCENSION"));
    EXPECT_FALSE(ErrorLog::Contains("Statistics:"));
}

TEST_F(StatisticsDisplayTest, LabelsAreCountedUpToTheFirstGapAndNeverPastTheLimit) {
    struct Case {
        int labels;
        std::size_t lines;
        bool reported;
    };
    // 70 labels cannot fill the last line: it is left out, not read past the table; a table with more
    // keys than the page can number stops at the limit.
    const Case cases[] = {{70, 70, true}, {71, 71, false}, {150, 71, false}};
    for (const Case& c : cases) {
        std::map<std::string, std::string, std::less<>> texts{{"STATISTIC.MODE.LIFETIME", "Whole game"}};
        // The keys are numbered from 0 without a hole, so the first gap sits at index `c.labels`.
        for (int index = 0; index < c.labels; ++index) {
            texts[StatisticsDisplay::LabelKey(index)] = "Label " + std::to_string(index);
        }
        LanguageManager::state().table.SetLanguage("Test", texts);
        LanguageManager::state().table.SetCurrentLanguage("Test");
        // Has to come after the table is filled: with 150 labels the loop above asks LabelKey for
        // index 100, which logs "index too high". Without the clearing, the last expectation of
        // this loop would find that message and blame the display for it.
        ErrorLog::Clear();
        StatisticsDisplay display;
        display.Start();
        // Counting labels and building lines have separate bounds: labels stop at the gap or the
        // index limit, lines also stop at the 71 the page has. So 150 labels still give 71 lines,
        // and only the table of 70 is reported as too short.
        EXPECT_EQ(display.Translations().size(),
                  std::min<std::size_t>(c.labels, StatisticsDisplay::labelIndexLimit));
        display.Rebuild();
        EXPECT_EQ(display.Lines().size(), c.lines) << c.labels << " labels";
        EXPECT_EQ(ErrorLog::Contains("Statistics: 70 labels for 71 lines"), c.reported) << c.labels;
        EXPECT_FALSE(ErrorLog::Contains("index too high")) << c.labels;
    }
    EXPECT_EQ(StatisticsDisplay::LabelKey(7), "STATISTIC.007");
    // An index too high for the key yields the bare prefix and an error. The loop has just shown
    // the log free of that message, so the one found below comes from this call.
    EXPECT_EQ(StatisticsDisplay::LabelKey(100), "STATISTIC.");
    EXPECT_TRUE(ErrorLog::Contains("index too high for translaton string!"));
}

TEST_F(StatisticsDisplayTest, ThePageRefreshesEveryFiveSecondsWhileShownAndNotWhilePaused) {
    StatisticsDisplay display;
    display.Start();
    display.Advance(10);
    EXPECT_TRUE(display.Lines().empty()) << "hidden, nothing is built";

    display.SetShown(true);
    display.Advance(0);
    EXPECT_TRUE(display.Lines().empty()) << "a paused game does not refresh on its own";
    display.Advance(0.016f);
    ASSERT_FALSE(display.Lines().empty()) << "shown, the first frame with time refreshes at once";
    EXPECT_NE(display.Lines()[0].find("1.23 M"), std::string::npos);

    // The new amount reaches the text only with a rebuild, which makes the moment of the refresh
    // visible.
    record().gold = 9e9;
    // Counted from the refresh above: 4.9 seconds stay below the five, and the 0.2 that follow
    // bring it to 5.1 and past them.
    display.Advance(4.9f);
    EXPECT_NE(display.Lines()[0].find("1.23 M"), std::string::npos) << "not before five seconds";
    display.Advance(0.2f);
    EXPECT_NE(display.Lines()[0].find("9.00 B"), std::string::npos) << display.Lines()[0];
}

} // namespace
} // namespace vellomir
