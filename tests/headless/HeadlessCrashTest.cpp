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

// The driver, playing for a long time and saving every simulated second, with its standard error
// (where each completed save is reported) on a pipe.
struct RunningDriver {
    pid_t pid = -1;
    int reports = -1;
};

RunningDriver StartDriver(const std::filesystem::path& folder) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDERR_FILENO);
        const int nothing = ::open("/dev/null", O_WRONLY);
        ::dup2(nothing, STDOUT_FILENO);
        ::close(pipeEnds[0]);
        const std::string dataDir = folder.string();
        ::execl(VELLOMIR_HEADLESS_BINARY, VELLOMIR_HEADLESS_BINARY, "--data-dir", dataDir.c_str(),
                "--seconds", "100000", "--save-every", "1", "--now", "2026-12-22T18:00:00",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

// The play time of the last save the driver reported as complete before it died.
float LastReportedSave(int reports, float before) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(reports, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    float last = before;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A line cut by the kill is not a report.
        if (line.rfind("saved ", 0) == 0 && lines.good()) {
            // Nine digits bring the single-precision clock back exactly.
            last = std::stof(line.substr(6));
        }
    }
    return last;
}

nlohmann::json StoredRecord(const std::filesystem::path& folder) {
    HeadlessOptions options;
    options.dataDir = folder.string();
    std::ostringstream out;
    std::ostringstream err;
    RunDumpRecordCommand(options, out, err);
    return nlohmann::json::parse(out.str(), nullptr, false);
}

class HeadlessCrash : public QuietLog {};

TEST_F(HeadlessCrash, KilledAtFiftyMomentsTheDriverAlwaysRestartsFromACompleteSaveThatNeverGoesBack) {
    testing::TemporaryFolder folder;
    std::mt19937 random(50);
    std::uniform_int_distribution<int> milliseconds(5, 120);
    float lastSaved = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const RunningDriver driver = StartDriver(folder.Path());
        ASSERT_GT(driver.pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(random)));
        ::kill(driver.pid, SIGKILL);
        int status = 0;
        ::waitpid(driver.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the driver ended by itself at kill " << kill;
        lastSaved = LastReportedSave(driver.reports, lastSaved);
        ::close(driver.reports);

        const nlohmann::json record = StoredRecord(folder.Path());
        ASSERT_TRUE(record.is_object()) << "kill " << kill;
        EXPECT_GE(record["timeActivePlay"].get<float>(), lastSaved) << "kill " << kill;
        EXPECT_FALSE(std::filesystem::exists(folder / SaveFilePaths::kCorruptedName)) << "kill " << kill;
        lastSaved = record["timeActivePlay"].get<float>();
    }
    EXPECT_GT(lastSaved, 0.0f) << "no save completed in fifty runs";
}

} // namespace
} // namespace vellomir
