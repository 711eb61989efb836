/*
 * Exercises SaveLoadManager end to end against real files in a temporary folder, with a file
 * system that can be told to fail, hold or run out of space. A typical test stores files of an
 * earlier run, starts a manager, changes the live record in Data::data(), saves at once or through
 * Update, and reads the files back to compare. The live record, the settings and the error log are
 * shared state outside the manager, so the fixture prepares them per test and a test that plays a
 * second run resets them itself. Faults meant for saving are armed after the start, those meant
 * for loading before it. Further fixtures repeat failures at each step of a write and run the
 * saves on a writer thread.
 */
#include "persistence/SaveLoadManager.h"

#include "core/Data.h"
#include "core/DataLocal.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "persistence/DebugLogger.h"
#include "persistence/DurableWrite.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/SaveTransfer.h"
#include "platform/MemoryStoredPreferences.h"
#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <tuple>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::FaultyFileSystem;
using testing::FileStep;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

// Store, Read and Options all use this one key; with different keys the manager would not find the
// records that a test prepares.
constexpr const char* kKey = "t3stK3y!";

// Managers get references and pointers to the members here, so they must end before the fixture
// does. Tests keep them as locals of the test body, which takes care of that.
class SaveLoadManagerTest : public ::testing::Test {
protected:
    // The log is emptied so that ErrorLog::Contains can be satisfied only by messages of the
    // running test, and the shared Clock is pointed at this fixture's own clock.
    void SetUp() override {
        ErrorLog::SetEcho(false);
        ErrorLog::Clear();
        Clock::SetDevice(&clock);
    }
    // The clock dies with the fixture, so the shared pointer to it has to be dropped first.
    void TearDown() override { Clock::SetDevice(nullptr); }

    // The version text "2.6.1" becomes the number 20601 (2 * 10000 + 6 * 100 + 1) that the tests
    // compare with. The lambda reads the member at each call, so assigning realSeconds moves the
    // time of a running manager. The write mode is copied instead: changing writes has an effect
    // only before Start.
    SaveLoadOptions Options(std::string key = kKey) {
        SaveLoadOptions options;
        options.saveKey = std::move(key);
        options.versionText = "2.6.1";
        options.preferences = &preferences;
        options.deviceLanguage = &language;
        options.realSeconds = [this] { return realSeconds; };
        options.writes = writes;
        return options;
    }
    // Stands for one run of the game: construct, then load. Calling it again on the same folder
    // plays the next run, but Data::data() outlives the manager, so tests reset it in between to
    // be sure that values come from the files.
    std::unique_ptr<SaveLoadManager> Start(std::string key = kKey) {
        auto manager =
            std::make_unique<SaveLoadManager>(folder.Path(), files, clock, Options(std::move(key)));
        manager->LoadAtStart();
        return manager;
    }
    // A stored record as a save file of an earlier run holds it.
    void Store(const std::filesystem::path& path, const PlayerData& record) {
        // Write returns an error that is false on success. A fatal assertion leaves just this
        // helper and not the calling test. The write also goes through files, so call this before
        // arming a fault that could hit it.
        ASSERT_FALSE(KeyedStore::Write(files, path, {{kKey, record.ToJson()}}));
    }
    // The version equals the running one, 20601, so loading such a record does not set off the
    // upgrade unless a test changes the field.
    PlayerData RecordWith(double gold, float timeActivePlay) {
        PlayerData record;
        record.gold = gold;
        record.timeActivePlay = timeActivePlay;
        record.lastVersionPlayed = 20601;
        return record;
    }
    StoredRecord Read(const std::filesystem::path& path) { return ReadStoredRecord(files, path, kKey); }

    Runtime runtime; // every class's shared state, fresh for each test
    TemporaryFolder folder;
    FaultyFileSystem files;
    // Stands still in these tests; time passes through the arguments of Update, through
    // realSeconds and through timeActivePlay.
    ManualClock clock{DateTime::FromCivil(2026, 6, 1, 12)};
    MemoryStoredPreferences preferences;
    FixedDeviceLanguage language{SystemLanguage::portuguese, "pt-BR"};
    /// The real-time clock the saves during play keep to.
    double realSeconds = 1000;
    // Written within the call by default, so a test can look at the files right after SaveNow or
    // Update without waiting.
    SaveWrites writes = SaveWrites::inCaller;
};

TEST_F(SaveLoadManagerTest, AFirstStartMakesANewRecordInTheDeviceLanguageWithFreshSettings) {
    DataLocal::dataLocal().tosAccepted = true; // left over from nothing: a first start has fresh settings

    const auto manager = Start();

    ASSERT_TRUE(Data::data());
    // The live record and both of the manager's references must be the same record, otherwise
    // progress made through Data::data() would not be what gets saved.
    EXPECT_EQ(Data::data(), manager->playerDataSaves);
    EXPECT_EQ(Data::data(), manager->cloudDataLocalComparison);
    EXPECT_EQ(Data::data()->languageActive, Languages::Portuguese_br);
    EXPECT_EQ(Data::data()->saveCounter, 1);
    EXPECT_EQ(Data::data()->lastVersionPlayed, 20601);
    EXPECT_EQ(manager->currentVersion, 20601);
    EXPECT_FALSE(DataLocal::dataLocal().tosAccepted);
    EXPECT_TRUE(manager->localLoadingDone);
    EXPECT_FALSE(manager->saveMainBroken);
    EXPECT_FALSE(manager->saveBackupBroken);
    // The entry shows that the language came from asking the device and not from a default.
    EXPECT_TRUE(ErrorLog::Contains("GetSystemLanguage"));
}

