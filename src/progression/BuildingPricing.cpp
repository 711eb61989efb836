#include "progression/BuildingPricing.h"

#include "engine/ErrorLog.h"

#include <cmath>

namespace vellomir {

double BuildingLevelPrice(double priceBase, int levelIndex, int costDecreaseLevel) {
    const float reduction = 1.0f - 0.1f * static_cast<float>(costDecreaseLevel);
    return priceBase * std::pow(buildingPriceGrowth, levelIndex) * reduction;
}

namespace {

// Each level is priced at its own level; the next one costs 1.19 times the one before.
double SumOfLevelPrices(double nextLevelPrice, int quantity) {
    double total = 0.0;
    double price = nextLevelPrice;
    for (int k = 0; k < quantity; ++k) {
        total += price;
        price *= buildingPriceGrowth;
    }
    return total;
}

// As many levels as the gold pays for (bounded), or one level when not even that is affordable.
BuildingQuote QuoteMaxAffordable(double nextLevelPrice, double gold) {
    BuildingQuote quote;
    quote.quantity = 0;
    double price = nextLevelPrice;
    while (quote.quantity < buyQuantityMaxLevels && quote.totalPrice + price <= gold) {
        quote.totalPrice += price;
        price *= buildingPriceGrowth;
        ++quote.quantity;
    }
    if (quote.quantity == 0) {
        quote.quantity = 1;
        quote.totalPrice = nextLevelPrice;
    }
    return quote;
}

} // namespace

BuildingQuote QuoteBuildingLevels(BuyQuantity selection, double nextLevelPrice, int level,
                                  int nextMilestoneLevel, double gold) {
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
        quote.quantity = level == 0 ? 10 : nextMilestoneLevel - level;
        break;
    case BuyQuantity::xMax:
        quote = QuoteMaxAffordable(nextLevelPrice, gold);
        break;
    default:
        ErrorLog::Write("Unknown buy qauntity" + VocabularyName(selection));
        quote.quantity = 1;
        break;
    }
    if (selection != BuyQuantity::xMax) {
        quote.totalPrice = SumOfLevelPrices(nextLevelPrice, quote.quantity);
    }
    quote.affordable = quote.quantity >= 0 && quote.totalPrice <= gold;
    return quote;
}

} // namespace vellomir
