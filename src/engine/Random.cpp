#include "engine/Random.h"

#include "engine/Runtime.h"

#include <array>

namespace vellomir {

namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t SplitMix32(std::uint32_t& seed) {
    std::uint32_t z = (seed += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

State Seeded(std::uint32_t seed) {
    State state{};
    for (std::uint32_t& word : state) {
        word = SplitMix32(seed);
    }
    if (state == State{}) {
        state[0] = 1; // the one state xoshiro cannot leave
    }
    return state;
}

// A fresh game draws from the default seed until something seeds it.
struct RandomState {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    State words = Seeded(Random::kDefaultSeed);
};

State& CurrentState() {
    return Runtime::State<RandomState>().words;
}

constexpr float kFloatSteps = 16777215.0f; // 2^24 - 1: the largest step count a float holds exactly

} // namespace

void Random::InitState(std::uint32_t seed) {
    CurrentState() = Seeded(seed);
}

std::uint32_t Random::Next() {
    State& s = CurrentState();
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float Random::value() {
    return static_cast<float>(Next() >> 8) / kFloatSteps;
}

float Random::Range(float a, float b) {
    const float result = a + (b - a) * value();
    // Rounding can push a + (b - a) past b by one ulp; keep the promise of the closed range.
    const float low = a < b ? a : b;
    const float high = a < b ? b : a;
    return result < low ? low : (result > high ? high : result);
}

int Random::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(product >> 32));
}

} // namespace vellomir