// The inner block ends the first manager before the second starts. Record and settings are then
// reset in memory, so the values checked at the end can only have come from storage.
TEST_F(SaveLoadManagerTest, TheNextRunContinuesWhereTheLastOneSaved) {
    {
        const auto first = Start();
        Data::data()->GoldIncrease(1234.5);
        Data::data()->timeActivePlay = 600;
        DataLocal::dataLocal().volumeMusic = 0.25f;
        ASSERT_TRUE(first->SaveNow());
    }
    Data::data().reset();
    DataLocal::dataLocal() = PlayerDataLocal{};
    // A different device language tells the two sources apart: German here would mean that the
    // second start asked the device again.
    language = FixedDeviceLanguage{SystemLanguage::german, "de-DE"};

    const auto second = Start();

    EXPECT_EQ(Data::data()->gold, 1234.5);
    EXPECT_EQ(Data::data()->timeActivePlay, 600);
    // Loading adds one, saving does not: 1 after the first start, stored as 1, and 2 after the
    // second.
    EXPECT_EQ(Data::data()->saveCounter, 2);
    EXPECT_EQ(Data::data()->languageActive, Languages::Portuguese_br); // a loaded record keeps its language
    EXPECT_EQ(DataLocal::dataLocal().volumeMusic, 0.25f);
}

TEST_F(SaveLoadManagerTest, LoadingIsDoneOncePerRun) {
    const auto manager = Start();
    Data::data()->gold = 77;
    // A second load would replace the unsaved gold of 77 and raise the counter to 2; both staying
    // as they are shows that the call did nothing.
    manager->StartLoadingLocal();
    EXPECT_EQ(Data::data()->gold, 77);
    EXPECT_EQ(Data::data()->saveCounter, 1);
}

TEST_F(SaveLoadManagerTest, ARecordOfAnotherVersionIsUpgradedAndOneOfThisVersionIsNot) {
    PlayerData older = RecordWith(5, 5);
    // A value the upgrade is expected to repair: -1 becomes 3.
    older.key = -1;
    older.lastVersionPlayed = 20500;
    Store(SaveFilePaths(folder.Path()).main, older);
    // The returned manager is dropped at once; the loaded record stays in Data::data(), which is
    // all the checks need.
    Start();
    EXPECT_EQ(Data::data()->key, 3);
    // The upgrade notes the version the record came from, 20500, before lastVersionPlayed moves on
    // to 20601.
    EXPECT_EQ(Data::data()->lastVariableCheckVersion, 20500);
    EXPECT_EQ(Data::data()->lastVersionPlayed, 20601);

    Data::data().reset();
    PlayerData current = RecordWith(5, 5);
    // A marker: an upgrade would overwrite it with the record's last played version, 20601, so
    // 20400 surviving proves that none ran.
    current.lastVariableCheckVersion = 20400;
    Store(SaveFilePaths(folder.Path()).main, current);
    Start();
    EXPECT_EQ(Data::data()->lastVariableCheckVersion, 20400) << "a record of this version is not upgraded";
}

TEST_F(SaveLoadManagerTest, ADamagedMainSaveGivesWayToTheBackupAndIsKept) {
    const SaveFilePaths paths(folder.Path());
    // JSON cut off in the middle, as an interrupted write could leave it.
    WriteWholeFile(paths.main, "{\"format\":\"Vellomir keyed st");
    Store(paths.backup, RecordWith(300, 3000));
    // Settings live in the preferences and not in the save file. A damaged save must not be taken
    // for a first start, which would reset this flag to false.
    DataLocal::dataLocal().tosAccepted = true;
    preferences.SetString(PlayerDataLocal::kPreferencesKey, DataLocal::dataLocal().ToJson().dump());

    const auto manager = Start();

    EXPECT_EQ(Data::data()->gold, 300);
    EXPECT_TRUE(manager->saveMainBroken);
    EXPECT_FALSE(manager->saveBackupBroken);
    EXPECT_EQ(ReadWholeFile(paths.corrupted), "{\"format\":\"Vellomir keyed st");
    EXPECT_TRUE(DataLocal::dataLocal().tosAccepted);
}

TEST_F(SaveLoadManagerTest, BothSavesDamagedStartANewGameButKeepTheFilesAndTheSettings) {
    const SaveFilePaths paths(folder.Path());
    // Two different kinds of damage: a file of nothing but zero bytes, and valid JSON of the wrong
    // shape, an array where an object belongs.
    WriteWholeFile(paths.main, std::string(1000, '\0'));
    WriteWholeFile(paths.backup, "[]");
    DataLocal::dataLocal().accountEmail = "ninja@example.org";
    preferences.SetString(PlayerDataLocal::kPreferencesKey, DataLocal::dataLocal().ToJson().dump());

    const auto manager = Start();

    EXPECT_EQ(Data::data()->gold, 0);
    EXPECT_EQ(Data::data()->saveCounter, 1);
    EXPECT_EQ(Data::data()->languageActive, Languages::Portuguese_br);
    EXPECT_TRUE(manager->saveMainBroken);
    EXPECT_TRUE(manager->saveBackupBroken);
    EXPECT_EQ(ReadWholeFile(paths.corrupted), std::string(1000, '\0'));
    EXPECT_EQ(ReadWholeFile(paths.corruptedBackup), "[]");
    // The remembered account is the way back to the cloud copy of the lost progress.
    EXPECT_EQ(DataLocal::dataLocal().accountEmail, "ninja@example.org");

    // The next save writes a good main file, and the copy set aside must come through that
    // unchanged.
    ASSERT_TRUE(manager->SaveNow());
    EXPECT_EQ(ReadWholeFile(paths.corrupted), std::string(1000, '\0'));
    EXPECT_EQ(Read(paths.main).status, StoredRecord::Status::record);
}

