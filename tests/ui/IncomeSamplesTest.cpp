/*
 * Tests the numbers behind the income chart and the file they are kept in. Play takes the seconds
 * passed, the income and the day; it feeds a timed list of recent samples as well as the best of
 * the day and of the current ascension. Ascended closes the current best and starts the next. The
 * later tests send these values through JSON and through a file, including damaged input.
 */
#include "ui/IncomeSamples.h"

#include "persistence/KeyedStore.h"
#include "platform/FileSystem.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"
#include "ui/IncomeHistory.h"

#include <gtest/gtest.h>
#include <limits>

namespace vellomir {
namespace {

TEST(IncomeSamples, ASampleEveryFiveMinutesOfPlayKeepsTheLastSixHours) {
    IncomeSamples samples;
    int taken = 0;
    // Eight hours at one frame a second, the income growing by one gold a second every second.
    for (int second = 1; second <= 8 * 3600; ++second) {
        taken += samples.Play(1.0, second, 0) ? 1 : 0;
    }
    // Eight hours are 28800 seconds, and one sample per 300 seconds makes 96.
    EXPECT_EQ(taken, 96);
    ASSERT_EQ(samples.recent.size(), IncomeSamples::recentKept);
    EXPECT_DOUBLE_EQ(samples.recent.back(), 8 * 3600);
    // The last sample is at 28800 and the oldest 71 steps earlier, at 28800 - 21300 = 7500, which
    // makes 72 samples kept.
    EXPECT_DOUBLE_EQ(samples.recent.front(), 8 * 3600 - 71 * 300) << "the oldest kept is six hours back";
}

TEST(IncomeSamples, EachDayAndEachAscensionKeepTheirBest) {
    IncomeSamples samples;
    // Ten seconds are too short for a timed sample, but the bests are updated on each call: 5, 50
    // and 20 on day 1 leave 50.
    samples.Play(10, 5, 1);
    samples.Play(10, 50, 1);
    samples.Play(10, 20, 1);
    samples.Ascended();
    samples.Play(10, 7, 2);
    ASSERT_EQ(samples.days.size(), 2u);
    EXPECT_EQ(samples.days[0].day, 1);
    EXPECT_DOUBLE_EQ(samples.days[0].best, 50);
    EXPECT_DOUBLE_EQ(samples.days[1].best, 7);
    ASSERT_EQ(samples.ascensions.size(), 1u);
    EXPECT_DOUBLE_EQ(samples.ascensions[0], 50);
    EXPECT_DOUBLE_EQ(samples.ascensionBest, 7) << "the new ascension starts from nothing";

    // Adds 57 more days and 57 more ascensions, enough to pass both limits; the newest day must
    // survive the trimming.
    for (int day = 3; day < 60; ++day) {
        samples.Play(1, day, day);
        samples.Ascended();
    }
    EXPECT_EQ(samples.days.size(), IncomeSamples::daysKept);
    EXPECT_EQ(samples.days.back().day, 59);
    EXPECT_EQ(samples.ascensions.size(), IncomeSamples::ascensionsKept);
}

TEST(IncomeSamples, AmountsAChartCannotDrawAreNeverKept) {
    IncomeSamples samples;
    for (const double amount :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), -1.0}) {
        // 400 seconds would be long enough for a sample, so it is the amount alone that prevents
        // one.
        EXPECT_FALSE(samples.Play(400, amount, 0));
    }
    EXPECT_TRUE(samples.recent.empty());
    EXPECT_TRUE(samples.days.empty());
    EXPECT_DOUBLE_EQ(samples.ascensionBest, 0);
}

TEST(IncomeSamples, WhatIsKeptReadsBackAndAnythingElseIsLeftOut) {
    IncomeSamples samples;
    for (int second = 0; second < 1000; ++second) {
        // Dividing by 400 spreads the play over days 0, 1 and 2, and 1000 seconds give samples at
        // 300, 600 and 900. The huge amounts test that a double survives the way through text.
        samples.Play(1.0, 1e30 + second, second / 400);
    }
    samples.Ascended();
    // Leaves a fresh ascension best of 3 and a part-used interval: 100 seconds were left over and
    // 120 are added, so 80 remain. Both have to read back.
    samples.Play(120, 3, 2);
    const IncomeSamples back = IncomeSamples::FromJson(nlohmann::json::parse(samples.ToJson().dump()));
    EXPECT_EQ(back.recent, samples.recent);
    EXPECT_EQ(back.ascensions, samples.ascensions);
    ASSERT_EQ(back.days.size(), samples.days.size());
    EXPECT_DOUBLE_EQ(back.days.back().best, samples.days.back().best);
    EXPECT_DOUBLE_EQ(back.ascensionBest, samples.ascensionBest);
    EXPECT_DOUBLE_EQ(back.secondsToNextSample, samples.secondsToNextSample);

    // Bad items are dropped one by one, so 1 and 4 stay from the recent list and one day stays. A
    // list of the wrong type becomes empty, a negative best becomes 0, and a wait of 1e9 seconds
    // is cut to one interval.
    const IncomeSamples odd = IncomeSamples::FromJson(nlohmann::json::parse(
        R"({"recent": [1, "two", -3, 4, null], "days": [{"day": 1, "best": 2}, {"day": "x", "best": 1}, 7],
            "ascensions": {"a": 1}, "ascensionBest": -5, "secondsToNextSample": 1e9})"));
    EXPECT_EQ(odd.recent, (std::vector<double>{1, 4}));
    ASSERT_EQ(odd.days.size(), 1u);
    EXPECT_TRUE(odd.ascensions.empty());
    EXPECT_DOUBLE_EQ(odd.ascensionBest, 0);
    EXPECT_DOUBLE_EQ(odd.secondsToNextSample, IncomeSamples::secondsBetweenSamples);
    EXPECT_TRUE(IncomeSamples::FromJson(nlohmann::json::parse("[1, 2]")).recent.empty());
}

class IncomeHistoryFile : public QuietLog {
protected:
    testing::TemporaryFolder folder;
    LocalFileSystem files;
};

TEST_F(IncomeHistoryFile, TheChartFileKeepsItsOwnEntryAndADamagedOneStartsAnEmptyChart) {
    const std::filesystem::path file = folder.Path() / IncomeHistory::fileName;
    EXPECT_TRUE(IncomeHistory::Read(files, file).recent.empty()) << "no file yet: an empty chart";

    IncomeSamples samples;
    samples.Play(300, 42, 0);
    // Write gives a false value on success, hence ASSERT_FALSE.
    ASSERT_FALSE(KeyedStore::Write(files, file, {{IncomeHistory::entryKey, samples.ToJson()}}));
    EXPECT_EQ(IncomeHistory::Read(files, file).recent, (std::vector<double>{42}));

    std::string text = testing::ReadWholeFile(file);
    // Changes one character and keeps the length. The reader must notice the damage and give an
    // empty chart, not a chart with an altered amount.
    text[text.find("42")] = '7';
    testing::WriteWholeFile(file, text);
    EXPECT_TRUE(IncomeHistory::Read(files, file).recent.empty());
    EXPECT_TRUE(ErrorLog::Contains("The income chart Vellomir.income is damaged"));
}

} // namespace
} // namespace vellomir
