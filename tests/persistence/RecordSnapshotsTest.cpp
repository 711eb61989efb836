/*
 * Checks the dated copies of the player's record: when one is due, which survive as new ones are
 * taken, how they are listed, and how one becomes the main save again. Due only answers, while
 * Take writes a snapshot and thins out the older ones. List gives the newest first, and Restore
 * takes an index into that order. Take and Restore return an error that is empty on success, and
 * times are passed in, so no test depends on the real clock.
 */
#include "persistence/RecordSnapshots.h"

#include "persistence/SaveFileLoader.h"
#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <set>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::FaultyFileSystem;
using testing::FileStep;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

constexpr const char* kKey = "t3stK3y!";

json RecordAt(double timeActivePlay, double gold) {
    return json{{"timeActivePlay", timeActivePlay}, {"gold", gold}};
}

TEST(RecordSnapshots, AreDueEveryHalfHourOfPlayAndOnEachNewDay) {
    TemporaryFolder folder;
    LocalFileSystem files;
    RecordSnapshots snapshots(files, SaveFilePaths(folder.Path()), kKey);
    const DateTime morning = DateTime::FromCivil(2026, 5, 1, 9);

    // With no snapshot yet, one is due even at zero play time.
    EXPECT_TRUE(snapshots.Due(0, morning));
    ASSERT_FALSE(snapshots.Take(RecordAt(5000, 5), morning));

    // On the same day only play time counts: 1799 seconds after the last snapshot is too early and
    // 1800 is enough, though the clock has moved a full hour in both.
    EXPECT_FALSE(snapshots.Due(5000 + 1799, morning.AddSeconds(3600)));
    EXPECT_TRUE(snapshots.Due(5000 + 1800, morning.AddSeconds(3600)));
    // One second of play is enough once the date has changed.
    EXPECT_TRUE(snapshots.Due(5001, DateTime::FromCivil(2026, 5, 2, 0, 0, 1)));
    // A clock set back is no new day; a record far behind is another history and gets its own.
    EXPECT_FALSE(snapshots.Due(5001, DateTime::FromCivil(2026, 4, 20)));
    // Being 1000 seconds behind the last snapshot is tolerated, being 5000 behind is not.
    EXPECT_FALSE(snapshots.Due(4000, morning));
    EXPECT_TRUE(snapshots.Due(0, morning));
}

TEST(RecordSnapshots, KeepTheNewestEightTheNewestOfSevenDaysAndTheFurthestAhead) {
    TemporaryFolder folder;
    LocalFileSystem files;
    RecordSnapshots snapshots(files, SaveFilePaths(folder.Path()), kKey);
    // Ten days with three snapshots each; the record of day 1 is the furthest ahead of all (a later
    // record started over after a bad day).
    for (int day = 1; day <= 10; ++day) {
        for (int hour = 10; hour < 13; ++hour) {
            // Play time otherwise grows with the date, from 10011 on day 1 at 11 to 100012 on day
            // 10 at 12. The 1e9 thus stays the largest, and each later Take has to spare that
            // snapshot again.
            const double play = day == 1 && hour == 10 ? 1e9 : day * 10000.0 + hour;
            ASSERT_FALSE(snapshots.Take(RecordAt(play, day), DateTime::FromCivil(2026, 5, day, hour)));
        }
    }

    std::set<std::pair<int, int>> kept; // day, hour
    for (const SnapshotInfo& snapshot : snapshots.List()) {
        const DateTime::Civil c = snapshot.time.ToCivil();
        kept.insert({c.day, c.hour});
    }

    // Of 30 snapshots 13 remain. The newest eight reach back to day 8 at 11. The newest of each of
    // the seven days 10 to 4 adds only four, since those of days 10, 9 and 8 are already among the
    // eight. The last one is kept for its play time alone.
    const std::set<std::pair<int, int>> expected = {
        {10, 12}, {10, 11}, {10, 10}, {9, 12}, {9, 11}, {9, 10}, {8, 12}, {8, 11}, // the newest 8
        {7, 12},  {6, 12},  {5, 12},  {4, 12},                                     // days 4 to 7
        {1, 10},                                                                   // furthest ahead
    };
    EXPECT_EQ(kept, expected);
}

