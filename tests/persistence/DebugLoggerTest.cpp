/*
 * Checks how DebugLogger collects lines in memory, keeps them within a byte limit and writes them
 * to a file in the data folder. DebugLog writes the file only when its second argument is true,
 * while WriteOut takes the file system, the folder and the home path to be shortened. The data
 * folder and the log's echo are settings that outlast a test, so TearDown puts them back.
 */
#include "persistence/DebugLogger.h"

#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "platform/DataFolder.h"
#include "support/FaultyFileSystem.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using testing::ReadWholeFile;
using testing::TemporaryFolder;

class DebugLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::SetEcho(false);
        ErrorLog::Clear();
        DataFolder::Set(folder.Path());
    }
    void TearDown() override {
        DataFolder::Set({});
        ErrorLog::SetEcho(true);
    }
    Runtime runtime; // every class's shared state, fresh for each test
    TemporaryFolder folder;
};

TEST_F(DebugLoggerTest, PrintingWritesEveryLineSoFar) {
    DebugLogger::DebugLog("Checking ", false);
    EXPECT_FALSE(std::filesystem::exists(folder / DebugLogger::kFileName));

    DebugLogger::DebugLog("Bad save file found", true);

    EXPECT_EQ(ReadWholeFile(folder / "debugLog ().txt"), "Checking \nBad save file found\n");
    EXPECT_TRUE(ErrorLog::Contains("Checking "));
}

TEST_F(DebugLoggerTest, AMonthsLongRunKeepsOnlyTheNewestLines) {
    const std::string line(1000, 'x');
    // Each entry takes 1002 to 1005 bytes with its number and line break, about 3 MB in all.
    for (int i = 0; i < 3000; ++i) {
        DebugLogger::DebugLog(line + std::to_string(i), false);
    }
    EXPECT_LE(DebugLogger::state().debugLog.size(), DebugLogger::kMaxDebugLogBytes);
    EXPECT_EQ(DebugLogger::state().debugLog.front(), 'x'); // whole lines only
    EXPECT_NE(DebugLogger::state().debugLog.find(line + "2999\n"), std::string::npos);
    // Matches only the very first entry: in entry 10, for example, a 1 stands between the last x
    // and the 0.
    EXPECT_EQ(DebugLogger::state().debugLog.find(line + "0\n"), std::string::npos);
}

TEST_F(DebugLoggerTest, TheBugReportHoldsTheKeptLinesWithoutThePlayersNameAndReplacesTheLastInOneStep) {
    DebugLogger::DebugLog("Save written to /home/ada/.local/share/Vellomir/Vellomir.data", false);
    // Two paths in one line show that each occurrence is shortened, not just the first.
    DebugLogger::DebugLog("Backup read from /home/ada/x and /home/ada/y", false);
    ASSERT_EQ(DebugLogger::WriteOut(FileSystem::Device(), folder.Path(), "/home/ada"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder / DebugLogger::kFileName),
              "Save written to ~/.local/share/Vellomir/Vellomir.data\nBackup read from ~/x and ~/y\n");

    // A write that fails on the way leaves the last report whole.
    testing::FaultyFileSystem faulty;
    // Failing at the rename tests the last step, where the new report would take the old one's
    // place.
    faulty.FailAt(testing::FileStep::rename);
    DebugLogger::DebugLog("a later line", false);
    EXPECT_NE(DebugLogger::WriteOut(faulty, folder.Path(), "/home/ada"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder / DebugLogger::kFileName).find("a later line"), std::string::npos);
    // An empty file would also pass the check above, so the old report's presence is checked
    // separately.
    EXPECT_FALSE(ReadWholeFile(folder / DebugLogger::kFileName).empty());
}

TEST_F(DebugLoggerTest, AnUnwritableFolderIsLoggedNotThrown) {
    // This folder is never created, so the write fails; an exception would end the test before its
    // check.
    DataFolder::Set(folder / "absent");
    DebugLogger::DebugLog("line", true);
    EXPECT_TRUE(ErrorLog::Contains("debug log not written"));
}

} // namespace
} // namespace vellomir
