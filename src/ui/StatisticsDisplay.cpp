/*
 * Produces the lines of the statistics tab by pairing translated labels with formatted values,
 * purely by position. `Start` has to run first: it reads the labels and the enemies' base coins,
 * and without labels no line is shown. After that `LateUpdate` feeds a timer that rebuilds the
 * lines at intervals while the tab is shown, and switching the view rebuilds them at once. A
 * rebuild gathers the live game state into `StatisticsSources`, and `Values` turns that into text.
 */
#include "ui/StatisticsDisplay.h"

#include "abilities/AbilityController.h"
#include "core/Data.h"
#include "core/DurationText.h"
#include "core/MainControllerState.h"
#include "core/NumberFormatting.h"
#include "enemies/EnemyCatalogue.h"
#include "engine/ErrorLog.h"
#include "engine/Time.h"
#include "fireflies/FireflyFlight.h"
#include "localization/LanguageManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vellomir {

namespace {

std::string Notation(double number) {
    return NumberFormatting::ReturnNumberFormatted(number);
}

std::string Grouped(double number) {
    return NumberFormatting::GetNormalFormatting(number);
}

// Lifetime or ascension field, as the view asks.
std::string GroupedOf(bool lifetime, double whole, double ascension) {
    return Grouped(lifetime ? whole : ascension);
}

std::string NotationOf(bool lifetime, double whole, double ascension) {
    return Notation(lifetime ? whole : ascension);
}

// Replaces only the first point, which is enough for the ungrouped numbers `Plain` passes in; a
// text without one comes back unchanged.
std::string WithSeparator(std::string text) {
    const std::string::size_type point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, NumberFormatting::DecimalSeparator());
    }
    return text;
}

} // namespace

StatisticsSources StatisticsSources::Live(const std::array<float, 4>& baseCoins) {
    StatisticsSources sources;
    sources.baseCoins = baseCoins;
    // A borrowed pointer that is null while no game data exists; `Values` dereferences it
    // unchecked, so callers test for data first, as `Rebuild` does.
    sources.record = Data::data().get();
    sources.modifiers = &Upgrade::state().upgrade;
    sources.coinValueEffective = MainControllerState::Live().coinValueEffective;
    sources.timeThisSessionSeconds = MainControllerState::Live().timeThisSessionSeconds;
    sources.achievementsDone = EconomyInputs::state().achievementsDone;
    sources.fireflySpawnSeconds = FireflyFlight::BaseInterval(Upgrade::state().upgrade.fireflyRespawnLevel);
    sources.shurikenVortexCooldown = AbilityController::state().shurikenVortexCooldown;
    // Fetched anew for each rebuild, whereas the line labels are read only in `Start`.
    sources.timeSeconds = LanguageManager::GetTranslation("GENERAL.SECONDS");
    return sources;
}

// Pads the index to three digits: 7 gives "STATISTIC.007". An index out of range is logged and
// gives the bare prefix.
std::string StatisticsDisplay::LabelKey(int index) {
    if (index < 0 || index >= labelIndexLimit) {
        ErrorLog::Write("index too high for translaton string!");
        return "STATISTIC.";
    }
    char key[16];
    std::snprintf(key, sizeof key, "STATISTIC.%03d", index);
    return key;
}

void StatisticsDisplay::Start() {
    const EnemyCatalogue enemies = EnemyCatalogue::Load(EnemyCatalogue::DefaultPath());
    // The order is fixed by `Values`, which reads `baseCoins[0]` to `baseCoins[3]` as samurai,
    // hellhound, spearman and shieldbearer.
    const char* const kinds[] = {"samurai", "hellhound", "spearman", "shieldbearer"};
    for (std::size_t kind = 0; kind < baseCoins_.size(); ++kind) {
        const EnemyTemplate* enemy = enemies.Find(kinds[kind]);
        // An enemy missing from the catalogue counts as 0 coins, so its line still appears with
        // the extra coins alone.
        baseCoins_[kind] = enemy != nullptr ? enemy->coins : 0.0f;
    }
    // Cleared first so that another `Start` replaces the labels instead of adding to them.
    translations_.clear();
    for (int index = 0; index < labelIndexLimit; ++index) {
        const std::optional<std::string> label = LanguageManager::state().table.Lookup(LabelKey(index));
        // Stops at the first gap instead of skipping it: skipping would move each later label up
        // by one and put it beside the wrong value.
        if (!label) {
            break;
        }
        translations_.push_back(LanguageManager::CheckParameter(*label));
    }
    // Too few labels is only logged; the tab still works and shows the lines it has labels for.
    if (static_cast<int>(translations_.size()) < lineCount) {
        ErrorLog::Write("Statistics: " + std::to_string(translations_.size()) + " labels for " +
                        std::to_string(lineCount) + " lines");
    }
}

