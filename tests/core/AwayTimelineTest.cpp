#include "core/AwayTimeline.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

const DateTime kSeen = DateTime::FromCivil(2026, 3, 29, 0, 30);

// The timeline of a run that saw play at `kSeen` and stored it, taken up by the next run.
AwayTimeline StoredAndTakenUp(double realSecondsAtStart = 0) {
    AwayTimeline first;
    first.MarkSeen(kSeen, 100);
    const nlohmann::ordered_json stored = first.ToJson(kSeen, 100);
    AwayTimeline next;
    next.Restore(&stored, realSecondsAtStart);
    return next;
}

TEST(AwayTimeline, PaysTheUniversalTimeBetweenTheLastPlaySeenAndNow) {
    const AwayTimeline timeline = StoredAndTakenUp();
    ASSERT_TRUE(timeline.Known());
    EXPECT_DOUBLE_EQ(timeline.AwaySeconds(kSeen.AddSeconds(3600), 0), 3600);
    EXPECT_DOUBLE_EQ(timeline.AwaySeconds(kSeen.AddSeconds(-86400), 0), 0) << "a clock set back pays nothing";
}

TEST(AwayTimeline, AClockSetBackThenForwardPaysOnlyTheRealTimeInBetween) {
    // Started with the clock a day behind, played ten real minutes, then the clock was put right.
    AwayTimeline timeline = StoredAndTakenUp(0);
    const DateTime behind = kSeen.AddSeconds(-86400);
    EXPECT_DOUBLE_EQ(timeline.AwaySeconds(behind, 0), 0);
    timeline.MarkSeen(behind, 0);
    for (int second = 1; second <= 600; ++second) {
        timeline.MarkSeen(behind.AddSeconds(second), second);
    }
    EXPECT_DOUBLE_EQ(timeline.AwaySeconds(kSeen.AddSeconds(600), 600), 0) << "no time away in play";

    // Saved and closed at that moment, opened again ten minutes later on the right time.
    const nlohmann::ordered_json stored = timeline.ToJson(behind.AddSeconds(600), 600);
    AwayTimeline next;
    next.Restore(&stored, 0);
    EXPECT_DOUBLE_EQ(next.AwaySeconds(kSeen.AddSeconds(1200), 0), 600);
}

TEST(AwayTimeline, RealTimeMovesTheTimelineWhileTheDeviceClockStandsStill) {
    AwayTimeline timeline = StoredAndTakenUp(0);
    timeline.MarkSeen(kSeen, 0);
    // A pause menu left open for two real minutes while the device clock was held.
    EXPECT_DOUBLE_EQ(timeline.AwaySeconds(kSeen, 120), 120);
}

TEST(AwayTimeline, AnEntryThatDoesNotReadLeavesTheTimelineUnknown) {
    const nlohmann::ordered_json cases[] = {
        nullptr,
        "2026-03-29T00:30:00",
        {{"seenUtc", "2026-03-29T00:30:00.0000000"}},
        {{"seenUtc", 5}, {"reachedUtc", "2026-03-29T00:30:00.0000000"}},
        {{"seenUtc", "yesterday"}, {"reachedUtc", "2026-03-29T00:30:00.0000000"}},
    };
    for (const nlohmann::ordered_json& entry : cases) {
        AwayTimeline timeline;
        timeline.Restore(&entry, 0);
        EXPECT_FALSE(timeline.Known()) << entry.dump();
        EXPECT_DOUBLE_EQ(timeline.AwaySeconds(kSeen, 0), 0);
        EXPECT_TRUE(timeline.ToJson(kSeen, 0).is_null());
    }
    AwayTimeline missing;
    missing.Restore(nullptr, 0);
    EXPECT_FALSE(missing.Known());
}

} // namespace
} // namespace vellomir
