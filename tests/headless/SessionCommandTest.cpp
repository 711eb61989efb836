/*
 * Runs whole sessions in this process on a temporary folder and checks the printed JSON, the exit
 * status and the files left behind. The folder belongs to the fixture, so a second Play in one
 * test continues the first one's save, while another test gets its own folder. Play also leaves
 * status and errors in the fixture, where they describe the latest call only. Tests of commands
 * that must not write compare FolderContent before and after.
 */
#include "headless/SessionCommand.h"

#include "platform/SaveFolderLock.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vellomir {
namespace {

class SessionCommandTest : public QuietLog {
protected:
    nlohmann::json Play(double seconds, const char* now, bool firstChoice = true) {
        HeadlessOptions options;
        options.dataDir = folder.Path().string();
        options.seconds = seconds;
        options.now = DateTime::ParseIso(now);
        options.noFirstChoice = !firstChoice;
        std::ostringstream out;
        std::ostringstream err;
        status = RunSessionCommand(options, out, err);
        errors = err.str();
        // Output that is not JSON gives a discarded value instead of an exception, so a refused
        // session can be checked like any other.
        return nlohmann::json::parse(out.str(), nullptr, false);
    }

    testing::TemporaryFolder folder;
    // Starts at a value other than 0, so reading it before Play cannot look like success.
    int status = -1;
    std::string errors;
};

// Every file under `folder` with its size and a hash of its bytes: what a command that only reads
// must leave as it found.
std::map<std::string, std::string> FolderContent(const std::filesystem::path& folder) {
    std::map<std::string, std::string> content;
    // A folder that does not exist gives an empty map, which lets a missing folder be compared as
    // well.
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Directories are entered with empty content, so even a new empty subfolder changes
            // the map.
            const std::string bytes = entry.is_regular_file() ? testing::ReadWholeFile(entry.path()) : "";
            content[std::filesystem::relative(entry.path(), folder).string()] =
                std::to_string(bytes.size()) + " bytes, hash " +
                std::to_string(std::hash<std::string>{}(bytes));
        }
    }
    return content;
}

TEST_F(SessionCommandTest, ASecondCopyOnTheSameFolderIsRefusedAndWritesNothing) {
    Play(40.0, "2026-12-22T18:00:00");
    ASSERT_EQ(status, 0);
    const auto before = FolderContent(folder.Path());
    // Taken after the first session has returned and held to the end of the test, so both the
    // second Play and the dump below meet a locked folder.
    const SaveFolderLock otherCopy(folder.Path());
    // Unless the lock is really held, the refusal below would prove nothing.
    ASSERT_EQ(otherCopy.status(), SaveFolderLock::Status::held);

    const nlohmann::json summary = Play(40.0, "2026-12-22T19:00:00");

    EXPECT_EQ(status, kExitSaveFolderInUse);
    EXPECT_TRUE(summary.is_discarded()) << "no figures for a session that never ran";
    EXPECT_NE(errors.find("Vellomir is already running with the save folder"), std::string::npos) << errors;
    EXPECT_EQ(FolderContent(folder.Path()), before);

    HeadlessOptions options;
    options.dataDir = folder.Path().string();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDumpRecordCommand(options, out, err), 0) << "printing the record only reads";
    EXPECT_EQ(FolderContent(folder.Path()), before);
}

TEST_F(SessionCommandTest, ASecondRunGoesOnWhereTheFirstStopped) {
    const nlohmann::json first = Play(120.0, "2026-12-22T18:00:00");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(first["saved"], true);
    EXPECT_EQ(first["bootupDone"], true);
    EXPECT_NEAR(first["timeActivePlay"].get<double>(), 120.0, 0.5);
    EXPECT_EQ(first["daysPlayedDifferent"], 1);
    for (const char* field : {"gold", "gpsRaw", "enemiesDestroyedTotalLifetime"}) {
        EXPECT_TRUE(first.contains(field)) << field;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "Vellomir.data"));

    const nlohmann::json second = Play(60.0, "2026-12-23T09:00:00");
    // The first run's 120 s plus 60 s of this one; a session that began afresh would show about
    // 60.
    EXPECT_NEAR(second["timeActivePlay"].get<double>(), 180.0, 0.5);
    // Only fifteen hours lie between the two starts, but the date changes from the 22nd to the
    // 23rd.
    EXPECT_EQ(second["daysPlayedDifferent"], 2) << "the next morning is another day played";
    EXPECT_GT(second["saveCounter"].get<int>(), first["saveCounter"].get<int>());
}

TEST_F(SessionCommandTest, WithoutTheFirstChoicePlayNeverBegins) {
    const nlohmann::json summary = Play(30.0, "2026-12-22T18:00:00", false);
    EXPECT_EQ(summary["bootupDone"], false);
    // Compared without a tolerance: none of the 30 seconds may count as play.
    EXPECT_EQ(summary["timeActivePlay"], 0.0);
    EXPECT_EQ(summary["saved"], true) << "quitting saves even before play begins";
}

TEST_F(SessionCommandTest, DumpRecordPrintsTheSavedRecord) {
    Play(10.0, "2026-12-22T18:00:00");
    HeadlessOptions options;
    options.dataDir = folder.Path().string();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunDumpRecordCommand(options, out, err), 0);
    const nlohmann::json record = nlohmann::json::parse(out.str());
    EXPECT_EQ(record["skinFirstChoiceDoneNew"], true);
    EXPECT_NEAR(record["timeActivePlay"].get<double>(), 10.0, 0.5);
}

TEST_F(SessionCommandTest, DumpRecordChangesNothingInTheFolder) {
    Play(10.0, "2026-12-22T18:00:00");
    // Replaces the good save with cut-off JSON. The command must still print an object and exit
    // with 0, and must leave the torn file as it is.
    testing::WriteWholeFile(folder / "Vellomir.data", "{ torn");
    const std::filesystem::path missing = folder / "not yet played";
    for (const std::filesystem::path& dataDir : {folder.Path(), missing}) {
        const auto before = FolderContent(dataDir);
        HeadlessOptions options;
        options.dataDir = dataDir.string();
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunDumpRecordCommand(options, out, err), 0);
        EXPECT_TRUE(nlohmann::json::parse(out.str()).is_object()) << out.str();
        EXPECT_EQ(FolderContent(dataDir), before) << dataDir;
    }
    // FolderContent gives the same empty map for a missing folder and an empty one, so only this
    // check would notice that the folder had been created.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace vellomir
