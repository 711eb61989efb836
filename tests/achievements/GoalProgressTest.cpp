/*
 * Runs CheckProgress on a large table of goals and compares the figure, target and completion flag
 * it returns. Each row holds one function that fills in a goal and another that fills in the
 * counters and the player's record; the fixture gives both fresh objects, then makes the call. The
 * first test expects the exact strings and no complaint in the error log. The second passes goals
 * that cannot be measured and expects an unmet result and a log line naming the goal. Strings and
 * flag are checked separately because the flag follows the raw numbers and further conditions, so
 * equal strings do not imply a goal that is met.
 */
#include "achievements/GoalProgress.h"

#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "support/QuietLog.h"

#include <functional>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using Goal = std::function<void(AchievementGoal&)>;
using Figures = std::function<void(AchievementCounters&, PlayerData&)>;

// One row of the table, filled by position, so the order of the members must match the rows.
struct Case {
    const char* name;
    // Sets the type, the matching sub-type and the target fields on a default goal; what it leaves
    // out keeps its default.
    Goal goal;
    // Gets both sources of figures, since some goals read the session's counters and others the
    // saved record. A row that leaves both untouched tests the defaults.
    Figures figures;
    // The display strings. They are empty where a goal has no number to show, such as one that
    // just asks for something to be opened.
    std::string now;
    std::string max;
    // Decided by CheckProgress from the unrounded values, so it can be false although both strings
    // read the same.
    bool complete;
};

class GoalProgressTest : public QuietLog {
protected:
    // Turns one row into a Progress. Both functions run before the call, and they write to
    // different objects, so their order between themselves does not matter.
    Progress Check(const Case& test) {
        // One test sends every row through the same fixture object. Without this reset a value
        // such as buildingLevel[3] = 1 from the tavern rows would still be there for the rows
        // after them.
        record = PlayerData{};
        AchievementCounters counters;
        // The counters hold a pointer to the record, so what the row writes through its second
        // argument further down is what CheckProgress reads.
        counters.record = &record;
        // A fixed moment keeps the result independent of the machine's clock.
        counters.now = DateTime::FromCivil(2026, 6, 15, 12);
        AchievementGoal goal;
        test.goal(goal);
        test.figures(counters, record);
        // The list ID 3 and ID 4 turn up in the log line for a goal that cannot be measured; the
        // second test looks for them.
        return CheckProgress(goal, counters, 3, 4);
    }
    Runtime runtime; // the figures are shown in the player's notation
    // A member and not a local, because counters.record points at it during the call.
    PlayerData record;
};

