#pragma once

#include "core/BuyQuantity.h"

namespace vellomir {

/// Price growth of every building per level owned.
inline constexpr double buildingPriceGrowth = 1.19;
/// The xMax quantity never buys more levels than this in one press.
inline constexpr int buyQuantityMaxLevels = 500;

/// 1.19^`exponent` for a non-negative exponent, exactly as `std::pow` gives it, from a table: prices
/// of hundreds of levels are read every frame. Beyond the range of a double it is infinity.
double BuildingPriceGrowthPower(int exponent);

/// Price of one building level: `priceBase` × 1.19^`levelIndex` × (1 − 0.1 × `costDecreaseLevel`),
/// where `levelIndex` counts the levels owned before it. The reduction is a single-precision factor.
double BuildingLevelPrice(double priceBase, int levelIndex, int costDecreaseLevel);

/// What the next press of a building's buy button would buy, and for how much.
struct BuildingQuote {
    /// Levels bought by the press.
    int quantity = 1;
    /// Sum of the prices of those levels, each at its own level.
    double totalPrice = 0.0;
    /// The gold covers the total: the button may buy.
    bool affordable = false;
};

/// Quotes a press for a building at `level` given the selected quantity, its next milestone, its
/// price base, the building cost reduction level and the gold held. Each level is priced exactly as
/// the purchase will pay it. An unknown selection is logged ("Unknown buy qauntity") and quoted as
/// one level.
BuildingQuote QuoteBuildingLevels(BuyQuantity selection, double priceBase, int level, int nextMilestoneLevel,
                                  int costDecreaseLevel, double gold);

} // namespace vellomir
