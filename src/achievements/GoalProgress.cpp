/*
 * Turns an achievement goal and a snapshot of counters into two display texts and a yes-or-no
 * answer. CheckProgress passes the goal to Evaluate, which picks the evaluator for its type, and
 * that evaluator picks the figure for the sub-type. An evaluator returns nullopt when the goal
 * names nothing it can measure, which is different from a Progress that is merely unmet, and
 * CheckProgress turns that nullopt into a log line. The counters' record must point at a live
 * PlayerData, because the evaluators dereference it directly. IsMeasurableGoal answers beforehand,
 * without any counters, whether a combination has an evaluator.
 */
#include "achievements/GoalProgress.h"

#include "achievements/HolidayWindow.h"
#include "core/NumberFormatting.h"
#include "engine/ErrorLog.h"

#include <cmath>
#include <cstdio>

namespace vellomir {

namespace {

// Rounds down, so a figure just short of its target never reads as reached: 9.99 shows "9" against
// "10". The cast needs a finite value that fits in long long.
std::string Ints(double value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}

// Used for counts that can grow large, where Ints would print the digits in full; the money goals
// go through Formatted instead.
std::string Normal(double value) {
    return NumberFormatting::GetNormalFormatting(value);
}

std::string Formatted(double value) {
    return NumberFormatting::ReturnNumberFormatted(value);
}

// Pads to at least two digits and never cuts: 5 gives "05", 125 stays "125". The buffer holds the
// longest 64-bit number with its sign and terminator.
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// Drops the fraction and turns negative, NaN and infinite input into 0. The finiteness test has to
// come before the cast, since converting NaN or infinity to an integer is undefined behaviour.
long long WholeSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
}

/// "h:mm:ss" — energy spent over a lifetime runs to many hours.
std::string HoursMinutesSeconds(double seconds) {
    // 3725 seconds gives 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05".
    // Hours are neither padded nor wrapped at 24.
    const long long whole = WholeSeconds(seconds);
    return std::to_string(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

// Minutes are not wrapped at 60, so 3725 seconds reads "62:05"; this suits short timers.
std::string MinutesSeconds(double seconds) {
    const long long whole = WholeSeconds(seconds);
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

/// "hh:mm" of a count of hours.
std::string HoursMinutes(double hours) {
    // WholeSeconds serves here only for its clamping and truncation; the number passed in is
    // already minutes. 1.5 hours becomes 90 and then "01:30".
    const long long minutes = WholeSeconds(hours * 60);
    return TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
}

// The decision uses the raw numbers and never the texts, so rounding or abbreviation for display
// cannot complete a goal early. Reaching the target exactly counts, and a NaN on either side
// compares false and leaves the goal unmet.
Progress AtLeast(std::string now, std::string goal, double value, double target) {
    return {std::move(now), std::move(goal), value >= target};
}

// For goals that are either done or not: both texts stay empty because there is no figure to show.
Progress Flag(bool complete) {
    return {"", "", complete};
}

// A positive notationNr is a power of ten applied to the base amount: 2.5 with notationNr 6 is
// 2,500,000. Zero or a negative value leaves the amount as it stands, so small targets need no
// exponent.
double MoneyTarget(const AchievementGoal& goal) {
    return goal.notationNr > 0 ? goal.moneyCoinsDouble * std::pow(10.0, goal.notationNr)
                               : goal.moneyCoinsDouble;
}

// The sub-type decides which target field applies: the DOU cases compare with the scaled money
// target, the INT cases with moneyCoinsInt. A new case has to use the lambda that matches the
// field its goal fills in.
std::optional<Progress> MoneyCoins(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    const double target = MoneyTarget(goal);
    const auto money = [&](double now) { return AtLeast(Formatted(now), Formatted(target), now, target); };
    const auto count = [&](double now) {
        return AtLeast(Normal(now), Normal(goal.moneyCoinsInt), now, goal.moneyCoinsInt);
    };
    switch (goal.moneyCoins) {
    case AchMoneyCoins::moneyTotalDOU:
        return money(r.goldTotalAscension);
    case AchMoneyCoins::moneyNowDOU:
        return money(r.gold);
    case AchMoneyCoins::moneyPerSecondDOU:
        return money(r.gpsFull);
    case AchMoneyCoins::coinValueDOU:
        return money(c.coinValueEffective);
    case AchMoneyCoins::coinsCollectedINT:
        return count(static_cast<double>(r.coinCollectedLifetime));
    case AchMoneyCoins::emeraldsCollectedINT:
        return count(static_cast<double>(r.emeraldCollectedLifetime));
    case AchMoneyCoins::SapphiresCollectedINT:
        return count(static_cast<double>(r.sapphireCollectedLifetime));
    case AchMoneyCoins::RubiesCollectedINT:
        return count(static_cast<double>(r.rubyCollectedLifetime));
    case AchMoneyCoins::DiamondsCollectedINT:
        return count(static_cast<double>(r.diamondCollectedLifetime));
    case AchMoneyCoins::none:
        break;
    }
    return std::nullopt;
}

// Purchase size and building total come from the counters, single building levels from the record.
// All of the count goals share buildingInt as their target.
std::optional<Progress> Buildings(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    const auto count = [&](double now) {
        return AtLeast(Ints(now), Ints(goal.buildingInt), now, goal.buildingInt);
    };
    switch (goal.buildings) {
    case AchBuildings::buyBuildingQuantityAtOnceINT:
        return count(c.highestQuantityBought);
    case AchBuildings::levelBuildingTotalINT:
        return count(c.buildingsTotal);
    case AchBuildings::levelBuildingInduvidualINT:
        // The index comes from the goal's data, so it is checked before the lookup. One that is
        // out of range gives nullopt and ends up in the error log instead of reading past the
        // list.
        if (goal.buildingIndex < 0 ||
            static_cast<std::size_t>(goal.buildingIndex) >= r.buildingLevel.size()) {
            return std::nullopt;
        }
        return count(r.buildingLevel[static_cast<std::size_t>(goal.buildingIndex)]);
    case AchBuildings::noTierBuildingFinish:
        // Met while no upgrade has been bought in this ascension and the building at index 3, the
        // fourth, has at least one level. The fixed index relies on the list having four or more
        // entries.
        return Flag(r.upgradesAscension <= 0 && r.buildingLevel[3] > 0);
    case AchBuildings::none:
        break;
    }
    return std::nullopt;
}

// Works from the counters alone. The two restriction goals combine present states, so they can
// stop being met later, for example once a building is bought.
std::optional<Progress> Upgrades(const AchievementGoal& goal, const AchievementCounters& c) {
    switch (goal.upgrades) {
    case AchUpgrades::finishTier:
        return AtLeast(Ints(c.tiersComplete), Ints(goal.upgradeTierToCheck), c.tiersComplete,
                       goal.upgradeTierToCheck);
    case AchUpgrades::noBuildingTierFinish:
        return Flag(c.buildingsTotal <= 0 && c.tiersComplete > 0);
    case AchUpgrades::skippingTier:
        // Any finished tier will do as long as the first one is still incomplete.
        return Flag(c.tiersComplete > 0 && !c.firstTierComplete);
    // Shares the nullopt exit with none, which is why IsMeasurableGoal has to rule this sub-type
    // out by name.
    case AchUpgrades::buyTierAllInstantly:
    case AchUpgrades::none:
        break;
    }
    return std::nullopt;
}

std::optional<Progress> ElixirAscension(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    switch (goal.elixirAscension) {
    case AchElixirAscension::elixirLifetimeDOU:
        return AtLeast(Normal(r.elixirTotal), Normal(goal.elixirAscensionDouble), r.elixirTotal,
                       goal.elixirAscensionDouble);
    case AchElixirAscension::skillsBoughtINT:
        return AtLeast(Ints(r.skillsLifetime), Ints(goal.elixirAscensionInt), r.skillsLifetime,
                       goal.elixirAscensionInt);
    case AchElixirAscension::timesAscendedINT:
        return AtLeast(Ints(r.ascendedTimesLifetime), Ints(goal.elixirAscensionInt), r.ascendedTimesLifetime,
                       goal.elixirAscensionInt);
    case AchElixirAscension::elixirInOneAscensionDOU:
        return AtLeast(Normal(r.elixirMostGotAscending), Normal(goal.elixirAscensionDouble),
                       r.elixirMostGotAscending, goal.elixirAscensionDouble);
    // The bonus is stored as a fraction and shown as a percentage: 0.25 is displayed as 25. Only
    // the texts are multiplied by 100; the comparison stays between the two fractions.
    case AchElixirAscension::bonusMPSReachedFLO:
        return Progress{Normal(r.elixirBonusGps * 100.0), Normal(goal.elixirAscensionFloat * 100.0),
                        r.elixirBonusGps >= goal.elixirAscensionFloat};
    // Rounding down lets a trace of elixir below one still count as none: 0 and 0.7 pass, 1 and -1
    // do not.
    case AchElixirAscension::noElixirAscend:
        // Only an ascension since start-up counts: before one the figure is negative.
        return Flag(c.elixirGotThisAscension >= 0 && std::floor(c.elixirGotThisAscension) == 0);
    // The target is zoneVisitContinGoal from the counters, not a field of the goal, and the
    // visitAllZones goal in General uses the same one.
    case AchElixirAscension::ascendEachZone:
        return AtLeast(Ints(c.zoneAscendOrder), Ints(c.zoneVisitContinGoal), c.zoneAscendOrder,
                       c.zoneVisitContinGoal);
    case AchElixirAscension::none:
        break;
    }
    return std::nullopt;
}

std::optional<Progress> SpeedStep(const AchievementGoal& goal, const AchievementCounters& c) {
    if (goal.speedStep == AchSpeedStep::reachStep) {
        // During a challenge the step goal cannot be met, whatever the current step; the current
        // text stays empty while the target is still shown.
        if (c.inChallenge) {
            return Progress{"", Ints(goal.speedStepInt), false};
        }
        return AtLeast(Ints(c.speedStepNow), Ints(goal.speedStepInt), c.speedStepNow, goal.speedStepInt);
    }
    // Other values leave here, so everything below may assume one of the two goals that need a
    // step to be held for a time.
    if (goal.speedStep != AchSpeedStep::maintainSpeedStepFor &&
        goal.speedStep != AchSpeedStep::noUpgradeSpeedStep) {
        return std::nullopt;
    }
    // speedStepInt is used as an index below, so it must lie between 1 and speedSteps - 1. Step 0
    // is refused too, though it would be a valid index.
    if (goal.speedStepInt < 1 || goal.speedStepInt >= AchievementCounters::speedSteps) {
        return std::nullopt;
    }
    const float held = c.speedStepActiveCounter[static_cast<std::size_t>(goal.speedStepInt)];
    // Packs two numbers into one text, time first and step second: holding step 3 for 60 seconds
    // gives "60|3". The popout's description splits them at the bar, so the order matters.
    const std::string target = Ints(goal.speedStepTimer) + "|" + Ints(goal.speedStepInt);
    if (goal.speedStep == AchSpeedStep::maintainSpeedStepFor) {
        return Progress{Ints(held), target, held >= goal.speedStepTimer};
    }
    const PlayerData& r = *c.record;
    // The time held counts only with no building and no upgrade in this ascension. Once either is
    // bought the popout shows "-" instead of a time, and the goal is unmet even if the timer is
    // long enough.
    const bool bare = c.buildingsTotal < 1 && r.upgradesAscension < 1;
    return Progress{bare ? Ints(held) : "-", target, held >= goal.speedStepTimer && bare};
}

// The kill count is a lifetime total from the record, while the spam goal reads a running timer
// from the counters and shows both sides in whole units.
std::optional<Progress> KatanaSlash(const AchievementGoal& goal, const AchievementCounters& c) {
    switch (goal.abilityKatanaSlash) {
    case AchAbilityKatanaSlash::enemiesDestroyed: {
        const auto now = static_cast<double>(c.record->katanaSlashEnemiesDestroyedLifetime);
        return AtLeast(Normal(now), Normal(goal.abilityKatanaSlashInt), now, goal.abilityKatanaSlashInt);
    }
    case AchAbilityKatanaSlash::katanaSpam:
        return AtLeast(Ints(c.spamButtonKatanaAchieveTimer), Ints(goal.abilityKatanaSlashFloat),
                       c.spamButtonKatanaAchieveTimer, goal.abilityKatanaSlashFloat);
    case AchAbilityKatanaSlash::none:
        break;
    }
    return std::nullopt;
}

// Unlock and reversal are plain flags kept in the counters; the two kill goals read separate
// lifetime totals but share the target field abilityRopeHookInt.
std::optional<Progress> RopeHook(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    switch (goal.abilityRopeHook) {
    case AchAbilityRopeHook::ropeHookUnlocked:
        return Flag(c.ropeHookUnlocked);
    case AchAbilityRopeHook::enemiesDestroyed: {
        const auto now = static_cast<double>(r.ropeHookEnemiesDestroyedLifetime);
        return AtLeast(Normal(now), Normal(goal.abilityRopeHookInt), now, goal.abilityRopeHookInt);
    }
    case AchAbilityRopeHook::shieldbearerDestroyed: {
        const auto now = static_cast<double>(r.ropeHookShieldbearerDestroyedLifetime);
        return AtLeast(Normal(now), Normal(goal.abilityRopeHookInt), now, goal.abilityRopeHookInt);
    }
    case AchAbilityRopeHook::shieldbearerReverse:
        return Flag(c.shieldbearerReversedEarned);
    case AchAbilityRopeHook::none:
        break;
    }
    return std::nullopt;
}

std::optional<Progress> ShurikenVortex(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    const auto count = [&](double now) {
        return AtLeast(Normal(now), Normal(goal.abilityShurikenVortexInt), now,
                       goal.abilityShurikenVortexInt);
    };
    switch (goal.abilityShurikenVortex) {
    case AchAbilityShurikenVortex::shurikenVortexUnlocked:
        return Flag(c.shurikenVortexUnlocked);
    case AchAbilityShurikenVortex::enemiesDestroyedINT:
        return count(static_cast<double>(r.shurikenVortexEnemiesDestroyedLifetime));
    // Measures a single action, so the figure comes from the counters; the other two counts are
    // lifetime totals from the record.
    case AchAbilityShurikenVortex::destroyTonsOfEnemiesINT:
        return count(c.vortexEnemiesDestroyedInOneAction);
    case AchAbilityShurikenVortex::destroyFireflyINT:
        return count(static_cast<double>(r.shurikenVortexFireflyDestroyedLifetime));
    case AchAbilityShurikenVortex::none:
        break;
    }
    return std::nullopt;
}

// Mixes lifetime time from the record with the state of the latest activation from the counters.
// Times are formatted for display only and compared as raw seconds.
std::optional<Progress> Energy(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    switch (goal.abilityEnergy) {
    case AchAbilityEnergy::energyUnlocked:
        return Flag(c.energyUnlocked);
    case AchAbilityEnergy::energyTimeTotalFLOAT:
        return AtLeast(HoursMinutesSeconds(r.energyTimerTotalLifetime), HoursMinutesSeconds(goal.energyFloat),
                       r.energyTimerTotalLifetime, goal.energyFloat);
    // Three conditions must hold at the same check: activation at 1 or more, the player away, and
    // enough time since the energy ended. The current text stays empty, as no single figure
    // describes that.
    case AchAbilityEnergy::energyUseAllAndBeAfkFLOAT:
        return Progress{"", HoursMinutesSeconds(goal.energyFloat),
                        c.energyActivatedAtPercent >= 1 && c.energyAfk &&
                            c.energyTimeAfterEnded >= goal.energyFloat};
    // The comparison is strict, so a target of 10 needs the eleventh press, and the recorded
    // activation percentage must be exactly 0.
    case AchAbilityEnergy::energySpamTapNoChargeINT:
        return Flag(static_cast<float>(c.timesEnergyButtonPressed) > goal.energyInt &&
                    c.energyActivatedAtPercent == 0);
    // Both goals use the same open interval and differ only in the bounds their data carries. With
    // bounds 0 and 0.1 an activation at 0.05 passes, while 0 and 0.1 themselves do not.
    case AchAbilityEnergy::energyActivateAtMinimumFLOAT:
    case AchAbilityEnergy::energyActivateBeforeMaxFLOAT:
        return Flag(goal.abilityEnergyPercentStart < c.energyActivatedAtPercent &&
                    c.energyActivatedAtPercent < goal.abilityEnergyPercentEnd);
    // Energy must still be running when this is checked; the two usage flags alone are not enough.
    case AchAbilityEnergy::energyUseBothSkills:
        return Flag(c.energyOn && c.ropeHookUsedWithEnergy && c.shurikenVortexUsedWithEnergy);
    case AchAbilityEnergy::twoFirefliesWithEnergyINT:
        return AtLeast(Ints(c.firefliesDestroyedThisEnergyCycle), Ints(goal.energyInt),
                       c.firefliesDestroyedThisEnergyCycle, goal.energyInt);
    case AchAbilityEnergy::effectiveEnergy:
        return AtLeast(MinutesSeconds(c.effectiveEnergyTimerNow), MinutesSeconds(goal.energyFloat),
                       c.effectiveEnergyTimerNow, goal.energyFloat);
    case AchAbilityEnergy::none:
        break;
    }
    return std::nullopt;
}

std::optional<Progress> Enemies(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    const auto count = [&](double now) {
        return AtLeast(Normal(now), Normal(goal.enemiesInt), now, goal.enemiesInt);
    };
    switch (goal.enemies) {
    case AchEnemies::destroyEnemiesTotal:
        return count(static_cast<double>(r.enemiesDestroyedTotalLifetime));
    case AchEnemies::destroySamurai:
        return count(static_cast<double>(r.samuraiDestroyedLifetime));
    case AchEnemies::destroySpearman:
        return count(static_cast<double>(r.spearmanDestroyedLifetime));
    case AchEnemies::destroyHellhounds:
        return count(static_cast<double>(r.hellhoundDestroyedLifetime));
    case AchEnemies::destroyShieldbearer:
        return count(static_cast<double>(r.shieldbearerDestroyedLifetime));
    // Here enemiesInt selects an enemy kind and is not a count: 1, 2 and 3 pick hellhound,
    // spearman and shieldbearer, and any other value, 0 included, falls to samurai. The goal also
    // needs more than 10 enemies destroyed in total, so the eleventh is the first that can satisfy
    // it.
    case AchEnemies::enemyRandomDropINT: {
        const bool rare = goal.enemiesInt == 1   ? r.randomColorGotHellhound
                          : goal.enemiesInt == 2 ? r.randomColorGotSpearmen
                          : goal.enemiesInt == 3 ? r.randomColorGotShieldbearer
                                                 : r.randomColorGotSamurai;
        return Flag(rare && r.enemiesDestroyedTotalLifetime > 10);
    }
    case AchEnemies::pickyNinja:
        return AtLeast(Ints(c.pickyNinja), Ints(goal.enemiesInt), c.pickyNinja, goal.enemiesInt);
    case AchEnemies::none:
        break;
    }
    return std::nullopt;
}

// Only the total of destroyed fireflies is formatted with Normal; the rarer events show plain
// whole numbers through the lambda. The two camera timing goals are flags set elsewhere.
std::optional<Progress> Events(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    const auto count = [&](double now) {
        return AtLeast(Ints(now), Ints(goal.eventsInt), now, goal.eventsInt);
    };
    switch (goal.events) {
    case AchEvents::firefliesDestroyed: {
        const auto now = static_cast<double>(r.fireflyDestroyedLifetime);
        return AtLeast(Normal(now), Normal(goal.eventsInt), now, goal.eventsInt);
    }
    case AchEvents::coinDropBigTriggered:
        return count(static_cast<double>(r.eventCountCoinDropBigLifetime));
    case AchEvents::fireflySwarmTriggered:
        return count(static_cast<double>(r.eventCountFireflySwarmLifetime));
    case AchEvents::spamTapFirefly:
        return count(static_cast<double>(r.highestPlayerClicksOnOneFireflyLifetime));
    case AchEvents::fireflyGemstoneFeverTriggered:
        return count(static_cast<double>(r.eventCountGemstoneFeverLifetime));
    case AchEvents::missedFireflies:
        return count(static_cast<double>(r.fireflyMissedInRow));
    case AchEvents::fireflyCameraTimingBefore:
        return Flag(c.fireflyDestroyedJustAfterAppear);
    case AchEvents::fireflyCameraTimingAfter:
        return Flag(c.fireflyDestroyedAfterDisappear);
    case AchEvents::none:
        break;
    }
    return std::nullopt;
}

// All three goals compare a record figure with timeInt; getDoubleReward counts how often the away
// income bank was opened.
std::optional<Progress> Time(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    const auto count = [&](double now) { return AtLeast(Ints(now), Ints(goal.timeInt), now, goal.timeInt); };
    switch (goal.time) {
    case AchTime::consecutiveDays:
        return count(static_cast<double>(r.daysPlayedConsecutive));
    case AchTime::differentDays:
        return count(static_cast<double>(r.daysPlayedDifferent));
    case AchTime::getDoubleReward:
        return count(static_cast<double>(r.awayIncomeBankOpened));
    case AchTime::none:
        break;
    }
    return std::nullopt;
}

// The completed total is read from the counters and not recounted here, so the result is as
// current as the snapshot passed in.
std::optional<Progress> Achievements(const AchievementGoal& goal, const AchievementCounters& c) {
    switch (goal.achievements) {
    case AchAchievements::achievementsUnlocked:
        return Flag(c.achievementsUnlocked);
    case AchAchievements::achievementsCompletedTotalINT:
        return AtLeast(Ints(c.achievementsDone), Ints(goal.achievementsInt), c.achievementsDone,
                       goal.achievementsInt);
    case AchAchievements::clickHiddenAchievement:
        return Flag(c.record->hiddenAchievementFound);
    case AchAchievements::none:
        break;
    }
    return std::nullopt;
}

std::optional<Progress> Holidays(const AchievementGoal& goal, const AchievementCounters& c) {
    switch (goal.IRLHolidays) {
    case AchIRLHolidays::holiday:
        // Bought during this run, the unlock waits for the next start: a holiday is earned by playing it
        // with achievements already open, not by buying them on its last evening.
        return Flag(HolidayWindowAround(goal.MonthDayStart, goal.MonthDayEnd, c.now).Contains(c.now) &&
                    !c.achievementsUnlockedThisSession);
    // The target is the length of the completion list, so a holiday added to the list raises it
    // without a change here. With 5 of 8 entries set the texts are "5" and "8" and the goal is
    // unmet.
    case AchIRLHolidays::holidaysAll: {
        int done = 0;
        for (const bool completed : c.record->holidayEventsCompleted) {
            done += completed ? 1 : 0;
        }
        const auto all = static_cast<int>(c.record->holidayEventsCompleted.size());
        return Progress{Ints(done), Ints(all), done == all};
    }
    case AchIRLHolidays::none:
        break;
    }
    return std::nullopt;
}

// Collects goals that fit no other type. Those with a numeric target all read it from
// generalFloat, except visitAllZones, which takes its target from the counters.
std::optional<Progress> General(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    switch (goal.general) {
    case AchGeneral::skillOnCooldown:
        return AtLeast(Ints(c.timedTotalTimer), Ints(goal.generalFloat), c.timedTotalTimer,
                       goal.generalFloat);
    case AchGeneral::spamAllAbilites:
        return AtLeast(Ints(c.spamButtonTotalAchieveTimer), Ints(goal.generalFloat),
                       c.spamButtonTotalAchieveTimer, goal.generalFloat);
    case AchGeneral::visitAllZones:
        return AtLeast(Ints(c.zoneVisitContin), Ints(c.zoneVisitContinGoal), c.zoneVisitContin,
                       c.zoneVisitContinGoal);
    // AtLeast is not used because the count alone does not decide: the popout can show the full
    // number of restarts while the goal stays unmet until restartGameEarnable is set.
    case AchGeneral::restartGame:
        return Progress{Ints(r.achGameRestartsDone), Ints(goal.generalFloat),
                        c.restartGameEarnable && r.achGameRestartsDone >= goal.generalFloat};
    // The two texts differ in form: 7.5 hours against a target of 8 shows "07:30" and "8". The
    // comparison is made in hours.
    case AchGeneral::awayTimerCap:
        return AtLeast(HoursMinutes(r.achPerfectAwayBonusHoursTimer), Ints(goal.generalFloat),
                       r.achPerfectAwayBonusHoursTimer, goal.generalFloat);
    case AchGeneral::openDiscord:
        return Flag(c.discordOpened);
    case AchGeneral::openReddit:
        return Flag(c.redditOpened);
    case AchGeneral::skinChanger:
        // The target is cut to a whole number before comparing. The count is not shown, so the
        // goal appears as a plain flag.
        return Flag(c.skinChanges >= static_cast<int>(goal.generalFloat));
    // A single change is not enough here, two are needed, whereas the notation goal below is met
    // by the first.
    case AchGeneral::multilingual:
        return Flag(c.multilingualTimes > 1);
    case AchGeneral::changeNotation:
        return Flag(c.notationChangedTimes > 0);
    case AchGeneral::openMenusInOrder:
        return Flag(c.openMenusInOrderEarned);
    case AchGeneral::openCloudSaving:
        return Flag(c.cloudSavingOpened);
    case AchGeneral::none:
        break;
    }
    return std::nullopt;
}

std::optional<Progress> Challenges(const AchievementGoal& goal, const AchievementCounters& c) {
    const PlayerData& r = *c.record;
    // The unlock and key goals are settled first because they do not treat challengesInt as a
    // pack: the unlock ignores it, and the key goal uses it as a count.
    if (goal.challenges == AchChallenges::challengeUnlock) {
        return Flag(c.challengesUnlocked);
    }
    if (goal.challenges == AchChallenges::fireflyKeysGotten) {
        const auto now = static_cast<double>(r.eventCountKeyDropLifetime);
        return AtLeast(Normal(now), Ints(goal.challengesInt), now, goal.challengesInt);
    }
    if (goal.challenges != AchChallenges::challengePackComplete &&
        goal.challenges != AchChallenges::challengePackPerfected) {
        return std::nullopt;
    }
    // From here on challengesInt is the zero-based index of a challenge pack, so it is checked
    // against the list before use.
    if (goal.challengesInt < 0 ||
        static_cast<std::size_t>(goal.challengesInt) >= r.challengeProgress.size()) {
        return std::nullopt;
    }
    int levelsPlayed = 0;
    int extraStars = 0;
    // A level's progress is 0 until it is played, then 1 plus its extra stars. Progress values 1,
    // 4 and 0 give two levels played and 0 + 3 = 3 extra stars. Skipping zeros keeps an unplayed
    // level from subtracting a star.
    for (const int progress : r.challengeProgress[static_cast<std::size_t>(goal.challengesInt)]) {
        if (progress > 0) {
            ++levelsPlayed;
            extraStars += progress - 1;
        }
    }
    const int levels = static_cast<int>(PlayerData::kChallengeLevels);
    // The second text carries the pack index, while the test itself runs against the fixed number
    // of levels in a pack.
    if (goal.challenges == AchChallenges::challengePackComplete) {
        return Progress{Ints(levelsPlayed), Ints(goal.challengesInt), levelsPlayed >= levels};
    }
    // Needs three extra stars per level on average over the whole pack, so a pack of 10 levels
    // would need 30.
    return Progress{Ints(extraStars), Ints(goal.challengesInt), extraStars >= 3 * levels};
}

std::optional<Progress> VipStore(const AchievementGoal& goal, const AchievementCounters& c) {
    switch (goal.vipStore) {
    case AchVipStore::skinArchangel:
        return Flag(c.record->vipSkinArchangel);
    // Met from the first check on, without looking at any counter.
    case AchVipStore::startUnlock:
        return Flag(true);
    case AchVipStore::unlockInStore:
    case AchVipStore::none:
        break;
    }
    return std::nullopt;
}

// Adding a goal type means adding a case here as well as an evaluator. The switch has no default,
// so a compiler with switch warnings enabled can point out an enumerator that was left out.
std::optional<Progress> Evaluate(const AchievementGoal& goal, const AchievementCounters& counters) {
    switch (goal.achievementType) {
    case AchType::moneyCoins:
        return MoneyCoins(goal, counters);
    case AchType::buildings:
        return Buildings(goal, counters);
    case AchType::upgrades:
        return Upgrades(goal, counters);
    case AchType::elixirAscension:
        return ElixirAscension(goal, counters);
    case AchType::speedStep:
        return SpeedStep(goal, counters);
    case AchType::abilityKatanaSlash:
        return KatanaSlash(goal, counters);
    case AchType::abilityRopeHook:
        return RopeHook(goal, counters);
    case AchType::abilityShurikenVortex:
        return ShurikenVortex(goal, counters);
    case AchType::enemies:
        return Enemies(goal, counters);
    case AchType::events:
        return Events(goal, counters);
    case AchType::time:
        return Time(goal, counters);
    case AchType::achievements:
        return Achievements(goal, counters);
    case AchType::IRLHolidays:
        return Holidays(goal, counters);
    case AchType::general:
        return General(goal, counters);
    case AchType::abilityEnergy:
        return Energy(goal, counters);
    case AchType::challenges:
        return Challenges(goal, counters);
    case AchType::vipStore:
        return VipStore(goal, counters);
    case AchType::none:
        break;
    }
    return std::nullopt;
}

} // namespace

Progress CheckProgress(const AchievementGoal& goal, const AchievementCounters& counters, int listID, int ID) {
    if (std::optional<Progress> progress = Evaluate(goal, counters)) {
        // Moves the two strings out of the optional instead of copying them.
        return *std::move(progress);
    }
    // Reached on every call for a goal that cannot be evaluated, so a timed check repeats it.
    // Filtering the goals with IsMeasurableGoal beforehand avoids this for unsupported
    // combinations.
    ErrorLog::Write("Bad achievement, ListID " + std::to_string(listID) + "; ID " + std::to_string(ID) +
                    "; achievementType " + VocabularyName(goal.achievementType));
    return {};
}

// Must stay in step with the evaluators: a sub-type that falls through to nullopt there has to be
// excluded here too. A true result does not promise a figure, since a building or pack index out
// of range is only noticed during evaluation.
bool IsMeasurableGoal(const AchievementGoal& goal) {
    // Buying a whole tier at once and unlocking in the store name no figure the game keeps.
    if (goal.achievementType == AchType::upgrades && goal.upgrades == AchUpgrades::buyTierAllInstantly) {
        return false;
    }
    if (goal.achievementType == AchType::vipStore && goal.vipStore == AchVipStore::unlockInStore) {
        return false;
    }
    // A sub-type of zero is taken to mean that none was chosen, so the sub-type enumerations must
    // keep zero for none.
    return goal.SubType() != 0;
}

} // namespace vellomir
