/*
 * Checks which progress LoadSaveFiles picks from the main save, the backup and the snapshots, and
 * what becomes of files it cannot use. A readable main save wins outright; otherwise the backup
 * and the newest readable snapshot are compared by play time. A broken file is moved to a rescue
 * name, not deleted, and if it cannot be moved the result names it. Most cases stand in one table,
 * while the tests after it cover taken rescue names, failing file operations and the older format.
 */
#include "persistence/SaveFileLoader.h"

#include "engine/ErrorLog.h"
#include "persistence/KeyedStore.h"
#include "persistence/RecordSnapshots.h"
#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::FaultyFileSystem;
using testing::FileStep;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

constexpr const char* kKey = "t3stK3y!";
// Its parts reappear in the name of a rescued file when the usual name is taken.
const DateTime kNow = DateTime::FromCivil(2026, 3, 4, 5, 6, 7);

// What a save file of a case holds.
enum class Content { absent, record, otherKey, notARecord, damaged, empty };

// Puts a file of the wanted kind at the path. Gold and play time get the same number, so the gold
// of the loaded record also tells how far ahead it was. A failed ASSERT in here leaves only this
// function, not the test that called it.
void Put(FileSystem& files, const std::filesystem::path& path, Content content, double gold) {
    switch (content) {
    case Content::absent:
        return;
    case Content::record:
        ASSERT_FALSE(
            KeyedStore::Write(files, path, {{kKey, json{{"gold", gold}, {"timeActivePlay", gold}}}}));
        return;
    case Content::otherKey:
        // A valid store with correct checksums that merely lacks the key asked for.
        ASSERT_FALSE(KeyedStore::Write(files, path, {{"an0th3r!", json{{"gold", gold}}}}));
        return;
    case Content::notARecord:
        // The key is there and its checksum is right, but the value is a list where a record has
        // to be an object.
        ASSERT_FALSE(KeyedStore::Write(files, path, {{kKey, json::array({gold})}}));
        return;
    case Content::damaged: {
        const std::string whole = KeyedStore::Serialize({{kKey, json{{"gold", gold}}}});
        WriteWholeFile(path, whole.substr(0, whole.size() / 2)); // torn in the middle
        return;
    }
    case Content::empty:
        // Unlike absent, the file exists with no bytes in it, which counts as broken.
        WriteWholeFile(path, "");
        return;
    }
}

struct ChainCase {
    // Becomes part of the test's name, so it has to be unique and free of spaces.
    const char* name;
    Content main;
    Content backup;
    LoadedSave::Source source;
    // Not looked at when the source is none, as there is no record then.
    double gold; // of the record loaded
    bool mainBroken;
    // Stays false for a damaged backup beside a good main save: the backup is then neither
    // reported nor moved.
    bool backupBroken;
    /// Play time (and gold) of a snapshot in backups/; 0 for none.
    double snapshotPlay = 0;
    /// A torn file under a newer snapshot's name as well.
    bool newerSnapshotTorn = false;
};

const DateTime kSnapshotTime = DateTime::FromCivil(2026, 3, 3, 20, 15, 0);

class SaveFileChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(SaveFileChain, LoadsTheMostRecentSurvivingProgressAndKeepsEveryDamagedFile) {
    const ChainCase& c = GetParam();
    TemporaryFolder folder;
    LocalFileSystem files;
    const SaveFilePaths paths(folder.Path());
    // The main save is ahead of the backup, 200 against 100, so the gold loaded tells the two
    // apart.
    Put(files, paths.main, c.main, 200);
    Put(files, paths.backup, c.backup, 100);
    if (c.snapshotPlay > 0) {
        RecordSnapshots snapshots(files, paths, kKey);
        ASSERT_FALSE(snapshots.Take(json{{"gold", c.snapshotPlay}, {"timeActivePlay", c.snapshotPlay}},
                                    kSnapshotTime));
    }
    if (c.newerSnapshotTorn) {
        // By its name this is from 1 o'clock on March 4, later than the good snapshot of March 3
        // at 20:15. It must be passed over in favour of the older one that reads.
        WriteWholeFile(paths.snapshots / "Vellomir 2026-03-04 01-00-00.data", "{ torn");
    }
    // Read before loading, because loading moves broken files away from these paths.
    const std::string mainBytes = ReadWholeFile(paths.main);
    const std::string backupBytes = ReadWholeFile(paths.backup);

