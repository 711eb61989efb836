/*
 * Checks how numbers become text in two forms: short labels in the player's notation, and counters
 * with all their digits. A label below 1000 gets one decimal; from 1000 on NotationData splits the
 * number into a mantissa and an index into a suffix table, and past the end of the table the
 * scientific form takes over. The decimal separator is class-wide and the active notation belongs
 * to the live player record, so tests that touch either use the fixture. The table tests at the
 * end just read the suffixes.
 */
#include "core/NumberFormatting.h"

#include "core/Data.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <set>
#include <string>

namespace vellomir {
namespace {

using NF = NumberFormatting;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kStoredSeven = 7; // a stored notation value no menu offers

// The formatter's settings are class-wide; every test starts from and leaves the defaults.
class NumberFormattingTest : public ::testing::Test {
protected:
    // The separator is restored on both sides, so a test neither depends on what ran before it nor
    // leaves a comma for the next one.
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    static void Restore() { NF::SetDecimalSeparator("."); }
    /// The live record, created on first use; the player's notation is one of its fields.
    static PlayerData& Record() {
        if (Data::data() == nullptr) {
            // Log lines written while the record is built are not echoed. Afterwards the echo is
            // switched on, whatever it was before.
            ErrorLog::SetEcho(false);
            Data::data() = std::make_shared<PlayerData>();
            ErrorLog::SetEcho(true);
        }
        return *Data::data();
    }

