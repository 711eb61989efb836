#include "host/FrameClock.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

constexpr qint64 kSecond = 1'000'000'000LL;

TEST(FrameClock, TheIntervalFollowsTheSlowerOfTheDisplayAndTheCap) {
    const struct {
        double refreshHz;
        int cap;
        double framesPerSecond;
    } cases[] = {
        {60, 60, 60}, {144, 60, 60}, {0, 60, 60},    {-1, 60, 60}, {50, 60, 50},
        {30, 60, 30}, {60, 30, 30},  {144, 240, 60}, {60, 0, 1},
    };
    for (const auto& c : cases) {
        const qint64 interval = FrameClock::IntervalNs(c.refreshHz, c.cap);
        EXPECT_GE(interval, static_cast<qint64>(kSecond / c.framesPerSecond))
            << c.refreshHz << " Hz, cap " << c.cap;
        EXPECT_LE(interval, static_cast<qint64>(kSecond / c.framesPerSecond) + 1)
            << c.refreshHz << " Hz, cap " << c.cap;
    }
}

// Frames run when the timer fires, a whole number of milliseconds after they were asked for.
qint64 RunFrames(FrameClock& clock, int frames, qint64 lateByNs) {
    qint64 now = 0;
    for (int i = 0; i < frames; ++i) {
        now += clock.MillisecondsToNextFrame(now) * 1'000'000LL + lateByNs;
    }
    return now;
}

TEST(FrameClock, SixtyFramesTakeASecondOnAverageThoughTheTimerCountsMilliseconds) {
    for (const qint64 lateBy : {0LL, 300'000LL, 900'000LL}) {
        FrameClock clock;
        const qint64 elapsed = RunFrames(clock, 600, lateBy);
        EXPECT_GE(elapsed, 10 * kSecond) << "never faster than 60 a second, late by " << lateBy;
        EXPECT_LE(elapsed, 10 * kSecond + 2'000'000) << "and not slower either, late by " << lateBy;
    }
}

TEST(FrameClock, AClockThatFellBehindStartsAgainFromNow) {
    FrameClock clock;
    clock.MillisecondsToNextFrame(0);
    // The machine slept for a second: the next frame waits one interval, no burst of frames to catch up.
    EXPECT_EQ(clock.MillisecondsToNextFrame(kSecond), 17);
    EXPECT_GE(clock.MillisecondsToNextFrame(kSecond + 17'000'000), 16);
}

} // namespace
} // namespace vellomir