    const LoadedSave loaded = LoadSaveFiles(files, paths, kKey, kNow);

    EXPECT_EQ(loaded.source, c.source);
    if (c.source != LoadedSave::Source::none) {
        EXPECT_EQ(loaded.record.at("gold"), c.gold);
    }
    if (c.source == LoadedSave::Source::snapshot) {
        EXPECT_EQ(loaded.snapshotTime, kSnapshotTime);
    }
    EXPECT_EQ(loaded.mainBroken, c.mainBroken);
    EXPECT_EQ(loaded.backupBroken, c.backupBroken);
    // Moving works with the plain file system, so no broken file may be reported as still in its
    // old place.
    EXPECT_TRUE(loaded.damagedInPlace.empty());
    // A broken file is found, byte for byte, under its rescue name; a good one stays where it was.
    if (c.mainBroken) {
        EXPECT_FALSE(std::filesystem::exists(paths.main));
        EXPECT_EQ(ReadWholeFile(paths.corrupted), mainBytes);
    } else if (c.main != Content::absent) {
        EXPECT_EQ(ReadWholeFile(paths.main), mainBytes);
    }
    if (c.backupBroken) {
        EXPECT_FALSE(std::filesystem::exists(paths.backup));
        EXPECT_EQ(ReadWholeFile(paths.corruptedBackup), backupBytes);
    } else if (c.backup != Content::absent) {
        EXPECT_EQ(ReadWholeFile(paths.backup), backupBytes);
    }
}

using Source = LoadedSave::Source;
// With a torn main save, a backup at 100 loses to a snapshot at 300 but wins over one at 50, and
// in neither case is it marked broken. A good main save at 200 is played even beside a snapshot at
// 300, since being ahead matters only once the main save is out. A missing file is not a broken
// one, so its flag stays false.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileChain,
    ::testing::Values(
        ChainCase{"first_start", Content::absent, Content::absent, Source::none, 0, false, false},
        ChainCase{"main_good", Content::record, Content::record, Source::main, 200, false, false},
        ChainCase{"main_good_backup_damaged", Content::record, Content::damaged, Source::main, 200, false,
                  false},
        ChainCase{"main_torn", Content::damaged, Content::record, Source::backup, 100, true, false},
        ChainCase{"main_empty", Content::empty, Content::record, Source::backup, 100, true, false},
        ChainCase{"main_without_the_key", Content::otherKey, Content::record, Source::backup, 100, true,
                  false},
        ChainCase{"main_key_holds_no_record", Content::notARecord, Content::record, Source::backup, 100, true,
                  false},
        ChainCase{"main_missing_backup_only", Content::absent, Content::record, Source::backup, 100, false,
                  false},
        ChainCase{"both_damaged", Content::damaged, Content::damaged, Source::none, 0, true, true},
        ChainCase{"main_damaged_backup_without_key", Content::damaged, Content::otherKey, Source::none, 0,
                  true, true},
        ChainCase{"main_damaged_no_backup", Content::damaged, Content::absent, Source::none, 0, true, false},
        // A snapshot in backups/ is played when nothing fresher reads.
        ChainCase{"both_damaged_snapshot", Content::damaged, Content::damaged, Source::snapshot, 300, true,
                  true, 300},
        ChainCase{"both_damaged_newest_snapshot_torn", Content::damaged, Content::damaged, Source::snapshot,
                  250, true, true, 250, true},
        ChainCase{"backup_behind_the_snapshot", Content::damaged, Content::record, Source::snapshot, 300,
                  true, false, 300},
        ChainCase{"backup_ahead_of_the_snapshot", Content::damaged, Content::record, Source::backup, 100,
                  true, false, 50},
        ChainCase{"main_good_snapshot_ahead", Content::record, Content::record, Source::main, 200, false,
                  false, 300},
        ChainCase{"only_a_snapshot_left", Content::absent, Content::absent, Source::snapshot, 300, false,
                  false, 300},
        ChainCase{"only_a_torn_snapshot_left", Content::absent, Content::absent, Source::none, 0, false,
                  false, 0, true}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST(SaveFileLoader, AnEarlierRescuedCopyIsKeptWhenAnotherFileIsSetAside) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const SaveFilePaths paths(folder.Path());
    // Occupies the usual rescue name. Moving the new file there would destroy the earlier copy, so
    // it gets a name with the date and time of kNow, written without leading zeros.
    WriteWholeFile(paths.corrupted, "rescued last month");
    WriteWholeFile(paths.main, "garbage");

    LoadSaveFiles(files, paths, kKey, kNow);

    EXPECT_EQ(ReadWholeFile(paths.corrupted), "rescued last month");
    EXPECT_EQ(ReadWholeFile(folder / "Vellomir_CORRUPTED (2026-3-4 5-6-7).save"), "garbage");
}