// Every sub-type's figure, target and completion, each just short of its goal and at it.
const std::vector<Case>& Cases() {
    using T = AchType;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambdas take auto& to keep the rows short; std::function settles the real types,
    // and an unused argument is left unnamed.
    static const std::vector<Case> cases = {
        // Money and coins.
        {"gold this ascension 1.5 × 10^6, short",
         [](auto& g) {
             // The target is moneyCoinsDouble times ten to the power of notationNr, here
             // 1'500'000. The figure 1'499'900 is cut to two decimals, "1.49 M"; rounding would
             // show "1.50 M" and look reached.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::moneyTotalDOU;
             g.moneyCoinsDouble = 1.5;
             g.notationNr = 6;
         },
         [](auto&, auto& r) { r.goldTotalAscension = 1.4999e6; }, "1.49 M", "1.50 M", false},
        {"gold this ascension 1.5 × 10^6, reached",
         [](auto& g) {
             // Being exactly at the target is enough, so the comparison includes equality.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::moneyTotalDOU;
             g.moneyCoinsDouble = 1.5;
             g.notationNr = 6;
         },
         [](auto&, auto& r) {
             r.goldTotalAscension = 1.5e6;
             // The lifetime total stays at zero to show that the sum since the last ascension is
             // what counts.
             r.goldTotalLifetime = 0;
         },
         "1.50 M", "1.50 M", true},
        {"gold held",
         [](auto& g) {
             // With notationNr left at its default, 500 is taken as it stands. Gold below a
             // thousand is shown with one decimal and no suffix.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::moneyNowDOU;
             g.moneyCoinsDouble = 500;
         },
         [](auto&, auto& r) { r.gold = 500; }, "500.0", "500.0", true},
        {"gold per second",
         [](auto& g) {
             // 2 × 10^3 makes 2'000, and 1'999 is again cut, to "1.99 K".
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::moneyPerSecondDOU;
             g.moneyCoinsDouble = 2;
             g.notationNr = 3;
         },
         [](auto&, auto& r) { r.gpsFull = 1999; }, "1.99 K", "2.00 K", false},
        {"coin value",
         [](auto& g) {
             // This figure comes from the counters and not from the record. It is not capped at
             // the target: 41 is shown against 40.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::coinValueDOU;
             g.moneyCoinsDouble = 40;
         },
         [](auto& c, auto&) { c.coinValueEffective = 41; }, "41.0", "40.0", true},
        {"coins picked up",
         [](auto& g) {
             // Whole counts are written out with an apostrophe between thousands, where gold would
             // turn to a suffix. The target is read from moneyCoinsInt and is not scaled.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::coinsCollectedINT;
             g.moneyCoinsInt = 10000;
         },
         [](auto&, auto& r) { r.coinCollectedLifetime = 9999; }, "9'999", "10'000", false},
        {"emeralds",
         [](auto& g) {
             // The four gemstone goals share moneyCoinsInt as their target, and the sub-type picks
             // which count of the record is compared with it.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::emeraldsCollectedINT;
             g.moneyCoinsInt = 5;
         },
         [](auto&, auto& r) { r.emeraldCollectedLifetime = 5; }, "5", "5", true},
        {"sapphires",
         [](auto& g) {
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::SapphiresCollectedINT;
             g.moneyCoinsInt = 5;
         },
         [](auto&, auto& r) { r.sapphireCollectedLifetime = 4; }, "4", "5", false},
        {"rubies",
         [](auto& g) {
             // Six against five shows that overshooting keeps the goal met and the real count
             // visible.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::RubiesCollectedINT;
             g.moneyCoinsInt = 5;
         },
         [](auto&, auto& r) { r.rubyCollectedLifetime = 6; }, "6", "5", true},
        {"diamonds",
         [](auto& g) {
             // Nothing is filled in, so the count is the default zero, which is shown as "0" and
             // not left empty.
             g.achievementType = T::moneyCoins;
             g.moneyCoins = AchMoneyCoins::DiamondsCollectedINT;
             g.moneyCoinsInt = 1;
         },
         [](auto&, auto&) {}, "0", "1", false},
        // Buildings.
        {"levels bought at once",
         [](auto& g) {
             // Compares the largest quantity bought in one go, which the counters supply.
             g.achievementType = T::buildings;
             g.buildings = AchBuildings::buyBuildingQuantityAtOnceINT;
             g.buildingInt = 100;
         },
         [](auto& c, auto&) { c.highestQuantityBought = 100; }, "100", "100", true},
        {"building levels in all",
         [](auto& g) {
             // The total is taken ready-made from the counters. The record's building levels stay
             // untouched here, so the 249 cannot be a sum of them.
             g.achievementType = T::buildings;
             g.buildings = AchBuildings::levelBuildingTotalINT;
             g.buildingInt = 250;
         },
         [](auto& c, auto&) { c.buildingsTotal = 249; }, "249", "250", false},
        {"one building's level",
         [](auto& g) {
             // buildingIndex chooses the entry of buildingLevel to read, and buildingInt is the
             // level wanted.
             g.achievementType = T::buildings;
             g.buildings = AchBuildings::levelBuildingInduvidualINT;
             g.buildingIndex = 15;
             g.buildingInt = 25;
         },
         [](auto&, auto& r) {
             r.buildingLevel[15] = 25;
             // Index 0 is held at zero, so reading the wrong building would show "0" and fail the
             // row.
             r.buildingLevel[0] = 0;
         },
         "25", "25", true},
        {"tavern without research",
         [](auto& g) {
             // Needs a level in building 3 while no research has been bought in this ascension.
             // There is no amount to show, so both strings are empty.
             g.achievementType = T::buildings;
             g.buildings = AchBuildings::noTierBuildingFinish;
         },
         [](auto&, auto& r) { r.buildingLevel[3] = 1; }, "", "", true},
        {"tavern after research",
         [](auto& g) {
             g.achievementType = T::buildings;
             g.buildings = AchBuildings::noTierBuildingFinish;
         },
         [](auto&, auto& r) {
             r.buildingLevel[3] = 1;
             // A single upgrade in this ascension is enough to spoil the goal, although the
             // building's level is the same as above.
             r.upgradesAscension = 1;
         },
         "", "", false},
        // Research.
        {"tiers finished",
         [](auto& g) {
             // Here upgradeTierToCheck is the number of finished tiers wanted, compared with
             // tiersComplete: 9 of 10 is short.
             g.achievementType = T::upgrades;
             g.upgrades = AchUpgrades::finishTier;
             g.upgradeTierToCheck = 10;
         },
         [](auto& c, auto&) { c.tiersComplete = 9; }, "9", "10", false},
        {"a tier without buildings",
         [](auto& g) {
             // One finished tier is enough as long as buildingsTotal is zero, which is its default
             // here.
             g.achievementType = T::upgrades;
             g.upgrades = AchUpgrades::noBuildingTierFinish;
         },
         [](auto& c, auto&) { c.tiersComplete = 1; }, "", "", true},
        {"a tier, but with buildings",
         [](auto& g) {
             g.achievementType = T::upgrades;
             g.upgrades = AchUpgrades::noBuildingTierFinish;
         },
         [](auto& c, auto&) {
             c.tiersComplete = 1;
             // One building level alone turns the row above into an unmet goal.
             c.buildingsTotal = 1;
         },
         "", "", false},
        {"a tier skipping the first",
         [](auto& g) {
             // Met when some tier is finished while the first one is not.
             g.achievementType = T::upgrades;
             g.upgrades = AchUpgrades::skippingTier;
         },
         [](auto& c, auto&) {
             c.tiersComplete = 1;
             // Set explicitly so that the row does not lean on the flag's default.
             c.firstTierComplete = false;
         },
         "", "", true},
        {"the first tier done is no skip",
         [](auto& g) {
             g.achievementType = T::upgrades;
             g.upgrades = AchUpgrades::skippingTier;
         },
         [](auto& c, auto&) {
             c.tiersComplete = 1;
             // The same single tier, but now it is the first, so nothing was skipped.
             c.firstTierComplete = true;
         },
         "", "", false},
        // Ascension and elixir.
        {"elixir lifetime",
         [](auto& g) {
             // Elixir is written as a whole number with separators, so 1000 reads "1'000" where
             // gold would carry decimals.
             g.achievementType = T::elixirAscension;
             g.elixirAscension = AchElixirAscension::elixirLifetimeDOU;
             g.elixirAscensionDouble = 1000;
         },
         [](auto&, auto& r) { r.elixirTotal = 1000; }, "1'000", "1'000", true},
        {"skills bought",
         [](auto& g) {
             // Counted over the lifetime, like the ascensions in the next row, so both come from
             // the record.
             g.achievementType = T::elixirAscension;
             g.elixirAscension = AchElixirAscension::skillsBoughtINT;
             g.elixirAscensionInt = 10;
         },
         [](auto&, auto& r) { r.skillsLifetime = 9; }, "9", "10", false},
        {"ascensions",
         [](auto& g) {
             g.achievementType = T::elixirAscension;
             g.elixirAscension = AchElixirAscension::timesAscendedINT;
             g.elixirAscensionInt = 3;
         },
         [](auto&, auto& r) { r.ascendedTimesLifetime = 3; }, "3", "3", true},
        {"elixir in one ascension",
         [](auto& g) {
             // The figure 4999.6 is rounded for display and reads the same as the target, but the
             // comparison uses the raw value, so the goal is still unmet.
             g.achievementType = T::elixirAscension;
             g.elixirAscension = AchElixirAscension::elixirInOneAscensionDOU;
             g.elixirAscensionDouble = 5000;
         },
         [](auto&, auto& r) { r.elixirMostGotAscending = 4999.6; }, "5'000", "5'000", false},
        {"elixir income bonus",
         [](auto& g) {
             // Both values are fractions that are shown as percentages: 0.5 becomes "50". Since
             // 0.5 has an exact float form, the equality at the goal is reliable.
             g.achievementType = T::elixirAscension;
             g.elixirAscension = AchElixirAscension::bonusMPSReachedFLO;
             g.elixirAscensionFloat = 0.5f;
         },
         [](auto&, auto& r) { r.elixirBonusGps = 0.5f; }, "50", "50", true},
        {"no ascension yet this start",
         [](auto& g) {
             g.achievementType = T::elixirAscension;
             // The value -1 marks that no ascension has happened since the start. It is below one
             // as well, so testing just for less than one would hand out the achievement at once.
             g.elixirAscension = AchElixirAscension::noElixirAscend;
         },
         [](auto& c, auto&) { c.elixirGotThisAscension = -1; }, "", "", false},
        {"an ascension for less than one elixir",
         [](auto& g) {
             g.achievementType = T::elixirAscension;
             // The accepted range starts at zero and ends before one; 0.9 lies inside it.
             g.elixirAscension = AchElixirAscension::noElixirAscend;
         },
         [](auto& c, auto&) { c.elixirGotThisAscension = 0.9; }, "", "", true},
        {"an ascension for one elixir",
         [](auto& g) {
             g.achievementType = T::elixirAscension;
             // The upper end is excluded: one elixir is already too much.
             g.elixirAscension = AchElixirAscension::noElixirAscend;
         },
         [](auto& c, auto&) { c.elixirGotThisAscension = 1; }, "", "", false},
        {"ascend in each zone",
         [](auto& g) {
             // The goal carries no target of its own. The 10 comes from zoneVisitContinGoal, which
             // the visit to every zone further down uses too, while the figure here is
             // zoneAscendOrder.
             g.achievementType = T::elixirAscension;
             g.elixirAscension = AchElixirAscension::ascendEachZone;
         },
         [](auto& c, auto&) {
             c.zoneAscendOrder = 10;
             c.zoneVisitContinGoal = 10;
         },
         "10", "10", true},
        // Speed steps.
        {"speed step reached",
         [](auto& g) {
             // Compares the current step in the counters with speedStepInt.
             g.achievementType = T::speedStep;
             g.speedStep = AchSpeedStep::reachStep;
             g.speedStepInt = 8;
         },
         [](auto& c, auto&) { c.speedStepNow = 8; }, "8", "8", true},
        {"speed step in a challenge",
         [](auto& g) {
             // During a challenge the step does not count. Step 12 would beat 8, but the figure is
             // blank and the goal unmet, while the target stays readable.
             g.achievementType = T::speedStep;
             g.speedStep = AchSpeedStep::reachStep;
             g.speedStepInt = 8;
         },
         [](auto& c, auto&) {
             c.speedStepNow = 12;
             c.inChallenge = true;
         },
         "", "8", false},
        {"speed step 8 held 30 s",
         [](auto& g) {
             // The target packs two numbers as seconds, bar, step, which the description text
             // later puts into its two places. The time comes from speedStepActiveCounter at index
             // 8, and 29.5 is cut to "29".
             g.achievementType = T::speedStep;
             g.speedStep = AchSpeedStep::maintainSpeedStepFor;
             g.speedStepInt = 8;
             g.speedStepTimer = 30;
         },
         [](auto& c, auto&) { c.speedStepActiveCounter[8] = 29.5f; }, "29", "30|8", false},
        {"speed step bare-handed",
         [](auto& g) {
             // Uses the same counter per step, here at index 5, with the extra condition that no
             // building levels are owned.
             g.achievementType = T::speedStep;
             g.speedStep = AchSpeedStep::noUpgradeSpeedStep;
             g.speedStepInt = 5;
             g.speedStepTimer = 10;
         },
         [](auto& c, auto&) { c.speedStepActiveCounter[5] = 10; }, "10", "10|5", true},
        {"speed step with a building",
         [](auto& g) {
             g.achievementType = T::speedStep;
             g.speedStep = AchSpeedStep::noUpgradeSpeedStep;
             g.speedStepInt = 5;
             g.speedStepTimer = 10;
         },
         [](auto& c, auto&) {
             c.speedStepActiveCounter[5] = 10;
             // The ten seconds are there, but one building level rules the goal out. The figure
             // becomes "-" and the target stays.
             c.buildingsTotal = 1;
         },
         "-", "10|5", false},
        // Katana.
        {"katana kills",
         [](auto& g) {
             // Kills with the katana have a lifetime count of their own in the record.
             g.achievementType = T::abilityKatanaSlash;
             g.abilityKatanaSlash = AchAbilityKatanaSlash::enemiesDestroyed;
             g.abilityKatanaSlashInt = 1000;
         },
         [](auto&, auto& r) { r.katanaSlashEnemiesDestroyedLifetime = 1000; }, "1'000", "1'000", true},
        {"katana spam",
         [](auto& g) {
             // The time is a float in the counters and is cut to whole seconds for display, so
             // 19.9 reads "19" and is still short of 20.
             g.achievementType = T::abilityKatanaSlash;
             g.abilityKatanaSlash = AchAbilityKatanaSlash::katanaSpam;
             g.abilityKatanaSlashFloat = 20;
         },
         [](auto& c, auto&) { c.spamButtonKatanaAchieveTimer = 19.9f; }, "19", "20", false},
        // Rope hook.
        {"rope hook open",
         [](auto& g) {
             // Unlock goals just pass on a flag. Without an amount, figure and target are both
             // empty.
             g.achievementType = T::abilityRopeHook;
             g.abilityRopeHook = AchAbilityRopeHook::ropeHookUnlocked;
         },
         [](auto& c, auto&) { c.ropeHookUnlocked = true; }, "", "", true},
        {"rope hook kills",
         [](auto& g) {
             g.achievementType = T::abilityRopeHook;
             g.abilityRopeHook = AchAbilityRopeHook::enemiesDestroyed;
             g.abilityRopeHookInt = 50;
         },
         [](auto&, auto& r) { r.ropeHookEnemiesDestroyedLifetime = 49; }, "49", "50", false},
        {"rope hook shieldbearers",
         [](auto& g) {
             // Shieldbearers have a count apart from the rope hook's kills in general, so this row
             // fills that one and leaves the other at zero.
             g.achievementType = T::abilityRopeHook;
             g.abilityRopeHook = AchAbilityRopeHook::shieldbearerDestroyed;
             g.abilityRopeHookInt = 5;
         },
         [](auto&, auto& r) { r.ropeHookShieldbearerDestroyedLifetime = 5; }, "5", "5", true},
        {"shieldbearer the wrong way",
         [](auto& g) {
             // The flag arrives already decided in the counters; CheckProgress only has to report
             // it.
             g.achievementType = T::abilityRopeHook;
             g.abilityRopeHook = AchAbilityRopeHook::shieldbearerReverse;
         },
         [](auto& c, auto&) { c.shieldbearerReversedEarned = true; }, "", "", true},
        // Vortex.
        {"vortex open",
         [](auto& g) {
             // With nothing filled in, the unlock flag keeps its default and the goal is unmet.
             g.achievementType = T::abilityShurikenVortex;
             g.abilityShurikenVortex = AchAbilityShurikenVortex::shurikenVortexUnlocked;
         },
         [](auto&, auto&) {}, "", "", false},
        {"vortex kills",
         [](auto& g) {
             g.achievementType = T::abilityShurikenVortex;
             g.abilityShurikenVortex = AchAbilityShurikenVortex::enemiesDestroyedINT;
             g.abilityShurikenVortexInt = 100;
         },
         [](auto&, auto& r) { r.shurikenVortexEnemiesDestroyedLifetime = 100; }, "100", "100", true},
        {"vortex kills in one",
         [](auto& g) {
             // Looks at the kills of one single use, held in the counters, and not at the lifetime
             // count of the row before.
             g.achievementType = T::abilityShurikenVortex;
             g.abilityShurikenVortex = AchAbilityShurikenVortex::destroyTonsOfEnemiesINT;
             g.abilityShurikenVortexInt = 6;
         },
         [](auto& c, auto&) { c.vortexEnemiesDestroyedInOneAction = 5; }, "5", "6", false},
        {"vortex fireflies",
         [](auto& g) {
             // Fireflies hit by the vortex again have a separate count in the record.
             g.achievementType = T::abilityShurikenVortex;
             g.abilityShurikenVortex = AchAbilityShurikenVortex::destroyFireflyINT;
             g.abilityShurikenVortexInt = 3;
         },
         [](auto&, auto& r) { r.shurikenVortexFireflyDestroyedLifetime = 3; }, "3", "3", true},
        // Energy.
        {"energy open",
         [](auto& g) {
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyUnlocked;
         },
         [](auto& c, auto&) { c.energyUnlocked = true; }, "", "", true},
        {"energy time in all",
         [](auto& g) {
             // The target is in seconds and is shown as hours, minutes and seconds: 3600 becomes
             // "1:00:00" and 3599 becomes "0:59:59".
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyTimeTotalFLOAT;
             g.energyFloat = 3600;
         },
         [](auto&, auto& r) { r.energyTimerTotalLifetime = 3599; }, "0:59:59", "1:00:00", false},
        {"full energy, then away",
         [](auto& g) {
             // Three conditions must hold together: the energy was started at full charge, the
             // player has stayed away since, and the time after it ended has reached energyFloat.
             // The target is shown but the figure is blank.
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyUseAllAndBeAfkFLOAT;
             g.energyFloat = 60;
         },
         [](auto& c, auto&) {
             c.energyActivatedAtPercent = 1;
             c.energyAfk = true;
             c.energyTimeAfterEnded = 60;
         },
         "", "0:01:00", true},
        {"full energy, then a tap",
         [](auto& g) {
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyUseAllAndBeAfkFLOAT;
             g.energyFloat = 60;
         },
         [](auto& c, auto&) {
             c.energyActivatedAtPercent = 1;
             // The charge and the 60 seconds are as before; the missing away flag alone keeps this
             // unmet.
             c.energyAfk = false;
             c.energyTimeAfterEnded = 60;
         },
         "", "0:01:00", false},
        {"energy pressed empty",
         [](auto& g) {
             // Counts presses of the button while the charge is zero. The number of presses must
             // exceed energyInt, so it takes 11 for a value of 10, unlike the counts that are met
             // on reaching their target.
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energySpamTapNoChargeINT;
             g.energyInt = 10;
         },
         [](auto& c, auto&) {
             c.timesEnergyButtonPressed = 11;
             c.energyActivatedAtPercent = 0;
         },
         "", "", true},
        {"energy pressed ten times only",
         [](auto& g) {
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energySpamTapNoChargeINT;
             g.energyInt = 10;
         },
         [](auto& c, auto&) {
             // Exactly ten presses sit on the limit and do not pass it.
             c.timesEnergyButtonPressed = 10;
             c.energyActivatedAtPercent = 0;
         },
         "", "", false},
        {"energy at its lowest",
         [](auto& g) {
             // The charge at the moment of use must fall in the window from start to end; 0.02
             // lies between 0 and 0.05.
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyActivateAtMinimumFLOAT;
             g.abilityEnergyPercentStart = 0;
             g.abilityEnergyPercentEnd = 0.05f;
         },
         [](auto& c, auto&) { c.energyActivatedAtPercent = 0.02f; }, "", "", true},
        {"energy just before full",
         [](auto& g) {
             // The window runs from 0.95 up to 1, but a full charge of 1 does not count, as the
             // goal asks for a moment before the maximum.
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyActivateBeforeMaxFLOAT;
             g.abilityEnergyPercentStart = 0.95f;
             g.abilityEnergyPercentEnd = 1;
         },
         [](auto& c, auto&) { c.energyActivatedAtPercent = 1; }, "", "", false},
        {"both skills in one energy",
         [](auto& g) {
             // Both skills must have been used while the energy is on, so three flags are needed
             // together.
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyUseBothSkills;
         },
         [](auto& c, auto&) {
             c.energyOn = true;
             c.ropeHookUsedWithEnergy = true;
             c.shurikenVortexUsedWithEnergy = true;
         },
         "", "", true},
        {"one skill in one energy",
         [](auto& g) {
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::energyUseBothSkills;
         },
         [](auto& c, auto&) {
             c.energyOn = true;
             // The vortex flag is left at its default, and one skill is not enough.
             c.ropeHookUsedWithEnergy = true;
         },
         "", "", false},
        {"fireflies in one energy",
         [](auto& g) {
             // Counts within the current energy cycle, which is why the figure sits in the
             // counters and not in the record.
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::twoFirefliesWithEnergyINT;
             g.energyInt = 2;
         },
         [](auto& c, auto&) { c.firefliesDestroyedThisEnergyCycle = 2; }, "2", "2", true},
        {"effective energy",
         [](auto& g) {
             // This time is shown as minutes and seconds with two digits each: 75 becomes "01:15".
             // The total energy time above has an hours part instead.
             g.achievementType = T::abilityEnergy;
             g.abilityEnergy = AchAbilityEnergy::effectiveEnergy;
             g.energyFloat = 90;
         },
         [](auto& c, auto&) { c.effectiveEnergyTimerNow = 75; }, "01:15", "01:30", false},
        // Enemies.
        {"enemies",
         [](auto& g) {
             // The grand total; the kinds of enemy in the next rows each have their own lifetime
             // count. Here enemiesInt is the number of kills wanted.
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::destroyEnemiesTotal;
             g.enemiesInt = 100000;
         },
         [](auto&, auto& r) { r.enemiesDestroyedTotalLifetime = 100000; }, "100'000", "100'000", true},
        {"samurai",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::destroySamurai;
             g.enemiesInt = 10;
         },
         [](auto&, auto& r) { r.samuraiDestroyedLifetime = 9; }, "9", "10", false},
        {"spearmen",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::destroySpearman;
             g.enemiesInt = 10;
         },
         [](auto&, auto& r) { r.spearmanDestroyedLifetime = 10; }, "10", "10", true},
        {"hellhounds",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::destroyHellhounds;
             g.enemiesInt = 10;
         },
         [](auto&, auto& r) { r.hellhoundDestroyedLifetime = 11; }, "11", "10", true},
        {"shieldbearers",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::destroyShieldbearer;
             g.enemiesInt = 10;
         },
         [](auto&, auto&) {}, "0", "10", false},
        {"rare hellhound",
         [](auto& g) {
             // For this sub-type enemiesInt is no amount but the kind of enemy: 0 samurai, 1
             // hellhound, 2 spearman, 3 shieldbearer. The matching flag in the record must be set,
             // and nothing is shown.
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::enemyRandomDropINT;
             g.enemiesInt = 1;
         },
         [](auto&, auto& r) {
             r.randomColorGotHellhound = true;
             // More than ten kills in total are needed besides the flag; 11 is the smallest count
             // that passes.
             r.enemiesDestroyedTotalLifetime = 11;
         },
         "", "", true},
        {"rare hellhound among ten kills",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::enemyRandomDropINT;
             g.enemiesInt = 1;
         },
         [](auto&, auto& r) {
             r.randomColorGotHellhound = true;
             // Ten kills do not pass yet, even though the rare hellhound was met.
             r.enemiesDestroyedTotalLifetime = 10;
         },
         "", "", false},
        {"rare spearman",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::enemyRandomDropINT;
             g.enemiesInt = 2;
         },
         [](auto&, auto& r) {
             // The flag set is the samurai's while the goal asks for kind 2, so a rare enemy of
             // another kind must not count. The 50 kills rule out the kill limit as the reason.
             r.randomColorGotSamurai = true;
             r.enemiesDestroyedTotalLifetime = 50;
         },
         "", "", false},
        {"rare shieldbearer",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::enemyRandomDropINT;
             g.enemiesInt = 3;
         },
         [](auto&, auto& r) {
             // Kind 3 paired with its own flag.
             r.randomColorGotShieldbearer = true;
             r.enemiesDestroyedTotalLifetime = 50;
         },
         "", "", true},
        {"rare samurai",
         [](auto& g) {
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::enemyRandomDropINT;
             g.enemiesInt = 0;
         },
         [](auto&, auto& r) {
             // The same flag that failed for the spearman passes here, because kind 0 is the
             // samurai.
             r.randomColorGotSamurai = true;
             r.enemiesDestroyedTotalLifetime = 50;
         },
         "", "", true},
        {"picky ninja",
         [](auto& g) {
             // Its figure is a running counter of its own and not one of the kill totals.
             g.achievementType = T::enemies;
             g.enemies = AchEnemies::pickyNinja;
             g.enemiesInt = 20;
         },
         [](auto& c, auto&) { c.pickyNinja = 20; }, "20", "20", true},
        // Fireflies and events.
        {"fireflies",
         [](auto& g) {
             // Event goals compare eventsInt with a count that the sub-type picks, mostly from the
             // record.
             g.achievementType = T::events;
             g.events = AchEvents::firefliesDestroyed;
             g.eventsInt = 1000;
         },
         [](auto&, auto& r) { r.fireflyDestroyedLifetime = 999; }, "999", "1'000", false},
        {"big coin drops",
         [](auto& g) {
             g.achievementType = T::events;
             g.events = AchEvents::coinDropBigTriggered;
             g.eventsInt = 2;
         },
         [](auto&, auto& r) { r.eventCountCoinDropBigLifetime = 2; }, "2", "2", true},
        {"swarms",
         [](auto& g) {
             g.achievementType = T::events;
             g.events = AchEvents::fireflySwarmTriggered;
             g.eventsInt = 2;
         },
         [](auto&, auto& r) { r.eventCountFireflySwarmLifetime = 1; }, "1", "2", false},
        {"taps on one firefly",
         [](auto& g) {
             // Uses the highest number of taps that one firefly has received, not a sum over
             // several fireflies.
             g.achievementType = T::events;
             g.events = AchEvents::spamTapFirefly;
             g.eventsInt = 10;
         },
         [](auto&, auto& r) { r.highestPlayerClicksOnOneFireflyLifetime = 10; }, "10", "10", true},
        {"gemstone fevers",
         [](auto& g) {
             g.achievementType = T::events;
             g.events = AchEvents::fireflyGemstoneFeverTriggered;
             g.eventsInt = 3;
         },
         [](auto&, auto& r) { r.eventCountGemstoneFeverLifetime = 3; }, "3", "3", true},
        {"fireflies missed in a row",
         [](auto& g) {
             // This is a count in a row, kept in the record, so it reads as a streak and not as a
             // lifetime total.
             g.achievementType = T::events;
             g.events = AchEvents::missedFireflies;
             g.eventsInt = 5;
         },
         [](auto&, auto& r) { r.fireflyMissedInRow = 4; }, "4", "5", false},
        {"firefly caught on arrival",
         [](auto& g) {
             // Being in time is a yes or no that the counters deliver, so there is no figure. The
             // goal for catching one as it leaves, next, works the same way.
             g.achievementType = T::events;
             g.events = AchEvents::fireflyCameraTimingBefore;
         },
         [](auto& c, auto&) { c.fireflyDestroyedJustAfterAppear = true; }, "", "", true},
        {"firefly caught leaving",
         [](auto& g) {
             g.achievementType = T::events;
             g.events = AchEvents::fireflyCameraTimingAfter;
         },
         [](auto&, auto&) {}, "", "", false},
        // Days.
        {"days in a row",
         [](auto& g) {
             // Consecutive and different days are two separate figures in the record, and the
             // sub-type decides which one is compared with timeInt.
             g.achievementType = T::time;
             g.time = AchTime::consecutiveDays;
             g.timeInt = 7;
         },
         [](auto&, auto& r) { r.daysPlayedConsecutive = 7; }, "7", "7", true},
        {"different days",
         [](auto& g) {
             g.achievementType = T::time;
             g.time = AchTime::differentDays;
             g.timeInt = 30;
         },
         [](auto&, auto& r) { r.daysPlayedDifferent = 29; }, "29", "30", false},
        {"away income banked",
         [](auto& g) {
             // The figure behind this sub-type is awayIncomeBankOpened, which its name does not
             // suggest.
             g.achievementType = T::time;
             g.time = AchTime::getDoubleReward;
             g.timeInt = 1;
         },
         [](auto&, auto& r) { r.awayIncomeBankOpened = 1; }, "1", "1", true},
        // The achievements.
        {"achievements open",
         [](auto& g) {
             g.achievementType = T::achievements;
             g.achievements = AchAchievements::achievementsUnlocked;
         },
         [](auto& c, auto&) { c.achievementsUnlocked = true; }, "", "", true},
        {"achievements earned",
         [](auto& g) {
             // The number of earned achievements is handed in through the counters and is not
             // worked out from the record here.
             g.achievementType = T::achievements;
             g.achievements = AchAchievements::achievementsCompletedTotalINT;
             g.achievementsInt = 25;
         },
         [](auto& c, auto&) { c.achievementsDone = 24; }, "24", "25", false},
        {"the hidden one",
         [](auto& g) {
             // A flag in the saved record, unlike the unlock flag of the achievements, which comes
             // from the counters.
             g.achievementType = T::achievements;
             g.achievements = AchAchievements::clickHiddenAchievement;
         },
         [](auto&, auto& r) { r.hiddenAchievementFound = true; }, "", "", true},
        // Holidays: the window is tested on its own below.
        {"every holiday",
         [](auto& g) {
             g.achievementType = T::IRLHolidays;
             g.IRLHolidays = AchIRLHolidays::holidaysAll;
         },
         [](auto&, auto& r) {
             // The figure is the number of flags set. Filling all twelve and clearing the last,
             // index 11, leaves 11, and the target is the fixed count of twelve.
             r.holidayEventsCompleted.fill(true);
             r.holidayEventsCompleted[11] = false;
         },
         "11", "12", false},
        {"every holiday, all twelve",
         [](auto& g) {
             g.achievementType = T::IRLHolidays;
             g.IRLHolidays = AchIRLHolidays::holidaysAll;
         },
         [](auto&, auto& r) { r.holidayEventsCompleted.fill(true); }, "12", "12", true},
        // General.
        {"abilities ready unused",
         [](auto& g) {
             // generalFloat is a number of seconds here, shown plainly as "60" and not as a clock
             // time.
             g.achievementType = T::general;
             g.general = AchGeneral::skillOnCooldown;
             g.generalFloat = 60;
         },
         [](auto& c, auto&) { c.timedTotalTimer = 60; }, "60", "60", true},
        {"every ability pressed",
         [](auto& g) {
             g.achievementType = T::general;
             g.general = AchGeneral::spamAllAbilites;
             g.generalFloat = 30;
         },
         [](auto& c, auto&) { c.spamButtonTotalAchieveTimer = 12; }, "12", "30", false},
        {"every zone",
         [](auto& g) {
             // As with ascending in each zone, the target comes from zoneVisitContinGoal, but the
             // figure is zoneVisitContin.
             g.achievementType = T::general;
             g.general = AchGeneral::visitAllZones;
         },
         [](auto& c, auto&) {
             c.zoneVisitContin = 10;
             c.zoneVisitContinGoal = 10;
         },
         "10", "10", true},
        {"quick restarts",
         [](auto& g) {
             g.achievementType = T::general;
             g.general = AchGeneral::restartGame;
             g.generalFloat = 3;
         },
         [](auto& c, auto& r) {
             // The count of restarts alone is not enough; this flag must be set too.
             c.restartGameEarnable = true;
             r.achGameRestartsDone = 3;
         },
         "3", "3", true},
        {"slow restarts",
         [](auto& g) {
             g.achievementType = T::general;
             g.general = AchGeneral::restartGame;
             g.generalFloat = 3;
         },
         [](auto& c, auto& r) {
             // Figure and target both read "3", yet the goal is unmet because the flag is off. The
             // display gives no hint of the extra condition.
             c.restartGameEarnable = false;
             r.achGameRestartsDone = 3;
         },
         "3", "3", false},
        {"away hours",
         [](auto& g) {
             // The figure is in hours and is shown as hours and minutes, so 23.5 becomes "23:30".
             // The target stays a plain "24".
             g.achievementType = T::general;
             g.general = AchGeneral::awayTimerCap;
             g.generalFloat = 24;
         },
         [](auto&, auto& r) { r.achPerfectAwayBonusHoursTimer = 23.5; }, "23:30", "24", false},
        {"chat opened",
         [](auto& g) {
             // The goals for opening something outside the game are flags in the counters and show
             // no numbers.
             g.achievementType = T::general;
             g.general = AchGeneral::openDiscord;
         },
         [](auto& c, auto&) { c.discordOpened = true; }, "", "", true},
        {"forum opened",
         [](auto& g) {
             g.achievementType = T::general;
             g.general = AchGeneral::openReddit;
         },
         [](auto&, auto&) {}, "", "", false},
        {"looks changed",
         [](auto& g) {
             g.achievementType = T::general;
             g.general = AchGeneral::skinChanger;
             // The target is cut to a whole number before comparing, so 5.9 asks for five changes
             // and five are enough.
             g.generalFloat = 5.9f;
         },
         [](auto& c, auto&) { c.skinChanges = 5; }, "", "", true},
        {"two languages",
         [](auto& g) {
             // A multilingualTimes of 1 is not enough here.
             g.achievementType = T::general;
             g.general = AchGeneral::multilingual;
         },
         [](auto& c, auto&) { c.multilingualTimes = 1; }, "", "", false},
        {"notation changed",
         [](auto& g) {
             // One change is enough, in contrast to the languages above.
             g.achievementType = T::general;
             g.general = AchGeneral::changeNotation;
         },
         [](auto& c, auto&) { c.notationChangedTimes = 1; }, "", "", true},
        {"menus in order",
         [](auto& g) {
             // Whether the order was right is settled before the check and arrives as a flag.
             g.achievementType = T::general;
             g.general = AchGeneral::openMenusInOrder;
         },
         [](auto& c, auto&) { c.openMenusInOrderEarned = true; }, "", "", true},
        {"cloud saving opened",
         [](auto& g) {
             g.achievementType = T::general;
             g.general = AchGeneral::openCloudSaving;
         },
         [](auto&, auto&) {}, "", "", false},
        // Challenges.
        {"challenges open",
         [](auto& g) {
             g.achievementType = T::challenges;
             g.challenges = AchChallenges::challengeUnlock;
         },
         [](auto& c, auto&) { c.challengesUnlocked = true; }, "", "", true},
        {"pack 1 played through",
         [](auto& g) {
             // challengesInt is the pack's number, and it is also shown as the target, so "24"
             // over "1" is no ratio. The figure counts the challenges of the pack with a progress
             // of at least 1.
             g.achievementType = T::challenges;
             g.challenges = AchChallenges::challengePackComplete;
             g.challengesInt = 1;
         },
         [](auto&, auto& r) {
             r.challengeProgress[1].fill(1);
             // A pack has 25 entries, 0 to 24; clearing the last leaves 24 of them played.
             r.challengeProgress[1][24] = 0;
         },
         "24", "1", false},
        {"pack 1 played through, all 25",
         [](auto& g) {
             g.achievementType = T::challenges;
             g.challenges = AchChallenges::challengePackComplete;
             g.challengesInt = 1;
         },
         [](auto&, auto& r) { r.challengeProgress[1].fill(2); }, "25", "1", true},
        {"pack 2 with every star",
         [](auto& g) {
             g.achievementType = T::challenges;
             g.challenges = AchChallenges::challengePackPerfected;
             g.challengesInt = 2;
         },
         [](auto&, auto& r) { r.challengeProgress[2].fill(4); }, "75", "2", true},
        {"pack 2 a star short",
         [](auto& g) {
             g.achievementType = T::challenges;
             g.challenges = AchChallenges::challengePackPerfected;
             g.challengesInt = 2;
         },
         [](auto&, auto& r) {
             r.challengeProgress[2].fill(4);
             // One entry at 3 is worth two stars, so the sum is 24 × 3 + 2 = 74 and the pack is
             // not perfect.
             r.challengeProgress[2][0] = 3;
         },
         "74", "2", false},
        {"keys from fireflies",
         [](auto& g) {
             // Back to a plain count: challengesInt is the number of keys wanted, not a pack.
             g.achievementType = T::challenges;
             g.challenges = AchChallenges::fireflyKeysGotten;
             g.challengesInt = 5;
         },
         [](auto&, auto& r) { r.eventCountKeyDropLifetime = 5; }, "5", "5", true},
        // Store.
        {"archangel",
         [](auto& g) {
             g.achievementType = T::vipStore;
             g.vipStore = AchVipStore::skinArchangel;
         },
         [](auto&, auto& r) { r.vipSkinArchangel = true; }, "", "", true},
        {"a gift to start",
         [](auto& g) {
             // Met with nothing filled in at all, so this goal depends on no figure.
             g.achievementType = T::vipStore;
             g.vipStore = AchVipStore::startUnlock;
         },
         [](auto&, auto&) {}, "", "", true},
    };
    return cases;
}

