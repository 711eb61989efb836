#pragma once

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/UpgradeEvents.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "support/QuietLog.h"
#include "ui/UIButtonBuyQuantity.h"

#include <memory>

namespace vellomir {

/// A new game's record, live hubs, and every class-wide value of the economy back at its start, so
/// each test begins as a fresh game does and leaves nothing behind for the next.
class EconomyFixture : public QuietLog {
protected:
    void SetUp() override {
        QuietLog::SetUp();
        Data::data = std::make_shared<PlayerData>();
        Upgrade::upgrade = Upgrades{};
        UpgradeManager::tiersComplete = 0;
        UpgradeManager::upgradesBought = 0;
        UpgradeManager::tierCompleteLowest = 0;
        UpgradeManager::setupDone = false;
        UpgradeManager::firstTierComplete = false;
        BuildingManager::moneyPerSecond = 0.0;
        BuildingManager::highestQuantityBought = 0;
        BuildingManager::buildingsTotal = 0;
        BuildingManager::buildingMilestonesTotal = 0;
        BuildingManager::buildingsDiscovered = 0;
        BuildingManager::incomeRecalculateForce = true;
        UIButtonBuyQuantity::unlocked = false;
        UIButtonBuyQuantity::unlockAnimated = false;
        UIButtonBuyQuantity::buyQuantity = BuyQuantity::x1;
        EconomyInputs::Reset();
        EconomyHooks::Reset();
        EconomyOutputs::Reset();
        ErrorLog::Clear();
    }
    void TearDown() override {
        Data::data.reset();
        QuietLog::TearDown();
    }

    PlayerData& record() { return *Data::data; }

    UpgradeEvents upgradeEvents;
    HUDEvents hudEvents;
};

} // namespace vellomir
