/*
 * Works out a kill's drop as plain arithmetic without any state of its own. CoinCount gives the
 * number of coins, Classify turns a draw into a currency, ValueInCoins prices it, and Burst picks
 * the objects to show from the finished tally. What is shown therefore has no effect on what was
 * earned.
 */
#include "enemies/CoinDrop.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

CurrencyType CoinTally::MostValuable() const {
    // Runs from the dearest gemstone down, so the first one present is the answer.
    for (CurrencyType currency :
         {CurrencyType::diamond, CurrencyType::ruby, CurrencyType::sapphire, CurrencyType::emerald}) {
        if ((*this)[currency] > 0) {
            return currency;
        }
    }
    return CurrencyType::coin;
}

int CoinDrop::CoinCount(float coins, float extraDropChance, const std::function<float()>& uniform01) {
    // An unusable or negative amount counts as none, but the extra chance below can still yield
    // coins.
    if (!std::isfinite(coins) || coins <= 0) {
        coins = 0;
    }
    const float whole = std::floor(coins);
    int quantity = static_cast<int>(whole);
    // With 2.25 coins and an extra chance of 1, the chance is 1.25: one more coin for sure makes
    // 3, and a draw up to 0.25 makes 4.
    float chance = (coins - whole) + (std::isfinite(extraDropChance) ? extraDropChance : 0.0f);
    // Whole units of the chance are coins for sure; the fraction left is one draw.
    if (chance >= 1) {
        const float sure = std::floor(chance);
        quantity += static_cast<int>(sure);
        chance -= sure;
    }
    // No draw is taken when nothing is left to decide, so the number of random values used varies
    // with the input.
    if (chance > 0 && uniform01() <= chance) {
        ++quantity;
    }
    return quantity;
}

std::optional<CurrencyType> CoinDrop::Classify(float r, const GemstoneThresholds& t) {
    if (r > t.diamond) {
        return CurrencyType::coin;
    }
    if (r <= t.emerald) {
        return CurrencyType::emerald;
    }
    if (r > t.emerald && r <= t.sapphire) {
        return CurrencyType::sapphire;
    }
    if (r > t.sapphire && r <= t.ruby) {
        return CurrencyType::ruby;
    }
    if (r > t.ruby && r <= t.diamond) {
        return CurrencyType::diamond;
    }
    // Reached only when a comparison involves something that is not a number; otherwise each
    // failed upper test means the next lower test passes.
    return std::nullopt;
}

double CoinDrop::ValueInCoins(CurrencyType currency, float gemstoneValueIncrease) {
    const double gem = gemstoneValueIncrease;
    switch (currency) {
    case CurrencyType::coin:
        return 1.0;
    case CurrencyType::emerald:
        return valueEmerald * gem;
    case CurrencyType::sapphire:
        return valueSapphire * gem;
    case CurrencyType::ruby:
        return valueRuby * gem;
    case CurrencyType::diamond:
        return valueDiamond * gem;
    }
    return 0.0;
}

int CoinDrop::BurstSize(int quantity) {
    // Burst also caps the objects at the number of coins, so these small drops show at most 3; the
    // 15 serves as the base for the gemstone shares.
    if (quantity <= 3) {
        return 15;
    }
    if (quantity < 10) {
        return 4;
    }
    if (quantity < 20) {
        return 5;
    }
    if (quantity < 35) {
        return 6;
    }
    if (quantity < 50) {
        return 7;
    }
    if (quantity < 65) {
        return 8;
    }
    if (quantity < 80) {
        return 9;
    }
    return 10;
}

std::vector<CurrencyType> CoinDrop::Burst(const CoinTally& drawn, int quantity, bool critical) {
    std::vector<CurrencyType> burst;
    // A kill that dropped nothing shows nothing (and the shares below would divide by zero).
    if (quantity <= 0) {
        return burst;
    }
    const int size = BurstSize(quantity) * (critical ? 2 : 1);
    const auto shownOf = [&](CurrencyType currency, float weight) {
        const float part = static_cast<float>(drawn[currency]) / static_cast<float>(quantity);
        // Rounding up gives every drawn kind at least one place. One ruby in 10 coins has 0.1 * 5
        // * 1.8 = 0.9, so 1; in a critical kill the size is 10 and 1.8 becomes 2.
        return static_cast<int>(std::ceil(part * static_cast<float>(size) * weight));
    };
    // Diamonds are shown as drawn, without a weight.
    const int diamonds = drawn[CurrencyType::diamond];
    const int rubies = shownOf(CurrencyType::ruby, 1.8f);
    const int sapphires = shownOf(CurrencyType::sapphire, 1.9f);
    const int emeralds = shownOf(CurrencyType::emerald, 2.0f);
    // The weighted shares can add up to more than the size, which would make the rest negative.
    const int plain = std::max(0, size - diamonds - rubies - sapphires - emeralds);
    const int shown = std::min(quantity, size);
    const std::array<std::pair<CurrencyType, int>, 5> kinds{{{CurrencyType::diamond, diamonds},
                                                             {CurrencyType::ruby, rubies},
                                                             {CurrencyType::sapphire, sapphires},
                                                             {CurrencyType::emerald, emeralds},
                                                             {CurrencyType::coin, plain}}};
    // The order decides who loses out: once `shown` is reached, the kinds further down are cut,
    // plain coins first.
    for (const auto& [currency, count] : kinds) {
        for (int i = 0; i < count && static_cast<int>(burst.size()) < shown; ++i) {
            burst.push_back(currency);
        }
    }
    return burst;
}

} // namespace vellomir
