/*
 * Runs the backups and restore commands on a temporary data folder that holds two snapshots, and
 * checks the exit status, the printed text and the files left behind. The fixture takes the
 * snapshots through RecordSnapshots, and the commands find them again through the data folder in
 * the options. The number given to restore is a place in the newest-first list, so 2 means the
 * earlier snapshot although it was taken first.
 */
#include "headless/BackupsCommand.h"

#include "core/GameSettings.h"
#include "persistence/RecordSnapshots.h"
#include "persistence/SaveFileLoader.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sstream>

namespace vellomir {
namespace {

using json = nlohmann::ordered_json;
using testing::ReadWholeFile;
using testing::TemporaryFolder;
using testing::WriteWholeFile;

class BackupsCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.dataDir = folder.Path().string();
        options.now = DateTime::FromCivil(2026, 5, 3, 8, 0, 0);
        RecordSnapshots snapshots(files, SaveFilePaths(folder.Path()), Key());
        ASSERT_FALSE(
            snapshots.Take(json{{"timeActivePlay", 59}, {"gold", 1234}}, DateTime::FromCivil(2026, 5, 1, 9)));
        // 93784.5 seconds are 1 day, 2 hours, 3 minutes and 4.5 seconds, so the list shows
        // 1.02:03:04: the half second is dropped.
        ASSERT_FALSE(snapshots.Take(json{{"timeActivePlay", 93784.5}, {"gold", 1.5e30}},
                                    DateTime::FromCivil(2026, 5, 2, 21, 30, 5)));
    }
    static const std::string& Key() { return GameSettings::Active().saveKey; }

    TemporaryFolder folder;
    LocalFileSystem files;
    HeadlessOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(BackupsCommandTest, ListsTheSnapshotsNewestFirst) {
    EXPECT_EQ(RunBackupsCommand(options, out, err), 0);
    EXPECT_EQ(out.str(), "1  2026-05-02 21:30:05  play 1.02:03:04  gold 1.50e30\n"
                         "2  2026-05-01 09:00:00  play 00:00:59  gold 1.23e03\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(BackupsCommandTest, RestoreMakesTheListedSnapshotTheMainSave) {
    // The replaced save is plain text and no readable record, yet it has to be kept byte for byte
    // under the before-restore name.
    WriteWholeFile(folder / SaveFilePaths::kMainName, "today's save");

    EXPECT_EQ(RunRestoreCommand(options, {"2"}, out, err), 0);

    const StoredRecord main = ReadStoredRecord(files, folder / SaveFilePaths::kMainName, Key());
    ASSERT_EQ(main.status, StoredRecord::Status::record) << main.problem;
    EXPECT_EQ(main.record.at("gold"), 1234);
    EXPECT_EQ(ReadWholeFile(folder / RecordSnapshots::kBeforeRestoreName), "today's save");
}

TEST_F(BackupsCommandTest, RestoreRefusesANumberThatIsNotListed) {
    WriteWholeFile(folder / SaveFilePaths::kMainName, "today's save");
    // Two snapshots are listed, so 0 and 3 lie just outside the range, and "1x" shows that a valid
    // first digit is not enough.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"0"}, {"3"}, {"-1"}, {"two"}, {"1", "2"}, {"1x"}}) {
        EXPECT_EQ(RunRestoreCommand(options, args, out, err), 2) << (args.empty() ? "" : args[0]);
    }
    EXPECT_EQ(ReadWholeFile(folder / SaveFilePaths::kMainName), "today's save");
    EXPECT_FALSE(std::filesystem::exists(folder / RecordSnapshots::kBeforeRestoreName));
}

} // namespace
} // namespace vellomir