    Runtime runtime;
};

struct Case {
    double number;
    int notation;
    const char* expected;
};

// GoogleTest finds this function by its name and argument type and uses it to describe a case. The
// hexadecimal form shows the exact double, which the six digits of the default form can hide:
// 1999.999 would print as 2000.
void PrintTo(const Case& c, std::ostream* os) {
    *os << std::hexfloat << c.number << std::defaultfloat << " (" << c.number << ") in notation "
        << c.notation << " -> " << c.expected;
}

// Joins the fixture to the parameter, so the separator is restored around every single case.
class NotationCases : public NumberFormattingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(NotationCases, FormatsAsThePlayerSeesIt) {
    const Case& c = GetParam();
    EXPECT_EQ(NF::ReturnNumberFormatted(c.number, c.notation), c.expected);
}

constexpr int M = NF::nrMathematical;
constexpr int E = NF::nrEngineering;
constexpr int S = NF::nrScientific;
constexpr int L = NF::nrAlphabeticLong;
constexpr int A = NF::nrAlphabeticShort;

// The two alphabetic notations share one table but step through it differently. The short one has
// a suffix for each power of ten, starting with a at 10^3, so 12345 becomes 1.23 b. The long one
// moves three powers at a time, so 12345 stays at 12.34 a and the next suffix it uses is d at
// 10^6.
INSTANTIATE_TEST_SUITE_P(
    NumberFormatting, NotationCases,
    ::testing::Values(
        // Below 1000: one decimal, cut down, in every notation.
        Case{999.99, M, "999.9"}, Case{999.99, E, "999.9"}, Case{999.99, S, "999.9"},
        Case{999.99, L, "999.9"}, Case{999.99, A, "999.9"}, Case{5, M, "5.0"}, Case{0, A, "0.0"},
        Case{-0.0, M, "0.0"}, Case{0.05, L, "0.0"}, Case{1e-300, E, "0.0"},
        // Negative amounts are all "below 1000": cut down means towards minus infinity.
        Case{-5.55, M, "-5.6"}, Case{-5.5, E, "-5.5"}, Case{-0.04, S, "-0.1"}, Case{-1234.56, M, "-1234.6"},
        Case{-1e6, A, "-1000000.0"},
        // Exactly 1000 in each notation.
        Case{1000, M, "1.00 K"}, Case{1000, E, "1.00e03"}, Case{1000, S, "1.00e03"}, Case{1000, L, "1.00 a"},
        Case{1000, A, "1.00 a"},
        // The worked examples.
        Case{1234, M, "1.23 K"}, Case{12345, M, "12.34 K"}, Case{12345, E, "12.34e03"},
        Case{12345, S, "1.23e04"}, Case{12345, L, "12.34 a"}, Case{12345, A, "1.23 b"},
        Case{1e6, L, "1.00 d"}, Case{1e6, A, "1.00 d"}, Case{1e9, L, "1.00 g"}, Case{1e9, M, "1.00 B"},
        Case{123456789, A, "1.23 f"},
        // Cut in the split, rounded in the scientific form.
        Case{1999.999, M, "1.99 K"}, Case{1999.999, A, "1.99 a"}, Case{1999.999, S, "2.00e03"},
        Case{999999.99, M, "999.99 K"}, Case{9.9949e3, S, "9.99e03"}, Case{9.995e3, S, "1.00e04"},
        Case{1005, S, "1.01e03"},
        // Binary error must not eat a hundredth: 1150 / 1000 * 100 is 114.999... and repeated
        // division leaves 10^45 at 999.999... of the previous suffix.
        Case{1150, M, "1.15 K"}, Case{1150, E, "1.15e03"}, Case{1130, L, "1.13 a"}, Case{4350, A, "4.35 a"},
        Case{1.15e6, M, "1.15 M"}, Case{1.15e6, A, "1.15 d"}, Case{1e23, M, "100.00 Sx"},
        Case{1e45, M, "1.00 QaDc"}, Case{1e45, E, "1.00e45"}, Case{1e100, L, "10.00 cs"},
        Case{1e100, A, "1.00 ct"},
        // The last suffix of each table, then the scientific form from where the table ends.
        Case{9.99999e146, M, "999.99 SpQd"}, Case{1e147, M, "1.00e147"}, Case{9.99999e146, E, "999.99e144"},
        Case{1e147, E, "1.00e147"}, Case{9.99999e155, L, "999.99 eu"}, Case{1e156, L, "1.00e156"},
        Case{9.99999e158, A, "9.99 ez"}, Case{1e159, A, "1.00e159"}, Case{1e300, M, "1.00e300"},
        Case{std::numeric_limits<double>::max(), A, "1.80e308"},
        // A stored notation no menu offers writes everything in "0.00e00", small numbers too.
        Case{5, kStoredSeven, "5.00e00"}, Case{0, kStoredSeven, "0.00e00"},
        Case{-0.0, kStoredSeven, "0.00e00"}, Case{-5, kStoredSeven, "-5.00e00"},
        Case{12345, kStoredSeven, "1.23e04"}, Case{0.001234, kStoredSeven, "1.23e-03"},
        Case{999.995, kStoredSeven, "1.00e03"}, Case{1e-300, kStoredSeven, "1.00e-300"},
        Case{1e300, -1, "1.00e300"},
        // NaN and infinities print readably everywhere.
        Case{kNaN, M, "NaN"}, Case{kNaN, E, "NaN"}, Case{kNaN, S, "NaN"}, Case{kNaN, L, "NaN"},
        Case{kNaN, A, "NaN"}, Case{kNaN, kStoredSeven, "NaN"}, Case{kInf, M, "∞"}, Case{kInf, E, "∞"},
        Case{kInf, S, "∞"}, Case{kInf, L, "∞"}, Case{kInf, A, "∞"}, Case{kInf, kStoredSeven, "∞"},
        Case{-kInf, M, "-∞"}, Case{-kInf, E, "-∞"}, Case{-kInf, S, "-∞"}, Case{-kInf, L, "-∞"},
        Case{-kInf, A, "-∞"}, Case{-kInf, kStoredSeven, "-∞"}));

TEST_F(NumberFormattingTest, EachNamedNotationMatchesItsNumber) {
    // The four numbers take different paths: 5 has no suffix, 12345 and 1e100 lie inside every
    // table, and 1e157 is past the end for the mathematical, engineering and long alphabetic
    // notations but still has a short alphabetic suffix.
    for (double number : {5.0, 12345.0, 1e100, 1e157}) {
        EXPECT_EQ(NF::GetNoationMathematical(number), NF::ReturnNumberFormatted(number, NF::nrMathematical));
        EXPECT_EQ(NF::GetNoationEngineering(number), NF::ReturnNumberFormatted(number, NF::nrEngineering));
        EXPECT_EQ(NF::GetNoationScientific(number), NF::ReturnNumberFormatted(number, NF::nrScientific));
        EXPECT_EQ(NF::GetNoationAlphabeticLong(number),
                  NF::ReturnNumberFormatted(number, NF::nrAlphabeticLong));
        EXPECT_EQ(NF::GetNoationAlphabeticShort(number),
                  NF::ReturnNumberFormatted(number, NF::nrAlphabeticShort));
    }
}

// The call without a notation looks at the record each time. The order matters here: the first
// check needs the state without a record, where the mathematical notation applies, and Record()
// ends that state.
TEST_F(NumberFormattingTest, TheActiveNotationAppliesToEveryLabel) {
    EXPECT_EQ(NF::ReturnNumberFormatted(12345), "12.34 K"); // before a record is loaded
    Record().numberNotationActive = NF::nrAlphabeticShort;
    EXPECT_EQ(NF::ReturnNumberFormatted(12345), "1.23 b");
    Record().numberNotationActive = kStoredSeven;
    EXPECT_EQ(NF::ReturnNumberFormatted(5), "5.00e00");
}

TEST_F(NumberFormattingTest, SplitCutsTheMantissaToHundredths) {
    // True splits in steps of a thousand and false in single powers of ten. The index counts from
    // 0, so 12345 gives suffix 0 with 12.34 in the first case and suffix 1 with 1.23 in the
    // second.
    const NF::NotationData longSplit(12345, true);
    EXPECT_EQ(longSplit.notationIndex, 0);
    // Compared exactly, not within a tolerance: the cut mantissa must be the same double as the
    // literal 12.34.
    EXPECT_EQ(longSplit.numberFormatted, 12.34);
    const NF::NotationData shortSplit(12345, false);
    EXPECT_EQ(shortSplit.notationIndex, 1);
    EXPECT_EQ(shortSplit.numberFormatted, 1.23);
    const NF::NotationData noBinaryDrift(1150, true);
    EXPECT_EQ(noBinaryDrift.numberFormatted, 1.15);
    const NF::NotationData small(999.99, true);
    // An index of -1 means that no suffix applies. The number is then passed on uncut, and the cut
    // to one decimal, 999.9, happens when the text is made.
    EXPECT_EQ(small.notationIndex, -1);
    EXPECT_EQ(small.numberFormatted, 999.99);
    // Infinity can't be split into a mantissa and a power, so it gets the same mark as a small
    // number.
    EXPECT_EQ(NF::NotationData(kInf, false).notationIndex, -1);
}

TEST_F(NumberFormattingTest, RegionalDecimalSeparatorReachesEveryFormButCounters) {
    NF::SetDecimalSeparator(",");
    EXPECT_EQ(NF::GetNoationMathematical(1234), "1,23 K");
    EXPECT_EQ(NF::GetNoationEngineering(12345), "12,34e03");
    EXPECT_EQ(NF::GetNoationScientific(12345), "1,23e04");
    EXPECT_EQ(NF::GetNoationAlphabeticShort(12345), "1,23 b");
    EXPECT_EQ(NF::GetNoationAlphabeticLong(999.99), "999,9");
    EXPECT_EQ(NF::ReturnNumberFormatted(5, kStoredSeven), "5,00e00");
    // A counter has no decimals, and its groups are parted by apostrophes, so the separator has no
    // place in it.
    EXPECT_EQ(NF::GetNormalFormatting(1234567.4), "1'234'567");
    NF::SetDecimalSeparator("\u066B"); // Arabic decimal separator, two bytes of UTF-8
    EXPECT_EQ(NF::GetNoationMathematical(1234), "1\u066B23 K");
    NF::SetDecimalSeparator("");
    EXPECT_EQ(NF::DecimalSeparator(), ".");
    EXPECT_EQ(NF::GetNoationMathematical(1234), "1.23 K");
}

TEST_F(NumberFormattingTest, CountersRoundToWholeNumbersGroupedByApostrophes) {
    const struct {
        double number;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1'000"},
        {1234567, "1'234'567"},
        {-1234567, "-1'234'567"},
        {1234567.49, "1'234'567"},
        {0.5, "1"},
        {2.5, "3"},
        {-2.5, "-3"},
        {-0.4, "0"},
        {999999.5, "1'000'000"},
        {1e15, "1'000'000'000'000'000"},
        {kNaN, "NaN"},
        {kInf, "∞"},
        {-kInf, "-∞"},
    };
    for (const auto& c : cases) {
        // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding comes before
        // grouping, which is how 999999.5 gains a digit and a group, and -0.4 loses its sign along
        // with its value.
        EXPECT_EQ(NF::GetNormalFormatting(c.number, false), c.expected) << c.number;
        EXPECT_EQ(NF::GetNormalFormatting(c.number, true), c.expected) << "showDecimal changes nothing";
    }
}

TEST_F(NumberFormattingTest, CountersWriteHugeNumbersInFull) {
    std::string expected = "1";
    // A hundred groups of three zeros make the 300 zeros of 1e300. The exact value of that double
    // has other digits further down, and those must not appear.
    for (int group = 0; group < 100; ++group) {
        expected += "'000";
    }
    EXPECT_EQ(NF::GetNormalFormatting(1e300), expected);
    // The shortest decimal of the largest double, padded with zeros: 309 digits, 102 apostrophes.
    const std::string largest = NF::GetNormalFormatting(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.rfind("179'769'313'486'231'570'000'", 0), 0u) << largest;
    // 309 digits make 103 groups of three, with an apostrophe between each two neighbours.
    EXPECT_EQ(largest.size(), 309u + 102u);
}

TEST_F(NumberFormattingTest, ElixirSwitchesToTheNotationAboveABillion) {
    // Exactly a billion is still written as a counter; the notation begins above it.
    EXPECT_EQ(NF::ElixirFormatting(1e9), "1'000'000'000");
    EXPECT_EQ(NF::ElixirFormatting(1.5e9), "1.50 B");
    Record().numberNotationActive = NF::nrScientific;
    EXPECT_EQ(NF::ElixirFormatting(1.5e9), "1.50e09");
    // Below the limit the chosen notation has no effect, so this stays a rounded counter although
    // the scientific notation is active.
    EXPECT_EQ(NF::ElixirFormatting(12345.6), "12'346");
    EXPECT_EQ(NF::ElixirFormatting(kNaN), "NaN");
    EXPECT_EQ(NF::ElixirFormatting(kInf), "∞");
}

TEST(NumberFormattingTables, MathematicalSuffixes) {
    // Entry i stands for 10 to the power 3 * (i + 1): K at index 0 is 10^3, Dc at index 10 is
    // 10^33, and the last of the 48 is 10^144.
    const auto& table = NF::notationMathematical;
    ASSERT_EQ(table.size(), 48u);
    EXPECT_EQ(table[0], "K");
    EXPECT_EQ(table[4], "Qa");
    EXPECT_EQ(table[9], "No");
    EXPECT_EQ(table[10], "Dc");
    EXPECT_EQ(table[18], "ODc");
    EXPECT_EQ(table[19], "NDc");
    EXPECT_EQ(table[30], "Tg");
    EXPECT_EQ(table[40], "Qd");
    EXPECT_EQ(table[47], "SpQd");
    // Two equal suffixes would make amounts of different size read the same.
    EXPECT_EQ(std::set<std::string_view>(table.begin(), table.end()).size(), table.size())
        << "duplicate suffix";
}

TEST(NumberFormattingTables, EngineeringSuffixes) {
    const auto& table = NF::notationEngineering;
    ASSERT_EQ(table.size(), 48u);
    EXPECT_EQ(table[0], "e03");
    EXPECT_EQ(table[2], "e09");
    EXPECT_EQ(table[32], "e99");
    EXPECT_EQ(table[33], "e102");
    EXPECT_EQ(table[47], "e144");
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The power is padded to two digits and no further: index 0 gives 3 and "e03", index 32
        // gives 99 and "e99", and index 33 gives "e102".
        const std::string power = std::to_string(3 * (i + 1));
        EXPECT_EQ(table[i], "e" + std::string(power.size() < 2 ? "0" : "") + power) << i;
    }
}

TEST(NumberFormattingTables, AlphabeticalSuffixes) {
    const auto& table = NF::notationAlphabetical;
    // 26 single letters and five more rows of 26, with the first letter running from a to e, make
    // 156.
    ASSERT_EQ(table.size(), 156u);
    EXPECT_EQ(table[0], "a");
    EXPECT_EQ(table[25], "z");
    EXPECT_EQ(table[26], "aa");
    EXPECT_EQ(table[51], "az");
    EXPECT_EQ(table[52], "ba");
    EXPECT_EQ(table[155], "ez");
    // Shorter before longer, alphabetical within a length: the order a player reads as bigger.
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Length is compared first because plain text order would put "aa" before "b". Both
        // comparisons are strict, so a repeated suffix next to its twin fails too.
        const bool ascending = table[i - 1].size() < table[i].size() ||
                               (table[i - 1].size() == table[i].size() && table[i - 1] < table[i]);
        EXPECT_TRUE(ascending) << table[i - 1] << " before " << table[i];
    }
}

} // namespace
} // namespace vellomir
