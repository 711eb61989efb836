/*
 * Runs the driver as a real process once for each signal, waits for three reported saves, sends
 * the signal and collects the exit status, the remaining reports and the printed figures. The play
 * time in the figures is then held against the reports and against the record read back from the
 * folder.
 */
#include "headless/DriverProcess.h"
#include "headless/SessionCommand.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vellomir {
namespace {

class HeadlessQuitSignal : public QuietLog, public ::testing::WithParamInterface<int> {};

// A logout (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C (SIGINT) end the session as quitting does:
// saved past the last save of play, the figures printed, exit 0.
TEST_P(HeadlessQuitSignal, EndsTheSessionWithASaveAndExitZero) {
    testing::TemporaryFolder folder;
    const testing::DriverProcess driver = testing::DriverProcess::Start(folder.Path());
    ASSERT_GT(driver.pid, 0);
    std::string reports;
    // Counting saves instead of sleeping makes sure that play has been saved before the signal is
    // sent, however slow the machine is.
    for (int saves = 0; saves < 3;) {
        const std::string line = driver.NextReport();
        // One empty line is let through, but a run of them is taken as the end of output, so a
        // driver that stopped fails the test instead of keeping this loop going forever.
        ASSERT_FALSE(line.empty() && reports.ends_with("\n\n")) << "the driver stopped: " << reports;
        saves += line.rfind("saved ", 0) == 0 ? 1 : 0;
        reports += line + "\n";
    }
    ASSERT_EQ(::kill(driver.pid, GetParam()), 0);
    const int status = driver.Wait();
    reports += testing::DriverProcess::Drain(driver.reports);
    const std::string figures = testing::DriverProcess::Drain(driver.figures);
    driver.Close();

    // WEXITSTATUS has a meaning only after a normal exit, so this check must come first.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const nlohmann::json summary = nlohmann::json::parse(figures, nullptr, false);
    ASSERT_TRUE(summary.is_object()) << figures;
    EXPECT_EQ(summary["saved"], true);
    const float lastReported = testing::LastReportedSave(reports, 0);
    EXPECT_GE(summary["timeActivePlay"].get<float>(), lastReported) << "nothing saved before is lost";
    HeadlessOptions options;
    options.dataDir = folder.Path().string();
    std::ostringstream stored;
    std::ostringstream ignored;
    RunDumpRecordCommand(options, stored, ignored);
    EXPECT_EQ(nlohmann::json::parse(stored.str())["timeActivePlay"], summary["timeActivePlay"])
        << "the save on the way out holds the play time the figures show";
}

INSTANTIATE_TEST_SUITE_P(Signals, HeadlessQuitSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // sigabbrev_np gives the name without its prefix, such as TERM, which
                             // is valid inside a test name.
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace
} // namespace vellomir
