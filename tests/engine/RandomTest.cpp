/*
 * Checks the seeded generator behind Random: a seed repeats its sequence, integer draws leave out
 * the top of their range, float draws stay within both ends, and the spread is even. The calls are
 * static, but the state they use belongs to the live Runtime, so a Runtime must exist before
 * anything is drawn. Tests that judge many draws seed first with Random::InitState, which makes
 * their statistical limits give the same result on each run.
 */
#include "engine/Random.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

namespace vellomir {
namespace {

// The draws belong to the live game.
class RandomDraws : public ::testing::Test {
protected:
    // No test names it, but without a live runtime the static calls would have no state to draw
    // from. The fixture is built anew for each test, so no position in the sequence carries over.
    Runtime runtime;
};

// Reseeds before drawing, so two calls with one seed must match from the first number on.
std::vector<std::uint32_t> Draws(std::uint32_t seed, int count) {
    Random::InitState(seed);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(Random::Next());
    }
    return draws;
}

TEST_F(RandomDraws, TheSameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
    EXPECT_EQ(Draws(42, 100), Draws(42, 100));
    EXPECT_NE(Draws(42, 100), Draws(43, 100));
    // Some generators get stuck when their whole state is zero; a hundred zeros in a row would
    // show that.
    EXPECT_NE(Draws(0, 100), std::vector<std::uint32_t>(100, 0)) << "seed 0 still gives a live sequence";
}

TEST(RandomOfAFreshGame, ANewRuntimeStartsFromTheDefaultSeed) {
    std::vector<std::uint32_t> expected;
    {
        Runtime earlier;
        expected = Draws(Random::kDefaultSeed, 10);
        // Leaves the earlier runtime away from the default sequence, so a fresh one that inherited
        // its state would fail the comparison.
        Random::InitState(7);
        Random::Next();
    }
    Runtime fresh;
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < 10; ++i) {
        drawn.push_back(Random::Next());
    }
    EXPECT_EQ(drawn, expected);
}

TEST_F(RandomDraws, IntegerRangeCoversEveryValueAndNeverTheTop) {
    struct Case {
        int low;
        int high;
    };
    // The cases are a range from zero, one that straddles zero and one with a single possible
    // value.
    for (const Case c : {Case{0, 4}, Case{-3, 2}, Case{5, 6}}) {
        Random::InitState(1);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int drawn = Random::Range(c.low, c.high);
            ASSERT_GE(drawn, c.low);
            ASSERT_LT(drawn, c.high);
            seen.insert(drawn);
        }
        // The asserts above keep strays out, so the count alone proves full coverage: -3..2 must
        // give 2 - (-3) = 5 values.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low) << c.low << ".." << c.high;
    }
}

TEST_F(RandomDraws, IntegerRangeWithNoRoomGivesTheBottom) {
    EXPECT_EQ(Random::Range(3, 3), 3);
    // An inverted range returns its first argument, not the smaller one.
    EXPECT_EQ(Random::Range(3, -5), 3);
}

TEST_F(RandomDraws, IntegerRangeSpanningAllIntsStaysInside) {
    Random::InitState(9);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so a width computed
        // in int would overflow.
        const int drawn = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(drawn, std::numeric_limits<int>::max());
    }
}

TEST_F(RandomDraws, IntegerDrawsAreEvenlySpread) {
    Random::InitState(5);
    std::vector<int> counts(6, 0);
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) {
        ++counts[static_cast<std::size_t>(Random::Range(0, 6))];
    }
    for (int count : counts) {
        // Fair draws give about 10000 per value with a standard deviation near 91, so the margin
        // of 1000 is wide.
        EXPECT_NEAR(count, kDraws / 6, kDraws / 6 / 10); // within 10 %
    }
}

TEST_F(RandomDraws, FloatRangeStaysWithinBothEndsEitherWayRound) {
    Random::InitState(3);
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float forward = Random::Range(-0.9f, 1.2f);
        ASSERT_GE(forward, -0.9f);
        ASSERT_LE(forward, 1.2f);
        // Swapped ends still span the interval here, unlike the integer overload, which returns
        // its first argument.
        const float backward = Random::Range(2.0f, 1.0f);
        ASSERT_GE(backward, 1.0f);
        ASSERT_LE(backward, 2.0f);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

} // namespace
} // namespace vellomir
