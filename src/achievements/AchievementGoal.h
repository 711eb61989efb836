#pragma once

#include "achievements/AchType.h"

namespace vellomir {

/// A month and a day of it (a holiday's first day, or the day after its last).
struct MonthDay {
    int month = 1;
    int day = 1;
    friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

/// What one achievement asks for: the type and sub-type to measure and the target. Only the fields of
/// its own type are read; the others keep their defaults.
struct AchievementGoal {
    AchType achievementType = AchType::none;

    AchMoneyCoins moneyCoins = AchMoneyCoins::none;
    double moneyCoinsDouble = 0;
    int moneyCoinsInt = 0;
    /// A power of ten applied to `moneyCoinsDouble` (1.5 with 6 is 1.5 million).
    int notationNr = 0;

    AchBuildings buildings = AchBuildings::none;
    int buildingIndex = 0; ///< 0..15
    int buildingInt = 0;

    AchUpgrades upgrades = AchUpgrades::none;
    int upgradeTierToCheck = 0;

    AchElixirAscension elixirAscension = AchElixirAscension::none;
    double elixirAscensionDouble = 0;
    int elixirAscensionInt = 0;
    float elixirAscensionFloat = 0;

    AchSpeedStep speedStep = AchSpeedStep::none;
    int speedStepInt = 0;
    float speedStepTimer = 0; ///< seconds

    AchAbilityKatanaSlash abilityKatanaSlash = AchAbilityKatanaSlash::none;
    int abilityKatanaSlashInt = 0;
    float abilityKatanaSlashFloat = 0;

    AchAbilityRopeHook abilityRopeHook = AchAbilityRopeHook::none;
    int abilityRopeHookInt = 0;

    AchAbilityShurikenVortex abilityShurikenVortex = AchAbilityShurikenVortex::none;
    int abilityShurikenVortexInt = 0;

    AchAbilityEnergy abilityEnergy = AchAbilityEnergy::none;
    float energyFloat = 0;
    float energyInt = 0;
    /// Shares of a full energy bar, 0..1.
    float abilityEnergyPercentStart = 0;
    float abilityEnergyPercentEnd = 0;

    AchEnemies enemies = AchEnemies::none;
    int enemiesInt = 0;

    AchEvents events = AchEvents::none;
    int eventsInt = 0;

    AchTime time = AchTime::none;
    int timeInt = 0;

    AchAchievements achievements = AchAchievements::none;
    int achievementsInt = 0;

    AchIRLHolidays IRLHolidays = AchIRLHolidays::none;
    int IRLHolidayID = 0;
    MonthDay MonthDayStart;
    MonthDay MonthDayEnd;

    AchGeneral general = AchGeneral::none;
    float generalFloat = 0;

    AchChallenges challenges = AchChallenges::none;
    int challengesInt = 0;

    AchVipStore vipStore = AchVipStore::none;

    /// The sub-type of the goal's own type, as a number (0 for none).
    int SubType() const;
};

} // namespace vellomir
