/*
 * Starts the driver fifty times on one save folder, ends each run with SIGKILL after 5 to 120 ms,
 * and then reads the stored record in this process. The folder outlives the loop, so each run
 * starts from whatever the last kill left behind. The stored play time may never fall below the
 * latest save known so far.
 */
#include "headless/DriverProcess.h"
#include "headless/SessionCommand.h"
#include "persistence/SaveFilePaths.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vellomir {
namespace {

nlohmann::json StoredRecord(const std::filesystem::path& folder) {
    HeadlessOptions options;
    options.dataDir = folder.string();
    std::ostringstream out;
    std::ostringstream err;
    RunDumpRecordCommand(options, out, err);
    // With exceptions off, unreadable output gives a discarded value, which fails the caller's
    // is_object() check instead of throwing.
    return nlohmann::json::parse(out.str(), nullptr, false);
}

class HeadlessCrash : public QuietLog {};

TEST_F(HeadlessCrash, KilledAtFiftyMomentsTheDriverAlwaysRestartsFromACompleteSaveThatNeverGoesBack) {
    testing::TemporaryFolder folder;
    std::mt19937 random(50);
    std::uniform_int_distribution<int> milliseconds(5, 120);
    float lastSaved = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const testing::DriverProcess driver = testing::DriverProcess::Start(folder.Path());
        ASSERT_GT(driver.pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
        ::kill(driver.pid, SIGKILL);
        const int status = driver.Wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the driver ended by itself at kill " << kill;
        lastSaved = testing::LastReportedSave(testing::DriverProcess::Drain(driver.reports), lastSaved);
        driver.Close();

        const nlohmann::json record = StoredRecord(folder.Path());
        ASSERT_TRUE(record.is_object()) << "kill " << kill;
        EXPECT_GE(record["timeActivePlay"].get<float>(), lastSaved) << "kill " << kill;
        EXPECT_FALSE(std::filesystem::exists(folder / SaveFilePaths::kCorruptedName)) << "kill " << kill;
        // The next run is measured against what was really stored. That can be later than the last
        // report, because a kill may land between a save and its report line.
        lastSaved = record["timeActivePlay"].get<float>();
    }
    EXPECT_GT(lastSaved, 0.0f) << "no save completed in fifty runs";
}

} // namespace
} // namespace vellomir
