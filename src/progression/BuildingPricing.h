#pragma once

#include "ui/BuyQuantity.h"

namespace vellomir {

/// Price growth of every building per level owned.
inline constexpr double buildingPriceGrowth = 1.19;
/// The xMax quantity never buys more levels than this in one press.
inline constexpr int buyQuantityMaxLevels = 500;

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

/// Quotes a press for a building at `level` whose next level costs `nextLevelPrice`, given the
/// selected quantity, the building's next milestone and the gold held. An unknown selection is
/// logged ("Unknown buy qauntity") and quoted as one level.
BuildingQuote QuoteBuildingLevels(BuyQuantity selection, double nextLevelPrice, int level,
                                  int nextMilestoneLevel, double gold);

} // namespace vellomir
