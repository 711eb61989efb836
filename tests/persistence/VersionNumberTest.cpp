/*
 * Turns version texts into single numbers that can be compared, with zero kept for text that has
 * none.
 */
#include "persistence/VersionNumber.h"

#include "engine/ErrorLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// For 2.10.3 the pieces 2, 10 and 03 join to 21003. A fourth piece is ignored, and missing ones
// are not filled in, so 1.9 gives 109.
TEST(VersionNumber, PiecesAreJoinedWithTwoDigitsEach) {
    const std::pair<const char*, int> cases[] = {
        {"2.6.1", 20601},   {"2.10.3", 21003},     {"1.9", 109},       {"0.1.0", 100}, {"10.20.30", 102030},
        {"2.6.1.7", 20601}, {"v2.6.1-rc3", 20601}, {"2.05.1", 200501}, {"7", 7},       {"1..2", 102},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ParseVersionNumber(text), number) << text;
    }
}

TEST(VersionNumber, TextWithoutANumberGivesZeroAndALogLine) {
    ErrorLog::SetEcho(false);
    // The last text has digits, but their joined number does not fit an int.
    for (const char* bad : {"", "beta", "99999.99999.99999"}) {
        ErrorLog::Clear();
        EXPECT_EQ(ParseVersionNumber(bad), 0) << bad;
        EXPECT_TRUE(ErrorLog::Contains("Bad version text")) << bad;
    }
    ErrorLog::SetEcho(true);
}

TEST(VersionNumber, TheRunningGameHasANumber) {
    EXPECT_GT(ParseVersionNumber(VELLOMIR_VERSION), 0);
}

} // namespace
} // namespace vellomir
