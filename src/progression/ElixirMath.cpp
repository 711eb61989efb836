/*
 * Computes elixir yields, the income bonus and skill prices without keeping state between calls.
 * SkillPrice rounds its raw figure up to a whole number before ReadablePrice reduces it to a few
 * leading digits.
 */
#include "progression/ElixirMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellomir::ElixirMath {

namespace {

double RoundHalfToEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) {
        return lower + 1;
    }
    if (fraction < 0.5) {
        return lower;
    }
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
}

} // namespace

double ElixirForGold(double goldTotalAscension) {
    // Written as a negation so that NaN also yields 0.
    if (!(goldTotalAscension > 0)) {
        return 0;
    }
    return std::min(std::pow(goldTotalAscension / elixirGoldDividedBy, static_cast<double>(elixirPowerBy)),
                    std::numeric_limits<double>::max());
}

float SliderValue(double elixirToGet) {
    const double fraction = elixirToGet - std::floor(elixirToGet);
    return static_cast<float>(std::pow(fraction, 0.8));
}

float BonusToGet(double elixirToGet, float elixirBonusGps) {
    // Capped before the cast, because converting a double beyond the float range is undefined.
    const double bonus =
        std::min(elixirToGet * bonusPerElixir, static_cast<double>(std::numeric_limits<float>::max()));
    return std::max(0.0f, static_cast<float>(bonus) - elixirBonusGps);
}

double ReadablePrice(double price) {
    // Infinity must leave here, since dividing it by 10 would never end the loop below.
    if (!(price > 100) || !std::isfinite(price)) {
        return price;
    }
    const double below = price > 1000 ? 1000 : 100;
    int divisions = 0;
    while (price >= below) {
        price /= 10;
        ++divisions;
    }
    // 12345 is divided twice to 123.45, rounded to 125 and scaled back to 12500.
    return RoundHalfToEven(price / 5) * 5 * std::pow(10.0, divisions);
}

double SkillPrice(float rowExponent, float priceBaseFluctuation) {
    const double raw = std::pow(static_cast<double>(priceBasePowerBy), static_cast<double>(rowExponent)) *
                       (1.0 + static_cast<double>(priceBaseFluctuation));
    return ReadablePrice(std::ceil(raw));
}

float InfiniteSkillExponent(int row, int costMultiplier) {
    return static_cast<float>(costMultiplier) / 1.5f + static_cast<float>(row);
}

} // namespace vellomir::ElixirMath