TEST_F(SaveLoadManagerTest, AHugeMainSaveIsSetAsideUnreadAndTheBackupIsPlayed) {
    const SaveFilePaths paths(folder.Path());
    WriteWholeFile(paths.main, "{");
    // Grows the one-byte file to 64 MiB without the test having to produce the contents.
    std::filesystem::resize_file(paths.main, 64 * 1024 * 1024);
    Store(paths.backup, RecordWith(9, 9));

    const auto manager = Start();

    EXPECT_EQ(Data::data()->gold, 9);
    EXPECT_TRUE(manager->saveMainBroken);
    // The full length shows that the file was set aside whole and not cut down or copied in part.
    EXPECT_EQ(std::filesystem::file_size(paths.corrupted), 64u * 1024 * 1024);
}

TEST_F(SaveLoadManagerTest, AStoredRecordWithEveryFieldOfTheWrongTypeLoadsAsAValidRecord) {
    json wrong = PlayerData().ToJson();
    // Strings become the number 12 and everything else, arrays and flags included, becomes the
    // string "twelve", so no field keeps a type its reader expects.
    for (auto& [name, value] : wrong.items()) {
        value = value.is_string() ? json(12) : json("twelve");
    }
    const SaveFilePaths paths(folder.Path());
    ASSERT_FALSE(KeyedStore::Write(files, paths.main, {{kKey, wrong}}));

    const auto manager = Start();

    // The file itself is readable, so it does not count as broken; each bad field falls back to
    // its default instead. The counter is 1 because loading adds one to the default of 0.
    EXPECT_FALSE(manager->saveMainBroken);
    EXPECT_EQ(Data::data()->gold, 0);
    EXPECT_EQ(Data::data()->saveCounter, 1);
    EXPECT_TRUE(Data::data()->skinUnlocked[0]);
    EXPECT_TRUE(manager->SaveNow());
}

// Update takes game seconds first and real seconds second. A requested save needs both limits to
// be met, and the two halves of the test hold back one of them each.
TEST_F(SaveLoadManagerTest, ARequestedSaveWaitsTenRealSecondsAndFiveGameSecondsAfterTheLast) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    manager->RequestSave();

    // Frame times exact in binary, so that the sums land on the limits.
    for (int frame = 0; frame < 79; ++frame) {
        manager->Update(0.125f, 0.125f);
    }
    EXPECT_FALSE(files.Exists(paths.main)) << "after 9.875 s";
    manager->Update(0.125f, 0.125f);
    EXPECT_TRUE(files.Exists(paths.main));
    EXPECT_FALSE(manager->save);
    EXPECT_EQ(manager->savesThisSession, 1);

    // Paused, game time stands still: a new request waits for the cooldown's game seconds.
    manager->RequestSave();
    // 200 frames are 25 real seconds, well past the ten, so only the missing game time can be
    // holding the save back.
    for (int frame = 0; frame < 200; ++frame) {
        manager->Update(0, 0.125f);
    }
    EXPECT_EQ(manager->savesThisSession, 1);
    // The frame of the last save counted towards the cooldown already.
    for (int frame = 0; frame < 39; ++frame) {
        manager->Update(0.125f, 0.125f);
    }
    EXPECT_EQ(manager->savesThisSession, 1) << "4.875 game seconds after the last save";
    manager->Update(0.125f, 0.125f);
    EXPECT_EQ(manager->savesThisSession, 2);
}

// SaveAtFrameEnd just marks that a save is due, and the next Update writes it. The record is taken
// at that moment, so of the amounts 100, 200 and 300 only the last reaches the file.
TEST_F(SaveLoadManagerTest, PurchasesOfOneFrameAreOneSaveLateInThatFrame) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    for (int skill = 0; skill < 3; ++skill) {
        Data::data()->gold = 100.0 * (skill + 1);
        manager->SaveAtFrameEnd();
    }
    EXPECT_FALSE(files.Exists(paths.main)) << "not before the frame ends";
    manager->Update(0.02f, 0.02f);
    EXPECT_EQ(manager->savesThisSession, 1);
    EXPECT_EQ(Read(paths.main).record["gold"].get<double>(), 300.0) << "the frame's last purchase";
    manager->Update(0.02f, 0.02f);
    EXPECT_EQ(manager->savesThisSession, 1) << "nothing more to save";

    // A save at once in the same frame covers it.
    manager->SaveAtFrameEnd();
    manager->SaveNow();
    manager->Update(0.02f, 0.02f);
    EXPECT_EQ(manager->savesThisSession, 2);
}

// With the request withdrawn, one Update puts the timer back to 0. The new request then gathers 8
// s and stays below ten; had the first 8 s been kept, the sum would pass the limit and a save
// would be written.
TEST_F(SaveLoadManagerTest, TheTimerOnlyRunsWhileASaveIsRequested) {
    const auto manager = Start();
    manager->RequestSave();
    manager->Update(1, 8);
    manager->save = false;
    manager->Update(1, 1);
    EXPECT_EQ(manager->saveTimer, 0);
    manager->RequestSave();
    manager->Update(1, 8);
    EXPECT_EQ(manager->savesThisSession, 0);
}

