#include "headless/AutoplayCommand.h"
#include "headless/SessionCommand.h"
#include "persistence/Crc32.h"
#include "support/QuietLog.h"
#include "support/TemporaryFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace vellomir {
namespace {

// One day of mixed play by the best-payback autoplayer, seed 7: six sessions of 200 s, each a start of
// the game from its saves, so buildings, research, kills, coins, away income and restarts all leave
// their mark on the record.
constexpr const char* kStart = "2026-12-22T07:00:00";
constexpr double kSessionSeconds = 200.0;
constexpr int kDays = 1;
constexpr std::uint32_t kSeed = 7;

constexpr const char* kHowToUpdate =
    "The record of the fixed game changed: a rule or a balance value plays differently now.\n"
    "If that is intended, write the new value into tests/headless/golden-record.txt with\n"
    "    VELLOMIR_UPDATE_GOLDEN_RECORD=1 build/vellomir-tests --gtest_filter='GoldenRecord.*'\n"
    "and commit it with the reason the game plays differently in the commit message.\n"
    "If it is not intended, the change broke a rule: find what moved before you update anything.";

// The record the game would start with after the fixed game, as stored JSON, without the running
// version's number (a release is not a change of the rules).
std::string FixedGameRecord() {
    const testing::TemporaryFolder data;
    HeadlessOptions options;
    options.dataDir = data.Path().string();
    options.seconds = kSessionSeconds;
    options.now = DateTime::ParseIso(kStart);
    options.seed = kSeed;
    options.autoplay = AutoplayPolicy::bestPayback;
    options.mixedDays = kDays;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunAutoplayCommand(options, out, err), 0) << err.str();
    std::ostringstream dump;
    EXPECT_EQ(RunDumpRecordCommand(options, dump, err), 0);
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(dump.str());
    record.erase("lastVersionPlayed");
    return record.dump();
}

std::string Hex(std::uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// The committed value: the first line of the file that is not a comment.
std::string CommittedValue() {
    std::ifstream file(VELLOMIR_GOLDEN_RECORD_FILE);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') {
            return line;
        }
    }
    return {};
}

class GoldenRecord : public QuietLog {};

TEST_F(GoldenRecord, AFixedDayOfPlayLeavesTheCommittedRecord) {
    const std::string record = FixedGameRecord();
    ASSERT_FALSE(record.empty());
    const std::string played = "crc32 " + Hex(Crc32(record));
    if (std::getenv("VELLOMIR_UPDATE_GOLDEN_RECORD") != nullptr) {
        std::ofstream file(VELLOMIR_GOLDEN_RECORD_FILE, std::ios::trunc);
        file << "# The CRC-32 of the record left by GoldenRecord's fixed day of play (tests/headless/\n"
                "# GoldenRecordTest.cpp). Update it only with the test's own command, and give the reason\n"
                "# the game plays differently in the commit message.\n"
             << played << "\n";
        GTEST_SKIP() << "wrote " << played << " to " << VELLOMIR_GOLDEN_RECORD_FILE;
    }
    EXPECT_EQ(played, CommittedValue()) << kHowToUpdate;
}

} // namespace
} // namespace vellomir
