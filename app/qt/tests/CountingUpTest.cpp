/*
 * Feeds a CountingUp one amount per simulated frame and checks the number it returns for display.
 * Each call to Next passes the true amount, the income per second, the frame's length and whether
 * motion is reduced. One counter serves a whole test and its calls must run in frame order,
 * because what it shows depends on the calls before. A gain beyond the income climbs over several
 * frames, while income, spending and reduced motion show the amount itself at once.
 */
#include "hud/CountingUp.h"

#include <gtest/gtest.h>
#include <vector>

namespace vellomir {
namespace {

constexpr double kFrame = 1.0 / 60;

/// The amounts shown frame by frame while `amount` stands still after a gain.
std::vector<double> FramesAfterAGain(CountingUp& counter, double amount, int frames) {
    std::vector<double> shown;
    for (int frame = 0; frame < frames; ++frame) {
        shown.push_back(counter.Next(amount, 0, kFrame, false));
    }
    return shown;
}

TEST(CountingUp, AKillsGoldClimbsWithoutFlickerAndSettlesOnTheAmount) {
    CountingUp counter;
    ASSERT_EQ(counter.Next(100, 0, kFrame, false), 100); // a loaded game shows its gold at once
    // The cast cuts the count's length to whole frames; two more frames cover the lost fraction
    // and rounding, so the last amount shown falls after the count has ended.
    const int frames = static_cast<int>(CountingUp::countSeconds / kFrame) + 2;
    const std::vector<double> shown = FramesAfterAGain(counter, 1100, frames);
    EXPECT_GT(shown.front(), 100) << "the count starts at once";
    EXPECT_LT(shown.front(), 1100) << "and does not jump";
    for (std::size_t frame = 1; frame < shown.size(); ++frame) {
        EXPECT_GE(shown[frame], shown[frame - 1]) << "frame " << frame;
    }
    EXPECT_EQ(shown.back(), 1100) << "the count ends on the gold itself";
    const std::size_t lastCounting = static_cast<std::size_t>(CountingUp::countSeconds / kFrame) - 2;
    EXPECT_LT(shown[lastCounting], 1100) << "the count takes its time";
}

TEST(CountingUp, TheBuildingsTrickleAndSpendingShowAtOnce) {
    CountingUp counter;
    double gold = 50;
    counter.Next(gold, 30, kFrame, false);
    for (int frame = 0; frame < 30; ++frame) {
        // At 30 a second, a frame of a sixtieth adds about 0.5, just what the rate given to Next
        // accounts for, so no count may start.
        gold += 30 * kFrame;
        ASSERT_EQ(counter.Next(gold, 30, kFrame, false), gold) << "frame " << frame;
    }
    // A kill mid-trickle, then a purchase before the count is done: the price leaves at once.
    counter.Next(gold + 500, 30, kFrame, false);
    EXPECT_EQ(counter.Next(gold - 20, 30, kFrame, false), gold - 20);
    EXPECT_EQ(counter.Next(gold - 20 + 30 * kFrame, 30, kFrame, false), gold - 20 + 30 * kFrame)
        << "no count left running after the purchase";
}

TEST(CountingUp, AGainDuringACountCarriesOnFromWhereTheCountIs) {
    CountingUp counter;
    counter.Next(0, 0, kFrame, false);
    // Five frames into the climb from 0 to 1000 the goal moves to 3000; the next amount must lie
    // above the fifth, so the count neither restarts nor jumps.
    const double midway = FramesAfterAGain(counter, 1000, 5).back();
    const double next = counter.Next(3000, 0, kFrame, false);
    EXPECT_GT(next, midway);
    EXPECT_LT(next, 3000);
    EXPECT_EQ(FramesAfterAGain(counter, 3000, 40).back(), 3000);
}

TEST(CountingUp, ReducedMotionShowsEveryGainAtOnceAndAPauseHoldsTheCount) {
    CountingUp counter;
    counter.Next(10, 0, kFrame, false);
    EXPECT_EQ(counter.Next(5000, 0, kFrame, true), 5000);

    const double counting = counter.Next(9000, 0, kFrame, false);
    ASSERT_LT(counting, 9000);
    for (int frame = 0; frame < 10; ++frame) {
        // A frame time of 0 is the pause: no time passes, so the amount stays where the single
        // counted frame left it.
        ASSERT_EQ(counter.Next(9000, 0, 0, false), counting) << "paused, the shown gold stands still";
    }
}

} // namespace
} // namespace vellomir