TEST_F(SaveLoadManagerTest, DuringPlayTheGameSavesEveryThirtyRealSecondsWhileTheRecordChanges) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    // Times are offsets from the start of the run, and savesAfter is the running total, not the
    // saves of that one step.
    const struct {
        double realSecondsLater;
        bool playing;
        int savesAfter;
    } steps[] = {
        {29.9, true, 0},  // not yet
        {30.0, true, 1},  // thirty seconds after the start of the run
        {59.9, false, 1}, // the interval counts from that save
        {60.0, false, 1}, // on the pause menu nothing changed: nothing written
        {75.0, true, 1},  // looked at again only one interval later
        {90.0, true, 2},
    };
    const double start = realSeconds;
    for (const auto& step : steps) {
        realSeconds = start + step.realSecondsLater;
        if (step.playing) {
            // The change in play time is what makes the record worth writing; steps without it
            // stand for the pause menu.
            Data::data()->timeActivePlay += 1;
        }
        manager->Update(step.playing ? 0.5f : 0.0f, 0.5f);
        EXPECT_EQ(manager->savesThisSession, step.savesAfter) << step.realSecondsLater << " s";
    }
    EXPECT_EQ(Read(paths.main).TimeActivePlay(), Data::data()->timeActivePlay);

    // Any save starts the interval afresh: a purchase saved at 100 s means none at 120 s.
    realSeconds = start + 100;
    manager->SaveNow();
    Data::data()->timeActivePlay += 1;
    // Twenty seconds after the save at 100 s, but thirty after the one at 90 s: a save here would
    // mean that SaveNow had not restarted the interval.
    realSeconds = start + 120;
    manager->Update(0.5f, 0.5f);
    EXPECT_EQ(manager->savesThisSession, 3);
}

TEST_F(SaveLoadManagerTest, TheBackupIsWrittenAtTheThirdSaveOfARunOnly) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    Data::data()->timeActivePlay = 100;

    manager->SaveNow();
    manager->SaveNow();
    EXPECT_FALSE(files.Exists(paths.backup));
    manager->SaveNow();
    ASSERT_EQ(Read(paths.backup).status, StoredRecord::Status::record);
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 100);

    // The fourth save comes only 100 s of play after the backup, too little for a refresh, so the
    // backup keeps its 100.
    Data::data()->timeActivePlay = 200;
    manager->SaveNow();
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 100);
    EXPECT_TRUE(manager->BackupDoneThisSession());
}

// Judged by play time: the live record has 50 s, the backup 5000 s. Four saves go past the third,
// where the backup would be written. Deciding to leave it alone also settles the matter, so
// BackupDoneThisSession is true although nothing was written.
TEST_F(SaveLoadManagerTest, ABackupFurtherAheadInPlayIsNeverWrittenOver) {
    const SaveFilePaths paths(folder.Path());
    Store(paths.main, RecordWith(1, 50));
    Store(paths.backup, RecordWith(2, 5000));
    const auto manager = Start();

    for (int save = 0; save < 4; ++save) {
        manager->SaveNow();
    }

    EXPECT_EQ(Read(paths.backup).record.at("gold"), 2);
    EXPECT_TRUE(manager->BackupDoneThisSession());
}

// The fault is limited to paths with "backup" in them and strikes once. The third save therefore
// succeeds for the main file and fails for the backup, which stays due and is written at the
// fourth.
TEST_F(SaveLoadManagerTest, AFailedBackupIsTriedAgainAndNeverStopsTheMainSave) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    manager->SaveNow();
    manager->SaveNow();
    files.FailOnlyPathsContaining("backup");
    files.FailAt(FileStep::write, 1, EIO); // a full disk would make a snapshot give way instead

    EXPECT_TRUE(manager->SaveNow());
    EXPECT_FALSE(manager->BackupDoneThisSession());
    EXPECT_FALSE(files.Exists(paths.backup));

    EXPECT_TRUE(manager->SaveNow());
    EXPECT_EQ(Read(paths.backup).status, StoredRecord::Status::record);
}

TEST_F(SaveLoadManagerTest, TheBackupIsRefreshedFromAGoodSaveEveryTenMinutesOfPlay) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    Data::data()->timeActivePlay = 100;
    for (int save = 0; save < SaveFileWriter::kBackupAtSave; ++save) {
        manager->SaveNow();
    }
    ASSERT_EQ(Read(paths.backup).TimeActivePlay(), 100);

    // The interval is 600 s, counted from the play time held in the backup: 699 is one second
    // short of it, and 700 is just enough.
    Data::data()->timeActivePlay = 100 + SaveFileWriter::kBackupRefreshPlaySeconds - 1;
    manager->SaveNow();
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 100);

    Data::data()->timeActivePlay = 100 + SaveFileWriter::kBackupRefreshPlaySeconds;
    manager->SaveNow();
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 700);

    // A save whose main file failed is no good save: the backup keeps the last good one.
    Data::data()->timeActivePlay = 2000;
    files.FailOnlyPathsContaining(SaveFilePaths::kMainName);
    files.FailAt(FileStep::write, 1, EIO);
    EXPECT_FALSE(manager->SaveNow());
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 700);
    // The refresh missed through the failed save is made up for at the next good one, without
    // another ten minutes of play.
    EXPECT_TRUE(manager->SaveNow());
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 2000);
}