void StatisticsDisplay::LateUpdate() {
    Advance(Time::state().deltaTime);
}

// Adds up frame time until it goes past `timeMax`, then starts again from 0, dropping the surplus.
// The timer also runs while the tab is hidden, but then nothing is rebuilt.
void StatisticsDisplay::Advance(float scaledDeltaTime) {
    timeNow_ += scaledDeltaTime;
    if (timeNow_ <= timeMax) {
        return;
    }
    timeNow_ = 0;
    if (shown_) {
        Rebuild();
    }
}

void StatisticsDisplay::SetShown(bool shown) {
    if (shown && !shown_) {
        // Brings the timer to its limit, so the next `Advance` with a positive step goes past it
        // and rebuilds instead of waiting a full interval. Only the change from hidden to shown
        // does this; repeated calls with true leave the timer alone.
        timeNow_ = timeMax;
    }
    shown_ = shown;
}

void StatisticsDisplay::ButtonSwitchView() {
    viewLifetime_ = !viewLifetime_;
    // Rebuilds directly, so the new view does not wait for the timer, which keeps its count.
    Rebuild();
}

void StatisticsDisplay::Rebuild() {
    // Set before the data check, so the button names the right view even when there are no lines
    // to show.
    buttonSwitchViewText_ = LanguageManager::GetTranslation(viewLifetime_ ? "STATISTIC.MODE.LIFETIME"
                                                                          : "STATISTIC.MODE.ASCENSION");
    lines_.clear();
    // Without game data the list stays empty; going on would dereference a null record in
    // `Values`.
    if (Data::data() == nullptr) {
        return;
    }
    const std::vector<std::string> values = Values(StatisticsSources::Live(baseCoins_), viewLifetime_);
    // Only as many lines as there are both labels and values: a short table shows fewer lines, never
    // a label read past its end.
    const std::size_t shown = std::min(translations_.size(), values.size());
    for (std::size_t line = 0; line < shown; ++line) {
        lines_.push_back(translations_[line] + seperator + values[line]);
    }
}

// Rounds a percentage to two decimals, or for sizes between 0 and 1 to four significant digits, so
// that tiny chances do not vanish: 12.3456 gives "12.35%", 0.01234567 gives "0.01235%".
std::string StatisticsDisplay::RoundInaccurateFloat(double percent) {
    // Infinity and NaN have no decimals to round, so they go straight to the number notation.
    if (!std::isfinite(percent)) {
        return Notation(percent) + "%";
    }
    const double size = std::fabs(percent);
    int decimals = 2;
    // Zero is kept out because its logarithm is minus infinity, which cannot be converted to an
    // int; it takes the two decimals and prints as "0%".
    if (size > 0 && size < 1) {
        // Written out, the first significant digit follows "0." and this many zeros; it and the three
        // digits after it stay.
        const int zeros = static_cast<int>(std::ceil(-std::log10(size))) - 1;
        decimals = zeros + 4;
    }
    const double scale = std::pow(10.0, decimals);
    // `Plain` writes no trailing zeros, so 12.50 appears as "12.5%".
    return Plain(std::round(percent * scale) / scale) + "%";
}

