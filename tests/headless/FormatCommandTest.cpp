/*
 * Calls the format command with its output captured and checks status, text and errors. The first
 * argument picks the notation, by name or by stored number, and each one after it is a number
 * printed on its own line. One bad argument is enough for status 2 and no output at all.
 */
#include "headless/FormatCommand.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace vellomir {
namespace {

struct CommandResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the command with its standard output and error captured.
CommandResult RunCaptured(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // The command writes to the global streams, so their buffers are swapped for the call. They
    // must be put back before `out` and `err` go away, or later output would go to destroyed
    // buffers.
    std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
    const int status = RunFormatCommand(args);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {status, out.str(), err.str()};
}

TEST(FormatCommand, PrintsEachNumberOnItsOwnLine) {
    // 999.99 is cut to 999.9, not rounded up to 1000.0, and 1e147 is printed with an exponent
    // instead of a suffix.
    const CommandResult result =
        RunCaptured({"mathematical", "999.99", "1234", "1e45", "-5.55", "1e147", "nan"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "999.9\n1.23 K\n1.00 QaDc\n-5.6\n1.00e147\nNaN\n");
    EXPECT_EQ(result.err, "");
}

TEST(FormatCommand, TakesNotationNamesAndStoredNumbers) {
    // Stored numbers that name no notation, such as -1 or one too large for a 32-bit integer,
    // print like scientific.
    const struct {
        const char* notation;
        const char* expected;
    } cases[] = {
        {"engineering", "12.34e03\n"},
        {"scientific", "1.23e04\n"},
        {"alphabeticLong", "12.34 a\n"},
        {"alphabeticShort", "1.23 b\n"},
        {"0", "12.34 K\n"},
        {"4", "1.23 b\n"},
        {"7", "1.23e04\n"},
        {"-1", "1.23e04\n"},
        {"99999999999999", "1.23e04\n"},
    };
    for (const auto& c : cases) {
        const CommandResult result = RunCaptured({c.notation, "12345"});
        EXPECT_EQ(result.status, 0) << c.notation;
        EXPECT_EQ(result.out, c.expected) << c.notation;
    }
    EXPECT_EQ(RunCaptured({"7", "5", "0"}).out, "5.00e00\n0.00e00\n");
}

TEST(FormatCommand, BadCommandLinesExitTwoAndPrintNothing) {
    // "12abc" follows a valid 5, whose line must not appear either: every argument has to be
    // checked before anything is printed. 1e400 is well formed but larger than a double can hold.
    const std::vector<std::vector<std::string>> badLines = {
        {},
        {"mathematical"},
        {"Mathematical", "5"},
        {"2.5", "5"},
        {"mathematical", "5", "12abc"},
        {"mathematical", "1'000"},
        {"mathematical", ""},
        {"mathematical", "1e400"},
    };
    for (const auto& args : badLines) {
        const CommandResult result = RunCaptured(args);
        const std::string shown = args.empty() ? "(none)" : args.back();
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_NE(result.err.find("format: "), std::string::npos) << shown;
    }
    EXPECT_NE(RunCaptured({"mathematical", "5", "12abc"}).err.find("\"12abc\""), std::string::npos);
}

} // namespace
} // namespace vellomir