TEST_F(SaveLoadManagerTest, ABackupAheadOfTheRecordIsNotRefreshedOverLaterInTheRun) {
    const SaveFilePaths paths(folder.Path());
    Store(paths.main, RecordWith(1, 50));
    Store(paths.backup, RecordWith(2, 5000));
    const auto manager = Start();
    for (int save = 0; save < SaveFileWriter::kBackupAtSave; ++save) {
        manager->SaveNow();
    }
    // 4000 is more than 600 s past the 50 s of the start, so measuring from the start of the run
    // would overwrite the better backup. Measured from the backup's own 5000 s, the refresh is due
    // at 5600.
    Data::data()->timeActivePlay = 4000; // 10 minutes past the start, still behind the backup
    manager->SaveNow();
    EXPECT_EQ(Read(paths.backup).record.at("gold"), 2);

    Data::data()->timeActivePlay = 5000 + SaveFileWriter::kBackupRefreshPlaySeconds;
    manager->SaveNow();
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 5600);
}

// A disk that fills up: the snapshots give way, oldest first, so that the main save keeps being written.
TEST_F(SaveLoadManagerTest, OnAFullDiskTheOldestSnapshotsMakeRoomForTheMainSave) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    for (int hour = 0; hour < 4; ++hour) {
        // The gold equals the number of the hour, so the snapshots left at the end can be told
        // apart by it.
        ASSERT_FALSE(manager->Snapshots().Take(RecordWith(hour, hour * 3600.0f).ToJson(),
                                               DateTime::FromCivil(2026, 5, 1, 10 + hour)));
    }
    Data::data()->gold = 77;
    files.FailOnlyPathsContaining(SaveFilePaths::kMainName);
    // Two failures for want of space: the first attempt fails and snapshot 0 goes, the second
    // fails and snapshot 1 goes, the third succeeds. The save then adds its own snapshot with 77.
    files.FailAt(FileStep::write, 2, ENOSPC);

    EXPECT_TRUE(manager->SaveNow());
    EXPECT_EQ(Read(paths.main).record.at("gold"), 77);
    std::vector<double> left;
    for (const SnapshotInfo& snapshot : manager->Snapshots().List()) {
        left.push_back(snapshot.gold);
    }
    EXPECT_EQ(left, (std::vector<double>{77, 3, 2})) << "the two oldest went first; the save took its own";

    // With every snapshot gone and the disk still full, the save fails and says so; nothing else is lost.
    files.FailAt(FileStep::write, -1, ENOSPC);
    Data::data()->gold = 78;
    EXPECT_FALSE(manager->SaveNow());
    EXPECT_TRUE(manager->Snapshots().List().empty());
    // The last good file survives a failed save because new contents take its place only once they
    // are completely written.
    EXPECT_EQ(Read(paths.main).record.at("gold"), 77);
    EXPECT_TRUE(ErrorLog::Contains("No space left on device"));
}

// A small disk with room for about three copies of the save, the main save, the backup and one write:
// refreshing the backup would take the room the next main save needs once the record has grown.
TEST_F(SaveLoadManagerTest, OnASmallDiskTheBackupLeavesTheNextMainSaveItsRoom) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    Data::data()->timeActivePlay = 100;
    for (int save = 0; save < SaveFileWriter::kBackupAtSave; ++save) {
        ASSERT_TRUE(manager->SaveNow());
    }
    // Without snapshots to give way, the room has to come from not writing the backup.
    while (manager->Snapshots().GiveWayOldest()) {
    }
    const std::uintmax_t saveBytes = std::filesystem::file_size(paths.main);
    const std::uintmax_t slack = saveBytes / 16;
    files.LimitTo(folder.Path(), FaultyFileSystem::BytesUnder(folder.Path()) + saveBytes + slack);

    // Ten minutes of play later the record has grown a little at each save.
    const std::size_t growth = slack * 3 / 10;
    for (int save = 1; save <= 2; ++save) {
        // Play times of 701 and 702 make the refresh due at both saves, since the backup holds
        // 100.
        Data::data()->timeActivePlay = 100 + SaveFileWriter::kBackupRefreshPlaySeconds + save;
        Data::data()->accountEmail.append(growth, 'x');
        EXPECT_TRUE(manager->SaveNow()) << "save " << save << " of the grown record";
        EXPECT_DOUBLE_EQ(Read(paths.main).TimeActivePlay(), Data::data()->timeActivePlay);
    }
    EXPECT_EQ(Read(paths.backup).TimeActivePlay(), 100) << "the backup keeps its older copy";
    EXPECT_TRUE(ErrorLog::Contains("kept for the main save"));

    // With room again the backup catches up at the next save.
    files.LimitTo(folder.Path(), FaultyFileSystem::BytesUnder(folder.Path()) + 10 * saveBytes);
    Data::data()->timeActivePlay += 1;
    EXPECT_TRUE(manager->SaveNow());
    EXPECT_DOUBLE_EQ(Read(paths.backup).TimeActivePlay(), Data::data()->timeActivePlay);
}

// Deleting snapshots helps against a full disk but not against a device error, so EIO must leave
// them alone. The count of 1 also shows that a failed save takes no snapshot of its own.
TEST_F(SaveLoadManagerTest, AnotherWriteFailureRemovesNoSnapshot) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    ASSERT_FALSE(manager->Snapshots().Take(RecordWith(1, 10).ToJson(), DateTime::FromCivil(2026, 5, 1)));
    files.FailOnlyPathsContaining(SaveFilePaths::kMainName);
    files.FailAt(FileStep::write, 1, EIO);

    EXPECT_FALSE(manager->SaveNow());
    EXPECT_EQ(manager->Snapshots().List().size(), 1u);
}