std::string StatisticsDisplay::Plain(double number) {
    if (!std::isfinite(number)) {
        return Notation(number);
    }
    // The shortest text that reads back as the same single-precision number, as the game keeps them;
    // written out in full (0.0001, not 1e-04) up to where that gets long.
    const auto single = static_cast<float>(number);
    const std::chars_format form =
        std::fabs(single) < 1e9f ? std::chars_format::fixed : std::chars_format::general;
    // Large enough for the longest fixed text, a tiny float with its sign, leading zeros and
    // digits, which stays below 64 characters.
    char text[64];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, single, form);
    // `to_chars` writes no terminating zero, so the end has to come from `written.ptr`; it also
    // uses a point in every locale, which is then swapped for the chosen separator.
    return WithSeparator(std::string(text, written.ptr));
}

// Needs non-null `record` and `modifiers`. `lifetime` picks between the two totals where a
// statistic has both.
std::vector<std::string> StatisticsDisplay::Values(const StatisticsSources& sources, bool lifetime) {
    const PlayerData& r = *sources.record;
    const Upgrades& m = *sources.modifiers;
    const bool l = lifetime;
    const auto coinsPer = [&](float extra, float base) {
        // The sum of the enemy's base coins, its own extra and the extra chance shared by all four
        // kinds: 2 + 1 + 0.5 makes 3.5 before formatting. The "~" marks it as an approximate
        // figure.
        return "~" + Grouped(static_cast<double>(extra) + static_cast<double>(base) +
                             static_cast<double>(m.coinExtraDropChance));
    };
    // The leading space belongs to the unit, so the values below append it directly.
    const std::string seconds = " " + sources.timeSeconds;
    // The position in this list is the label's index: the first entry goes with "STATISTIC.000".
    // Adding, removing or moving an entry shifts the ones after it, so the translation tables and
    // `lineCount` have to change with it. Entries through `GroupedOf` and `NotationOf` follow the
    // chosen view; the others read the same in both. Fractions are multiplied by 100 for display:
    // a daily bonus of 0.25 reads "+25%", while the elixir bonus is also rounded down, so 0.129
    // reads 12%.
    return {
        Notation(r.gold),
        Grouped(r.elixir),
        std::to_string(r.daysSinceStart) + " (+" + Plain(m.gpsExtraForDaysSinceStartEffective * 100.0) +
            "% <sprite=10>)",
        std::to_string(r.daysPlayedDifferent),
        std::to_string(r.daysPlayedConsecutive),
        DurationText(r.timeActivePlay),
        DurationText(r.timeSpeedStepMaxed),
        DurationText(sources.timeThisSessionSeconds),
        DurationText(r.timeThisAscension),
        NotationOf(l, r.goldTotalLifetime, r.goldTotalAscension),
        NotationOf(l, r.goldMaxLifetime, r.goldMaxAscension),
        Notation(r.goldDestroyedByAscending),
        Notation(r.gpsFull),
        Notation(r.gpsRaw),
        NotationOf(l, r.gpsFullMaxLifetime, r.gpsFullMaxAscension),
        Notation(sources.coinValueEffective),
        GroupedOf(l, r.coinCollectedLifetime, r.coinCollectedAscension),
        NotationOf(l, r.emeraldCollectedLifetime, r.emeraldCollectedAscension),
        NotationOf(l, r.sapphireCollectedLifetime, r.sapphireCollectedAscension),
        NotationOf(l, r.rubyCollectedLifetime, r.rubyCollectedAscension),
        NotationOf(l, r.diamondCollectedLifetime, r.diamondCollectedAscension),
        RoundInaccurateFloat(m.coinChanceForEmerald * 100.0),
        RoundInaccurateFloat(m.coinChanceForSapphire * 100.0),
        RoundInaccurateFloat(m.coinChanceForRuby * 100.0),
        RoundInaccurateFloat(m.coinChanceForDiamond * 100.0),
        coinsPer(m.enemySamuraiExtraCoinDropped, sources.baseCoins[0]),
        coinsPer(m.enemyHoundExtraCoinDropped, sources.baseCoins[1]),
        coinsPer(m.enemySpearmanExtraCoinDropped, sources.baseCoins[2]),
        coinsPer(m.enemyShieldBearerExtraCoinDropped, sources.baseCoins[3]),
        Grouped(r.ascendedTimesLifetime),
        Grouped(std::floor(r.elixirBonusGps * 100.0)) + "%",
        Grouped(r.elixirTotal),
        Grouped(r.elixirMax),
        GroupedOf(l, r.buildingsOwnedLifetime, r.buildingsOwnedAscension),
        GroupedOf(l, r.upgradesLifetime, r.upgradesAscension),
        Grouped(r.upgradesTiersCompleted),
        GroupedOf(l, r.katanaSlashUsedLifetime, r.katanaSlashUsedAscension),
        GroupedOf(l, r.katanaSlashEnemiesDestroyedLifetime, r.katanaSlashEnemiesDestroyedAscension),
        GroupedOf(l, r.shurikenVortexUsedLifetime, r.shurikenVortexUsedAscension),
        GroupedOf(l, r.shurikenVortexEnemiesDestroyedLifetime, r.shurikenVortexEnemiesDestroyedAscension),
        GroupedOf(l, r.ropeHookUsedLifetime, r.ropeHookUsedAscension),
        GroupedOf(l, r.ropeHookEnemiesDestroyedLifetime, r.ropeHookEnemiesDestroyedAscension),
        GroupedOf(l, r.criticalTimesLifetime, r.criticalTimesAscend),
        Plain(m.criticalChance * 100.0) + "%",
        // A multiplier keeps its fraction: 2.5 rounded to a whole number would say 3.
        Plain(m.criticalMultiplier) + "x<sprite=0>",
        GroupedOf(l, r.energyTimerTotalLifetime, r.energyTimerTotalAscension),
        GroupedOf(l, r.energyEnemiesDestroyedLifetime, r.energyEnemiesDestroyedAscension),
        GroupedOf(l, r.samuraiDestroyedLifetime, r.samuraiDestroyedAscension),
        GroupedOf(l, r.spearmanDestroyedLifetime, r.spearmanDestroyedAscension),
        GroupedOf(l, r.shieldbearerDestroyedLifetime, r.shieldbearerDestroyedAscension),
        GroupedOf(l, r.hellhoundDestroyedLifetime, r.hellhoundDestroyedAscension),
        GroupedOf(l, r.fireflyDestroyedLifetime, r.fireflyDestroyedAscension),
        GroupedOf(l, r.fireflyRainbowDestroyedLifetime, r.fireflyRainbowDestroyedAscension),
        GroupedOf(l, r.enemiesDestroyedTotalLifetime, r.enemiesDestroyedTotalThisAscension),
        GroupedOf(l, r.eventsTriggeredLifetime, r.eventsTriggeredAscension),
        GroupedOf(l, r.eventCountCoinDropRegularLifetime, r.eventCountCoinDropRegularAscension),
        GroupedOf(l, r.eventCountCoinDropBigLifetime, r.eventCountCoinDropBigAscension),
        GroupedOf(l, r.eventCountCoinDropMegaLifetime, r.eventCountCoinDropMegaAscension),
        GroupedOf(l, r.eventCountIncreaseGpsLifetime, r.eventCountIncreaseGpsAscension),
        GroupedOf(l, r.eventCountIncreaseGpsBigLifetime, r.eventCountIncreaseGpsBigAscension),
        GroupedOf(l, r.eventCountEnemyCoinDropMultiplyLifetime, r.eventCountEnemyCoinDropMultiplyAscension),
        GroupedOf(l, r.eventCountSamuraiFrenzyLifetime, r.eventCountSamuraiFrenzyAscension),
        GroupedOf(l, r.eventCountGemstoneFeverLifetime, r.eventCountGemstoneFeverAscension),
        GroupedOf(l, r.eventCountFireflySwarmLifetime, r.eventCountFireflySwarmAscension),
        Grouped(sources.achievementsDone),
        Plain(m.challengesGoldMultiplier) + "x",
        "~" + Plain(sources.fireflySpawnSeconds) + seconds,
        Plain(sources.shurikenVortexCooldown) + seconds,
        Plain(m.shurikenVortexMultiplier) + "x <sprite=0>",
        Plain(m.ropeHookCooldown) + seconds,
        Plain(m.ropeHookGoldMultiplier) + "x <sprite=0>",
    };
}

} // namespace vellomir