TEST_F(GoalProgressTest, EverySubTypeShowsItsFigureAndTargetAndIsMetAtItsGoal) {
    // All rows run in one test. The EXPECT checks do not stop at a failure, so one run reports
    // every broken row, and the trace gives its name.
    for (const Case& test : Cases()) {
        SCOPED_TRACE(test.name);
        const Progress progress = Check(test);
        EXPECT_EQ(progress.progressNow, test.now);
        EXPECT_EQ(progress.progressMax, test.max);
        EXPECT_EQ(progress.progressComplete, test.complete);
    }
    // Asked once after the loop, so it covers the whole table. It catches a sub-type that returns
    // the right result but also takes the path for unmeasurable goals.
    EXPECT_EQ(ErrorLog::CountContaining("Bad achievement"), 0u) << "a measurable goal logged a line";
}

TEST_F(GoalProgressTest, GoalsThatCannotBeMeasuredAreNamedAndNeverMet) {
    struct Bad {
        Goal goal;
        // A part of the expected line; a row passes when the log contains it.
        const char* logged;
    };
    // The first goal is left at its defaults, so its type is none, and its text spells out the
    // whole line with both IDs. The other rows check just the part naming the type.
    const std::vector<Bad> cases = {
        {[](auto&) {}, "Bad achievement, ListID 3; ID 4; achievementType none"},
        {[](auto& g) { g.achievementType = AchType::moneyCoins; }, "achievementType moneyCoins"},
        {[](auto& g) {
             // The type is known, but this sub-type has no figure to compare, so it must be
             // reported and stay unmet.
             g.achievementType = AchType::upgrades;
             g.upgrades = AchUpgrades::buyTierAllInstantly;
         },
         "achievementType upgrades"},
        {[](auto& g) {
             g.achievementType = AchType::vipStore;
             g.vipStore = AchVipStore::unlockInStore;
         },
         "achievementType vipStore"},
        {[](auto& g) {
             g.achievementType = AchType::speedStep;
             g.speedStep = AchSpeedStep::maintainSpeedStepFor;
             // Step 21 is outside the steps that have a counter. It has to be refused before it is
             // used as an index into speedStepActiveCounter.
             g.speedStepInt = 21;
         },
         "achievementType speedStep"},
        {[](auto& g) {
             g.achievementType = AchType::challenges;
             g.challenges = AchChallenges::challengePackComplete;
             // Likewise there is no pack 60, and the number would otherwise be an index into
             // challengeProgress.
             g.challengesInt = 60;
         },
         "achievementType challenges"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.logged);
        // Emptied for each row, so that a line found below was written by this goal and not by an
        // earlier one.
        ErrorLog::Clear();
        // The empty strings and the false only fill up the row: Check reads its goal and figures,
        // and the expectations below are written out separately.
        const Progress progress = Check({"bad", bad.goal, [](auto&, auto&) {}, "", "", false});
        EXPECT_FALSE(progress.progressComplete);
        EXPECT_TRUE(ErrorLog::Contains(bad.logged));
    }
}

} // namespace
} // namespace vellomir