TEST_F(SaveLoadManagerTest, ASnapshotLeavesRoomForTheSaves) {
    const auto manager = Start();
    // The size of the live record as stored, so that the free space can be set in whole copies:
    // two are enough for the save but not for a snapshot besides, ten are enough for both.
    const std::size_t recordBytes = KeyedStore::Serialize({{kKey, Data::data()->ToJson()}}).size();
    files.SetFreeBytes(recordBytes * 2);

    EXPECT_TRUE(manager->SaveNow());
    EXPECT_TRUE(manager->Snapshots().List().empty());
    EXPECT_TRUE(ErrorLog::Contains("snapshot not written"));

    files.SetFreeBytes(recordBytes * 10);
    EXPECT_TRUE(manager->SaveNow());
    EXPECT_EQ(manager->Snapshots().List().size(), 1u);
}

TEST_F(SaveLoadManagerTest, AnImportKeepsTheLiveProgressAsideAndThenTheRunWritesNothingMore) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    Data::data()->gold = 50;
    const KeyedEntries imported{{kKey, RecordWith(9, 900).ToJson()}};

    // A live record that cannot be saved first is never dropped for another save.
    files.FailOnlyPathsContaining(SaveFilePaths::kMainName);
    files.FailAt(FileStep::write, 1, EIO);
    // ImportSave returns an error, so true means that it failed. The live record is saved first;
    // when that fails, no file is replaced and no copy from before the import appears, and the
    // player can simply try again.
    EXPECT_TRUE(manager->ImportSave(imported));
    EXPECT_FALSE(manager->filesReplaced);
    EXPECT_FALSE(files.Exists(folder / SaveTransfer::kBeforeImportName));

    EXPECT_FALSE(manager->ImportSave(imported));
    EXPECT_TRUE(manager->filesReplaced);
    EXPECT_EQ(Read(folder / SaveTransfer::kBeforeImportName).record.at("gold"), 50) << "the progress of now";
    EXPECT_EQ(Read(paths.main).record.at("gold"), 9);

    // The old live record must never be saved over the save the player chose.
    Data::data()->gold = 51;
    EXPECT_FALSE(manager->SaveNow());
    EXPECT_EQ(Read(paths.main).record.at("gold"), 9);
    // Here too true is an error: after the import this run does not restore a snapshot either.
    EXPECT_TRUE(manager->RestoreSnapshot(0));
}

// One step at which writing a file can fail. The name becomes part of the test's name, so it must
// be unique in the list and made of letters, digits or underscores.
struct FailedStep {
    const char* name;
    FileStep step;
    bool newFileInPlace; // the failure came after the new file was renamed over the old one
};

// Takes each failing step together with each way of writing, which makes 6 * 2 = 12 tests.
class SaveFailureTest : public SaveLoadManagerTest,
                        public ::testing::WithParamInterface<std::tuple<FailedStep, SaveWrites>> {};

