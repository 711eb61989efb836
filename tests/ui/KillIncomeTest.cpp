/*
 * Tests the counter that sums up the income from kills. A kill arrives through the newIncome hook
 * and adds to incomeTotal; the counter stays up for displayTimer seconds, then fades for
 * fadeSeconds and clears its sum. The tests place kills before, during and after the fade by
 * playing fractions of those two times.
 */
#include "core/NumberFormatting.h"
#include "core/RunSeams.h"
#include "core/SessionFixture.h"
#include "ui/IncomeFromCoinsDisplay.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using KillIncome = SessionFixture;

TEST_F(KillIncome, KillsInARowShowOneGrowingSumAndAFadedCounterStartsAgain) {
    IncomeFromCoinsDisplay& counter = *IncomeFromCoinsDisplay::instance();
    ASSERT_TRUE(RunHooks::state().newIncome);
    const int fadesAtStart = counter.fadeAnimations;
    RunHooks::state().newIncome(10);
    // Half the display time keeps the counter up, so the next kill joins the sum: 10 + 15 = 25.
    Play(counter.displayTimer / 2);
    RunHooks::state().newIncome(15);
    Play(kFrame);
    EXPECT_NE(counter.displayText.find(NumberFormatting::ReturnNumberFormatted(25)), std::string::npos)
        << counter.displayText;
    EXPECT_EQ(counter.popAnimations, 2);

    Play(counter.displayTimer + 0.1);
    EXPECT_FALSE(counter.displayIncomeRunning);
    EXPECT_EQ(counter.fadeAnimations, fadesAtStart + 1);
    // The counter clears itself once it has faded out: the next kill starts a new sum.
    Play(counter.fadeSeconds + 0.1);
    EXPECT_EQ(counter.incomeTotal, 0);
    RunHooks::state().newIncome(7);
    Play(kFrame);
    EXPECT_NE(counter.displayText.find(NumberFormatting::ReturnNumberFormatted(7)), std::string::npos)
        << counter.displayText;
    // 32 would be the old 25 plus 7, the sign of a sum that was not cleared.
    EXPECT_EQ(counter.displayText.find(NumberFormatting::ReturnNumberFormatted(32)), std::string::npos);
}

TEST_F(KillIncome, AKillDuringTheFadeContinuesTheSum) {
    IncomeFromCoinsDisplay& counter = *IncomeFromCoinsDisplay::instance();
    RunHooks::state().newIncome(10);
    // Two frames past the display time: the fade has begun but is far from over.
    Play(counter.displayTimer + 2 * kFrame);
    ASSERT_FALSE(counter.displayIncomeRunning);
    RunHooks::state().newIncome(5);
    // The kill of 5 brings the counter back for a full display time, so this wait ends halfway
    // through the second fade. The sum is 10 + 5 + 1 = 16.
    Play(counter.displayTimer + counter.fadeSeconds / 2);
    RunHooks::state().newIncome(1);
    Play(kFrame);
    EXPECT_EQ(counter.incomeTotal, 16) << "a kill before the counter has faded away keeps adding";
}

TEST_F(KillIncome, ResetWhileShowingKeepsTheSum) {
    IncomeFromCoinsDisplay& counter = *IncomeFromCoinsDisplay::instance();
    RunHooks::state().newIncome(10);
    Play(kFrame);
    counter.ResetValues();
    EXPECT_EQ(counter.incomeTotal, 10);
}

} // namespace
} // namespace vellomir