TEST(SaveFileLoader, ADamagedFileThatCannotBeMovedIsReportedAndLeftInPlace) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    const SaveFilePaths paths(folder.Path());
    WriteWholeFile(paths.main, "garbage");
    files.FailAt(FileStep::rename);

    const LoadedSave loaded = LoadSaveFiles(files, paths, kKey, kNow);

    EXPECT_TRUE(loaded.mainBroken);
    // The main save counts as broken although it was not moved. The path in this list tells the
    // caller that the damaged bytes are still there and that saving to it would overwrite them.
    ASSERT_EQ(loaded.damagedInPlace.size(), 1u);
    EXPECT_EQ(loaded.damagedInPlace.front(), paths.main);
    EXPECT_EQ(ReadWholeFile(paths.main), "garbage");
}

TEST(SaveFileLoader, AFileThatCannotBeReadIsSetAsideNotLost) {
    TemporaryFolder folder;
    FaultyFileSystem files;
    const SaveFilePaths paths(folder.Path());
    Put(files, paths.main, Content::record, 200);
    const std::string bytes = ReadWholeFile(paths.main);
    // The bytes on disk are good and only reading them fails. The loader cannot tell this from
    // damage, so it moves the file, and its content can still be recovered from the rescue name.
    files.FailAt(FileStep::read, 1, EIO);

    const LoadedSave loaded = LoadSaveFiles(files, paths, kKey, kNow);

    EXPECT_TRUE(loaded.mainBroken);
    EXPECT_EQ(ReadWholeFile(paths.corrupted), bytes);
}

TEST(SaveFileLoader, TheOlderFormatFileIsLeftUnreadAndUntouched) {
    TemporaryFolder folder;
    LocalFileSystem files;
    const SaveFilePaths paths(folder.Path());
    WriteWholeFile(paths.olderFormat, "\x00\x01\x00\x00\x00\xff\xff\xff\xff");
    const std::string bytes = ReadWholeFile(paths.olderFormat);
    ErrorLog::SetEcho(false);
    // Empties the log, so the message looked for below can only come from this load.
    ErrorLog::Clear();

    const LoadedSave loaded = LoadSaveFiles(files, paths, kKey, kNow);

    EXPECT_EQ(loaded.source, Source::none);
    EXPECT_EQ(ReadWholeFile(paths.olderFormat), bytes);
    EXPECT_TRUE(ErrorLog::Contains("Vellomir.save is of an older format that is not read"));
    // The older file is still the only one in the folder: no rescue copy was made, and loading
    // wrote no new save.
    EXPECT_EQ(files.ListFiles(folder.Path()).size(), 1u);
}

} // namespace
} // namespace vellomir