TEST_P(SaveFailureTest, AFailedSaveIsReportedKeepsACompleteFileAndIsTriedAgain) {
    const auto [failed, where] = GetParam();
    // Must come before Start, which copies the mode into the manager's options.
    writes = where;
    const SaveFilePaths paths(folder.Path());
    Store(paths.main, RecordWith(10, 10));
    const auto manager = Start();
    Data::data()->gold = 20;
    files.FailAt(failed.step, 1);

    EXPECT_FALSE(manager->SaveNow());

    EXPECT_FALSE(manager->savingInProcess);
    // A failed save leaves its request standing, which is what makes the later frames try again.
    EXPECT_TRUE(manager->save);
    EXPECT_TRUE(ErrorLog::Contains("save error - "));
    EXPECT_TRUE(testing::NamesEndingWith(folder.Path(), ".tmp").empty());
    const StoredRecord stored = Read(paths.main);
    ASSERT_EQ(stored.status, StoredRecord::Status::record);
    // When syncing the folder fails, the rename has already happened and the file holds the new
    // 20; after the earlier failures it still holds 10. Either way the file is complete and the
    // save is reported as failed.
    EXPECT_EQ(stored.record.at("gold"), failed.newFileInPlace ? 20 : 10);

    // The request stays, so the timer writes the save once the device works again.
    for (int frame = 0; frame < 120; ++frame) {
        manager->Update(0.1f, 0.1f);
    }
    // On the writer's thread the result may still be under way here, and both the flag and the
    // file would be checked too early.
    manager->WaitForWrites();
    EXPECT_FALSE(manager->save);
    EXPECT_EQ(Read(paths.main).record.at("gold"), 20);
    EXPECT_EQ(manager->saveFailuresInRow, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, SaveFailureTest,
    ::testing::Combine(::testing::Values(FailedStep{"open", FileStep::open, false},
                                         FailedStep{"write", FileStep::write, false},
                                         FailedStep{"flush", FileStep::flush, false},
                                         FailedStep{"close", FileStep::close, false},
                                         FailedStep{"rename", FileStep::rename, false},
                                         FailedStep{"folderSync", FileStep::folderSync, true}),
                       ::testing::Values(SaveWrites::inCaller, SaveWrites::ownThread)),
    [](const ::testing::TestParamInfo<std::tuple<FailedStep, SaveWrites>>& info) {
        // Gives names such as open_InTheFrame and rename_OnTheWriter, so a failing combination can
        // be read off the report.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == SaveWrites::ownThread ? "_OnTheWriter" : "_InTheFrame");
    });

// The event fires once for a row of failures, however long. One successful save ends the row, so
// three more failures bring the second message.
TEST_F(SaveLoadManagerTest, ThePlayerIsToldOnceWhenSavesKeepFailing) {
    const auto manager = Start();
    int told = 0;
    manager->OnSavesFailing.Subscribe([&told] { ++told; });
    files.FailAt(FileStep::open);

    for (int save = 0; save < 6; ++save) {
        EXPECT_FALSE(manager->SaveNow());
    }
    EXPECT_EQ(told, 1);

    files.Heal();
    EXPECT_TRUE(manager->SaveNow());
    files.FailAt(FileStep::open);
    for (int save = 0; save < 3; ++save) {
        manager->SaveNow();
    }
    EXPECT_EQ(told, 2);
}

TEST_F(SaveLoadManagerTest, ADamagedSaveThatCouldNotBeSetAsideIsNeverWrittenOver) {
    const SaveFilePaths paths(folder.Path());
    WriteWholeFile(paths.main, "garbage worth rescuing");
    Store(paths.backup, RecordWith(7, 7));
    // Armed before Start because loading is when the damaged file would be renamed away. It
    // therefore stays under the main name, and a save must first move it aside or refuse; after
    // Heal the save does both steps.
    files.FailAt(FileStep::rename);
    const auto manager = Start();
    EXPECT_EQ(Data::data()->gold, 7);

    EXPECT_FALSE(manager->SaveNow());
    EXPECT_EQ(ReadWholeFile(paths.main), "garbage worth rescuing");

    files.Heal();
    EXPECT_TRUE(manager->SaveNow());
    EXPECT_EQ(ReadWholeFile(paths.corrupted), "garbage worth rescuing");
    EXPECT_EQ(Read(paths.main).record.at("gold"), 7);
}

TEST_F(SaveLoadManagerTest, WithoutASaveKeyTheFilesAreLeftUntouchedAndNoSaveClaimsSuccess) {
    const SaveFilePaths paths(folder.Path());
    Store(paths.main, RecordWith(10, 10));
    const std::string before = ReadWholeFile(paths.main);

    const auto manager = Start("");

    EXPECT_EQ(Data::data()->gold, 0);
    EXPECT_FALSE(manager->SaveNow());
    EXPECT_EQ(ReadWholeFile(paths.main), before);
    // One file in the folder means that the record was neither set aside as damaged nor joined by
    // a backup, a snapshot or a temporary file.
    EXPECT_EQ(files.ListFiles(folder.Path()).size(), 1u);
}

TEST_F(SaveLoadManagerTest, SavingBeforeTheRecordIsLoadedWritesNothing) {
    // Built without Start on purpose, so LoadAtStart has not run and there is no record that could
    // be written.
    SaveLoadManager manager(folder.Path(), files, clock, Options());
    EXPECT_FALSE(manager.SaveNow());
    EXPECT_FALSE(files.Exists(manager.Paths().main));
}

// The clock stands still throughout, so play time alone decides: the first save takes a snapshot,
// 1000 s later is too soon, and 1800 s is enough. The newest comes first in the list.
TEST_F(SaveLoadManagerTest, SnapshotsFollowThePlayTime) {
    const auto manager = Start();
    manager->SaveNow();
    EXPECT_EQ(manager->Snapshots().List().size(), 1u);
    Data::data()->timeActivePlay = 1000;
    manager->SaveNow();
    EXPECT_EQ(manager->Snapshots().List().size(), 1u);
    Data::data()->timeActivePlay = 1800;
    manager->SaveNow();
    ASSERT_EQ(manager->Snapshots().List().size(), 2u);
    EXPECT_EQ(manager->Snapshots().List().front().timeActivePlay, 1800);
}

// The number becomes the end of the file name. The second call finds the file, logs that and
// leaves gold at 1. The main save is not touched by either call.
TEST_F(SaveLoadManagerTest, TheDeveloperSaveByNotationNeverReplacesAnEarlierOne) {
    const auto manager = Start();
    const std::filesystem::path path = folder / "Vellomir.data 3";
    Data::data()->gold = 1;
    manager->DebugSaveWithNotaiton(3);
    Data::data()->gold = 2;
    manager->DebugSaveWithNotaiton(3);

    EXPECT_EQ(Read(path).record.at("gold"), 1);
    EXPECT_TRUE(ErrorLog::Contains("developer save Vellomir.data 3 exists already"));
    EXPECT_FALSE(files.Exists(manager->Paths().main));
}

// The saves during play as the window makes them: written on the writer's thread while play goes on.
class SaveInBackgroundTest : public SaveLoadManagerTest {
protected:
    // Runs before the test body and so before Start reads the mode.
    SaveInBackgroundTest() { writes = SaveWrites::ownThread; }

    // A purchase's save, made late in the frame.
    static void SaveInFrame(SaveLoadManager& manager, double gold) {
        Data::data()->gold = gold;
        manager.SaveAtFrameEnd();
        manager.Update(0.016f, 0.016f);
    }
    // Reads from the disk and not from the live record. With no record in the main save, at throws
    // and the test fails.
    double MainGold() { return Read(SaveFilePaths(folder.Path()).main).record.at("gold").get<double>(); }
    // Lets the held write go once the main thread is likely waiting for it; the checks hold either way.
    std::thread ReleaseSoon() {
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            files.Release();
        });
    }
};