TEST(RecordSnapshots, ListTheirTimePlayAndGoldNewestFirstAndLeaveStrayFilesAlone) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const SaveFilePaths paths(folder.Path());
    RecordSnapshots snapshots(files, paths, kKey);
    ASSERT_FALSE(snapshots.Take(RecordAt(60, 1.5e12), DateTime::FromCivil(2026, 5, 1, 9)));
    // Taken at the same second as the one before, it must get a file name of its own and still be
    // listed as the newer.
    ASSERT_FALSE(snapshots.Take(RecordAt(120, 3e12), DateTime::FromCivil(2026, 5, 1, 9)));
    // The first stray file is named like a snapshot but cannot be read, the second is not named
    // like one. Neither may be listed, and neither may be deleted when snapshots are thinned out.
    WriteWholeFile(paths.snapshots / "Vellomir 2026-04-01 00-00-00.data", "torn");
    WriteWholeFile(paths.snapshots / "notes.txt", "mine");

    const std::vector<SnapshotInfo> listed = snapshots.List();

    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].timeActivePlay, 120);
    EXPECT_EQ(listed[0].gold, 3e12);
    EXPECT_EQ(listed[1].timeActivePlay, 60);
    EXPECT_EQ(listed[0].time, DateTime::FromCivil(2026, 5, 1, 9));
    EXPECT_NE(listed[0].path, listed[1].path);
    EXPECT_EQ(ReadWholeFile(paths.snapshots / "Vellomir 2026-04-01 00-00-00.data"), "torn");
    EXPECT_EQ(ReadWholeFile(paths.snapshots / "notes.txt"), "mine");
}

TEST(RecordSnapshots, RestoreMakesOneTheMainSaveAndKeepsTheCurrentOne) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const SaveFilePaths paths(folder.Path());
    RecordSnapshots snapshots(files, paths, kKey);
    ASSERT_FALSE(snapshots.Take(RecordAt(60, 1), DateTime::FromCivil(2026, 5, 1, 9)));
    ASSERT_FALSE(snapshots.Take(RecordAt(7200, 2), DateTime::FromCivil(2026, 5, 1, 11)));
    WriteWholeFile(paths.main, "the current save");
    // The usual name for the save being replaced is already in use, so the current save has to go
    // under a name with the date added and the earlier copy stays.
    WriteWholeFile(folder / RecordSnapshots::kBeforeRestoreName, "an earlier restore");

    // Index 0 is the snapshot of 11 o'clock, so 1 is the one of 9 o'clock with 60 seconds of play.
    // With two snapshots, index 2 further down is past the end and gives an error.
    ASSERT_FALSE(snapshots.Restore(1, DateTime::FromCivil(2026, 5, 2)));

    const StoredRecord main = ReadStoredRecord(files, paths.main, kKey);
    ASSERT_EQ(main.status, StoredRecord::Status::record) << main.problem;
    EXPECT_EQ(main.record, RecordAt(60, 1));
    EXPECT_EQ(ReadWholeFile(folder / RecordSnapshots::kBeforeRestoreName), "an earlier restore");
    EXPECT_EQ(ReadWholeFile(folder / "Vellomir_before_restore (2026-5-2 0-0-0).data"), "the current save");
    EXPECT_TRUE(snapshots.Restore(2, DateTime::FromCivil(2026, 5, 2)));
}

TEST(RecordSnapshots, AFailedRestoreLeavesTheMainSaveAsItWas) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    const SaveFilePaths paths(folder.Path());
    RecordSnapshots snapshots(files, paths, kKey);
    ASSERT_FALSE(snapshots.Take(RecordAt(60, 1), DateTime::FromCivil(2026, 5, 1, 9)));
    WriteWholeFile(paths.main, "the current save");

    for (const FileStep step : {FileStep::open, FileStep::write, FileStep::flush, FileStep::rename}) {
        // Clears what is left of the previous round's fault, so that each round fails at its own
        // step only.
        files.Heal();
        files.FailAt(step, 1);
        EXPECT_TRUE(snapshots.Restore(0, DateTime::FromCivil(2026, 5, 2))) << static_cast<int>(step);
        EXPECT_EQ(ReadWholeFile(paths.main), "the current save") << static_cast<int>(step);
    }
}

TEST(RecordSnapshots, AFailedSnapshotIsReportedAndRemovesNothing) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    RecordSnapshots snapshots(files, SaveFilePaths(folder.Path()), kKey);
    for (int hour = 0; hour < 10; ++hour) {
        ASSERT_FALSE(snapshots.Take(RecordAt(hour * 2000.0, hour), DateTime::FromCivil(2026, 5, 1, hour)));
    }
    // This is 8: the ten snapshots share one day, and the newest is also the furthest ahead, so
    // the other two rules keep nothing extra. Had the failed Take thinned out first, the count
    // would be lower afterwards.
    const std::size_t before = snapshots.List().size();
    files.FailAt(FileStep::flush, 1);

    EXPECT_TRUE(snapshots.Take(RecordAt(99999, 99), DateTime::FromCivil(2026, 5, 1, 11)));

    EXPECT_EQ(snapshots.List().size(), before);
}

} // namespace
} // namespace vellomir
