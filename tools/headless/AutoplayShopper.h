#pragma once

#include "headless/AutoplayPolicy.h"

namespace vellomir {

class BuildingManager;
class UpgradeButton;
class UpgradeManager;

/// The autoplayer's purchases: it presses the same building and research buttons a player presses,
/// choosing by its policy, until nothing more is affordable (at most a few hundred presses a visit).
class AutoplayShopper {
public:
    explicit AutoplayShopper(AutoplayPolicy policy) : policy_(policy) {}

    /// One visit to the shop; returns the presses that bought something. `incomePerSecond` is what the
    /// player sees coming in (buildings and kills): best-payback weighs the wait for a level with it.
    int Shop(BuildingManager& buildings, UpgradeManager& research, double incomePerSecond) const;

    /// Whether any discovered building level or open research step costs no more than the gold.
    static bool AnythingAffordable(BuildingManager& buildings, UpgradeManager& research);
    /// The cheapest step not yet bought in the open, incomplete tiers.
    static UpgradeButton* CheapestResearch(UpgradeManager& research);

private:
    AutoplayPolicy policy_;
};

} // namespace vellomir