TEST_F(SaveInBackgroundTest, TheFrameGoesOnWhileASaveIsWrittenAndTheNewestWaitingSaveReplacesAnOlderOne) {
    const auto manager = Start();
    files.HoldNextWrite(SaveFilePaths::kMainName);
    SaveInFrame(*manager, 20);
    // Makes sure that the writer has really begun with 20; otherwise the next save could replace
    // it and the count at the end would be wrong.
    files.WaitUntilHeld(); // the frame returned with the write still under way
    EXPECT_EQ(manager->savesThisSession, 0) << "a save counts once it is written";

    SaveInFrame(*manager, 30);
    SaveInFrame(*manager, 40); // takes the place of the one with 30, which has not begun
    EXPECT_EQ(manager->savesThisSession, 0);
    // Has to come before WaitForWrites, which could not finish while the write is held.
    files.Release();
    manager->WaitForWrites();

    // Three saves asked for, two written: 20, which was under way, and 40. The one with 30 was
    // replaced while waiting.
    EXPECT_EQ(manager->savesThisSession, 2);
    EXPECT_EQ(manager->saveFailuresInRow, 0);
    EXPECT_EQ(MainGold(), 40);
    EXPECT_EQ(files.MostWritesAtOnce(), 1) << "one file at a time";
    EXPECT_TRUE(testing::NamesEndingWith(folder.Path(), ".tmp").empty());
}

TEST_F(SaveInBackgroundTest, SaveNowWaitsForTheWriteUnderWayAndForItsOwn) {
    const auto manager = Start();
    int done = 0;
    manager->OnSaveDone.Subscribe([&done] { ++done; });
    files.HoldNextWrite(SaveFilePaths::kMainName);
    SaveInFrame(*manager, 20);
    files.WaitUntilHeld();
    Data::data()->gold = 50;

    // Started before SaveNow, which does not return until the held write has been let go.
    std::thread release = ReleaseSoon();
    const bool saved = manager->SaveNow();
    release.join();

    EXPECT_TRUE(saved);
    EXPECT_EQ(MainGold(), 50) << "written when SaveNow returns";
    EXPECT_EQ(manager->savesThisSession, 2);
    // The event comes once for the held save with 20 and once for SaveNow's own with 50, both
    // delivered by the time SaveNow returns.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(files.MostWritesAtOnce(), 1);
}

TEST_F(SaveInBackgroundTest, AGameClosingWithASaveWaitingWritesItBeforeItEnds) {
    auto manager = Start();
    files.HoldNextWrite(SaveFilePaths::kMainName);
    SaveInFrame(*manager, 20);
    files.WaitUntilHeld();
    SaveInFrame(*manager, 70);

    std::thread release = ReleaseSoon();
    // Destroying the manager has to finish the write with 20 and then the waiting one with 70;
    // dropping the queue would lose the last progress of the run.
    manager.reset();
    release.join();

    EXPECT_EQ(MainGold(), 70);
    EXPECT_EQ(files.MostWritesAtOnce(), 1);
}

TEST_F(SaveInBackgroundTest, AFileTheWriterSetAsideIsNotedInTheBugReportsLog) {
    const SaveFilePaths paths(folder.Path());
    const auto manager = Start();
    // Damaged after Start, so that loading does not deal with it and the writer is the first to
    // meet it, when the backup falls due.
    WriteWholeFile(paths.backup, "garbage worth rescuing");

    for (int save = 0; save < SaveFileWriter::kBackupAtSave; ++save) {
        SaveInFrame(*manager, 10 + save);
        // Without waiting, a newer save could replace one not yet begun, and fewer saves than the
        // backup needs would be written.
        manager->WaitForWrites();
    }

    EXPECT_NE(DebugLogger::state().debugLog.find(std::string(SaveFilePaths::kBackupName) + " set aside as"),
              std::string::npos);
    EXPECT_EQ(Read(paths.backup).status, StoredRecord::Status::record);
}

TEST_F(SaveInBackgroundTest, FailuresOnTheWriterReachThePlayerAsFailuresInTheNextFrame) {
    const SaveFilePaths paths(folder.Path());
    Store(paths.main, RecordWith(10, 10));
    const auto manager = Start();
    int told = 0;
    manager->OnSavesFailing.Subscribe([&told] { ++told; });
    // One good save first, so that the main file holds 10 by this run's own doing before the
    // renames begin to fail.
    SaveInFrame(*manager, 10);
    manager->WaitForWrites();
    files.FailAt(FileStep::rename);

    for (int save = 1; save <= SaveLoadManager::kFailuresBeforeTelling; ++save) {
        SaveInFrame(*manager, 10 + save);
        manager->WaitForWrites();
        // The writer's result is taken over on the main thread by WaitForWrites, so the count
        // rises by one in each round, and the message comes when it reaches the limit.
        EXPECT_EQ(manager->saveFailuresInRow, save);
        EXPECT_TRUE(manager->save) << "the timer tries again";
    }
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(ErrorLog::Contains("save error - refused"));
    EXPECT_EQ(MainGold(), 10);
    EXPECT_FALSE(manager->SaveNow()) << "a failed write is never a saved one";

    // Nothing changed since the last attempt, but none of them was written: the save during play still
    // writes the record.
    files.Heal();
    // Sixty seconds are past the thirty of the save during play. The timer of the standing request
    // has moved by only a few hundredths of a second, so it cannot be what writes the record here.
    realSeconds += 60;
    manager->Update(0.016f, 0.016f);
    manager->WaitForWrites();
    EXPECT_EQ(MainGold(), 10 + SaveLoadManager::kFailuresBeforeTelling);
    EXPECT_EQ(manager->saveFailuresInRow, 0);
}

} // namespace
} // namespace vellomir
