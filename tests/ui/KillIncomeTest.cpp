#include "core/NumberFormatting.h"
#include "core/SessionFixture.h"
#include "runner/RunSeams.h"
#include "ui/IncomeFromCoinsDisplay.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using KillIncome = SessionFixture;

TEST_F(KillIncome, KillsInARowShowOneGrowingSumAndAFadedResetCounterStartsAgain) {
    IncomeFromCoinsDisplay& counter = *IncomeFromCoinsDisplay::instance;
    ASSERT_TRUE(RunHooks::newIncome);
    const int fadesAtStart = counter.fadeAnimations;
    RunHooks::newIncome(10);
    Play(counter.displayTimer / 2);
    RunHooks::newIncome(15);
    Play(kFrame);
    EXPECT_NE(counter.displayText.find(NumberFormatting::ReturnNumberFormatted(25)), std::string::npos)
        << counter.displayText;
    EXPECT_EQ(counter.popAnimations, 2);

    Play(counter.displayTimer + 0.1);
    EXPECT_FALSE(counter.displayIncomeRunning);
    EXPECT_EQ(counter.fadeAnimations, fadesAtStart + 1);
    counter.ResetValues();
    RunHooks::newIncome(7);
    Play(kFrame);
    EXPECT_NE(counter.displayText.find(NumberFormatting::ReturnNumberFormatted(7)), std::string::npos)
        << counter.displayText;
    EXPECT_EQ(counter.displayText.find(NumberFormatting::ReturnNumberFormatted(32)), std::string::npos);
}

TEST_F(KillIncome, ResetWhileShowingKeepsTheSum) {
    IncomeFromCoinsDisplay& counter = *IncomeFromCoinsDisplay::instance;
    RunHooks::newIncome(10);
    Play(kFrame);
    counter.ResetValues();
    EXPECT_EQ(counter.incomeTotal, 10);
}

} // namespace
} // namespace vellomir
