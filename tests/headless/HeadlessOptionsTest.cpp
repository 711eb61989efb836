/*
 * Hands word lists to ParseHeadlessCommandLine and checks the HeadlessCommandLine that comes back:
 * error text, command, the command's own words and the options. An empty error means the words
 * were accepted, so tests that expect success check it first. No session is played here.
 */
#include "headless/HeadlessOptions.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(HeadlessOptions, ReadsEveryOptionOfASession) {
    const HeadlessCommandLine line =
        ParseHeadlessCommandLine({"--data-dir", "/tmp/v", "--seconds", "120.5", "--fps", "30", "--now",
                                  "2026-12-22T18:00:00", "--seed", "42", "--no-first-choice"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.command, "");
    EXPECT_EQ(line.options.dataDir, "/tmp/v");
    EXPECT_DOUBLE_EQ(line.options.seconds, 120.5);
    EXPECT_DOUBLE_EQ(line.options.fps, 30.0);
    // This has to be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(line.options.now.has_value());
    EXPECT_EQ(line.options.now->ToIso(), "2026-12-22T18:00:00.0000000");
    EXPECT_EQ(line.options.seed, 42u);
    EXPECT_TRUE(line.options.noFirstChoice);
}

TEST(HeadlessOptions, ReadsTheAutoplayersPolicyReportAndDays) {
    const HeadlessCommandLine line = ParseHeadlessCommandLine(
        {"--autoplay", "idle-hourly", "--report", "r.json", "--mixed-days", "7", "--data-dir", "d"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.options.autoplay, AutoplayPolicy::idleHourly);
    EXPECT_EQ(line.options.reportFile, "r.json");
    EXPECT_EQ(line.options.mixedDays, 7);
    // Each name must parse back to its own policy, so AutoplayPolicyName and ParseAutoplayPolicy
    // have to change together.
    for (const AutoplayPolicy policy :
         {AutoplayPolicy::greedyCheapest, AutoplayPolicy::bestPayback, AutoplayPolicy::idleHourly}) {
        EXPECT_EQ(ParseAutoplayPolicy(AutoplayPolicyName(policy)), policy);
    }
}

TEST(HeadlessOptions, DefaultsPlayAMinuteAtSixtyFrames) {
    const HeadlessCommandLine line = ParseHeadlessCommandLine({});
    EXPECT_EQ(line.error, "");
    EXPECT_DOUBLE_EQ(line.options.seconds, 60.0);
    EXPECT_DOUBLE_EQ(line.options.fps, 60.0);
    EXPECT_FALSE(line.options.now.has_value());
    EXPECT_FALSE(line.options.noFirstChoice);
    EXPECT_FALSE(line.options.autoplay.has_value());
    // Zero is only the default for an option that was not given; an explicit --mixed-days 0 is
    // refused, as the table of the next test shows.
    EXPECT_EQ(line.options.mixedDays, 0);
}

TEST(HeadlessOptions, RefusesWhatItCannotRead) {
    // At 60 frames a second one frame lasts about 0.0167 s, so 0.01 s covers 0.6 of a frame and is
    // refused just as 0 is. The seed 4294967296 is 2^32, one more than 32 bits can hold. Several
    // rows name a data folder so that its absence cannot be the error reported instead.
    const struct {
        std::vector<std::string> args;
        const char* errorStart;
    } cases[] = {
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds takes"},
        {{"--seconds", "ten"}, "--seconds takes"},
        {{"--seconds", "1e300"}, "--seconds takes"},
        {{"--seconds", "0"}, "--seconds must play at least one frame"},
        {{"--seconds", "0.01", "--fps", "60"}, "--seconds must play at least one frame"},
        {{"--fps", "0"}, "--fps takes"},
        {{"--fps", "inf"}, "--fps takes"},
        {{"--now", "yesterday"}, "--now takes"},
        {{"--seed", "-3"}, "--seed takes"},
        {{"--seed", "4294967296"}, "--seed takes"},
        {{"--save-every", "0"}, "--save-every takes"},
        {{"--turbo"}, "unknown option --turbo"},
        {{"dump-record", "extra"}, "dump-record takes no further words, not 'extra'"},
        {{"export", "now", "--data-dir", "d"}, "export takes no further words, not 'now'"},
        {{"--autoplay", "fastest", "--data-dir", "d"}, "--autoplay takes"},
        {{"--report", "r.json"}, "--report needs --autoplay"},
        {{"--autoplay", "best-payback", "--mixed-days", "0", "--data-dir", "d"}, "--mixed-days takes"},
        {{"--autoplay", "best-payback", "--mixed-days", "2"}, "--autoplay needs --data-dir"},
        {{"--autoplay", "greedy-cheapest"}, "--autoplay needs --data-dir"},
        {{"--mixed-days", "2", "--data-dir", "d"}, "--mixed-days needs --autoplay"},
    };
    for (const auto& c : cases) {
        const HeadlessCommandLine line = ParseHeadlessCommandLine(c.args);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the message begins with errorStart. The wording after it is free to change.
        EXPECT_EQ(line.error.rfind(c.errorStart, 0), 0u) << c.args[0] << ": " << line.error;
    }
}

// Everything after format belongs to the command, so -5 and even --help arrive as plain words,
// while --seed before it is still read as an option.
TEST(HeadlessOptions, FormatKeepsNegativeNumbersAsWords) {
    const HeadlessCommandLine line =
        ParseHeadlessCommandLine({"--seed", "3", "format", "scientific", "-5", "--help"});
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(line.command, "format");
    EXPECT_EQ(line.commandArgs, (std::vector<std::string>{"scientific", "-5", "--help"}));
    EXPECT_EQ(line.options.seed, 3u);
}

// --turbo is an error on its own, but after --help it no longer matters. The second half shows
// that dump-record, unlike format, still has the options after it parsed.
TEST(HeadlessOptions, HelpWinsOverEverythingBeforeIt) {
    EXPECT_EQ(ParseHeadlessCommandLine({"--seed", "3", "--help", "--turbo"}).command, "help");
    const HeadlessCommandLine dump = ParseHeadlessCommandLine({"dump-record", "--data-dir", "d"});
    EXPECT_EQ(dump.command, "dump-record");
    EXPECT_EQ(dump.options.dataDir, "d");
}

} // namespace
} // namespace vellomir
