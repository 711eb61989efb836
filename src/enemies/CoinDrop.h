#pragma once

#include "core/CurrencyType.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vellomir {

/// The cumulative gemstone chances a coin's draw is compared with (emerald ≤ sapphire ≤ ruby ≤ diamond).
struct GemstoneThresholds {
    float emerald = 0;
    float sapphire = 0;
    float ruby = 0;
    float diamond = 0;
};

/// How many of each currency one kill dropped.
struct CoinTally {
    std::array<int, 5> counts{};

    int& operator[](CurrencyType currency) { return counts[static_cast<int>(currency)]; }
    int operator[](CurrencyType currency) const { return counts[static_cast<int>(currency)]; }
    /// The most valuable gemstone drawn, or `coin` when there is none.
    CurrencyType MostValuable() const;
};

/// The arithmetic of a kill's drop: how many coins, which of them are gemstones, what they are
/// worth and which coin objects burst out of the body. Random draws come from the caller
/// (`uniform01` answers a number in [0, 1], both ends included).
struct CoinDrop {
    static constexpr int valueEmerald = 5;
    static constexpr int valueSapphire = 10;
    static constexpr int valueRuby = 20;
    static constexpr int valueDiamond = 50;

    /// Whole coins of `coins`, plus the fraction and `extraDropChance` turned into further coins:
    /// each whole unit for sure, the rest by one chance draw.
    static int CoinCount(float coins, float extraDropChance, const std::function<float()>& uniform01);

    /// The currency of one coin whose draw is `r`, tested in the order coin, emerald, sapphire, ruby,
    /// diamond. Thresholds out of order shift the shares between the kinds; a draw that no test
    /// claims (thresholds that are not numbers) is nothing and worth nothing.
    static std::optional<CurrencyType> Classify(float r, const GemstoneThresholds& thresholds);

    /// Worth of one coin of this currency, in plain coins.
    static double ValueInCoins(CurrencyType currency, float gemstoneValueIncrease);

    /// Coin objects shown for a drop of `quantity` coins, before the critical doubling.
    static int BurstSize(int quantity);

    /// The coin objects of the burst in the order they are created: diamonds, rubies, sapphires,
    /// emeralds, plain coins. Gemstones are shown over-proportionally; at most min(quantity, size).
    /// `quantity` is the number of coins dropped (coins whose draw fell outside every threshold
    /// count there but not in `drawn`).
    static std::vector<CurrencyType> Burst(const CoinTally& drawn, int quantity, bool critical);
};

} // namespace vellomir
