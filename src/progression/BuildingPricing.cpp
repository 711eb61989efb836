/*
 * Prices building levels and turns the selected buy quantity into a quote. Every price comes from
 * BuildingLevelPrice, which takes its growth power from a table built on first use. Fixed
 * quantities and the step to the next milestone are summed level by level, while the max selection
 * adds levels until the gold no longer covers the next one.
 */
#include "progression/BuildingPricing.h"

#include "engine/ErrorLog.h"

#include <cmath>
#include <limits>
#include <vector>

namespace vellomir {

namespace {

// Every power of 1.19 below the overflow of a double; the exponents above it are infinite.
const std::vector<double>& GrowthPowers() {
    static const std::vector<double> powers = [] {
        std::vector<double> table;
        // The loop has no bound of its own: it ends when the growing power overflows to infinity.
        // The position in the table is the exponent.
        for (int n = 0;; ++n) {
            const double power = std::pow(buildingPriceGrowth, n);
            if (std::isinf(power)) {
                break;
            }
            table.push_back(power);
        }
        return table;
    }();
    return powers;
}

double SumOfLevelPrices(double priceBase, int level, int costDecreaseLevel, int quantity) {
    double total = 0.0;
    for (int k = 0; k < quantity; ++k) {
        total += BuildingLevelPrice(priceBase, level + k, costDecreaseLevel);
    }
    return total;
}

// As many levels as the gold pays for (bounded), or one level when not even that is affordable.
BuildingQuote QuoteMaxAffordable(double priceBase, int level, int costDecreaseLevel, double gold) {
    BuildingQuote quote;
    quote.quantity = 0;
    while (quote.quantity < buyQuantityMaxLevels) {
        const double price = BuildingLevelPrice(priceBase, level + quote.quantity, costDecreaseLevel);
        // With a base of 10, level 0, no reduction and 25 gold, 10 + 11.9 fits but a third level
        // at about 14.16 does not, so the quantity is 2. An infinite price ends the loop too.
        if (quote.totalPrice + price > gold) {
            break;
        }
        quote.totalPrice += price;
        ++quote.quantity;
    }
    // The single level quoted here costs more than the gold, so the caller marks it as not
    // affordable.
    if (quote.quantity == 0) {
        quote.quantity = 1;
        quote.totalPrice = BuildingLevelPrice(priceBase, level, costDecreaseLevel);
    }
    return quote;
}

} // namespace

double BuildingPriceGrowthPower(int exponent) {
    const std::vector<double>& powers = GrowthPowers();
    if (exponent < 0) {
        return std::pow(buildingPriceGrowth, exponent);
    }
    return static_cast<std::size_t>(exponent) < powers.size() ? powers[static_cast<std::size_t>(exponent)]
                                                              : std::numeric_limits<double>::infinity();
}

double BuildingLevelPrice(double priceBase, int levelIndex, int costDecreaseLevel) {
    // A cost decrease level of 3 leaves 0.7 of the price.
    const float reduction = 1.0f - 0.1f * static_cast<float>(costDecreaseLevel);
    return priceBase * BuildingPriceGrowthPower(levelIndex) * reduction;
}

BuildingQuote QuoteBuildingLevels(BuyQuantity selection, double priceBase, int level, int nextMilestoneLevel,
                                  int costDecreaseLevel, double gold) {
    BuildingQuote quote;
    switch (selection) {
    case BuyQuantity::x1:
        quote.quantity = 1;
        break;
    case BuyQuantity::x10:
        quote.quantity = 10;
        break;
    case BuyQuantity::x25:
        quote.quantity = 25;
        break;
    case BuyQuantity::xNext:
        // Level 30 with its next milestone at 50 quotes 20 levels. At level 0 the stored next
        // milestone is 0, so the first one, 10, is given directly.
        quote.quantity = level == 0 ? 10 : nextMilestoneLevel - level;
        break;
    case BuyQuantity::xMax:
        quote = QuoteMaxAffordable(priceBase, level, costDecreaseLevel, gold);
        break;
    default:
        ErrorLog::Write("Unknown buy qauntity" + VocabularyName(selection));
        quote.quantity = 1;
        break;
    }
    if (selection != BuyQuantity::xMax) {
        quote.totalPrice = SumOfLevelPrices(priceBase, level, costDecreaseLevel, quote.quantity);
    }
    // A negative quantity would sum to a price of 0 and pass the gold test, so it is ruled out
    // separately.
    quote.affordable = quote.quantity >= 0 && quote.totalPrice <= gold;
    return quote;
}

} // namespace vellomir
