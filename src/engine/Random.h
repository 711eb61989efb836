#pragma once

#include <cstdint>

namespace vellomir {

/// The game's one source of chance (drops, spawns, firefly events, coin bursts). Deterministic: the same
/// seed gives the same sequence on every machine, so a headless run with `--seed` repeats exactly.
///
/// Algorithm: xoshiro128** (Blackman and Vigna), 128 bits of state filled from the seed by SplitMix32.
/// Floats take the top 24 bits of a draw and divide by 2^24 - 1, so both 0 and 1 are reachable.
/// Integers use the unbiased bounded draw of Lemire (multiply-shift with rejection).
class Random {
public:
    /// The seed of a fresh game (a new `Runtime`) until the host sets its own.
    static constexpr std::uint32_t kDefaultSeed = 20240601;

    static void InitState(std::uint32_t seed);
    /// Uniform in [0, 1], both ends included.
    static float value();
    /// Uniform in [a, b], both ends included (also when b < a).
    static float Range(float a, float b);
    /// Uniform in [a, b), the top excluded; a when b <= a.
    static int Range(int a, int b);
    /// A raw 32-bit draw.
    static std::uint32_t Next();
};

} // namespace vellomir
