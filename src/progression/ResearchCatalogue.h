#pragma once

#include "core/EnemyType.h"
#include "progression/UpgradeVariables.h"

#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// One research upgrade as authored: the catalogue fields of an `UpgradeButton`.
/// The defaults here are the defaults of every entry that leaves a field out.
struct ResearchUpgradeEntry {
    /// Its place in the tier (0..19); also its slot in the saved step table.
    int index = 0;
    /// The author's working title (the player sees the translated one).
    std::string debugTitle;
    /// Steps; 0 or less is played as one step.
    int maxStep = 1;
    /// Explicit price of step 0, honoured only in tiers 0 and 1; 0 derives it from the tier.
    double priceBase = 0.0;
    float priceBaseFluctuation = 0.0f;
    /// Price growth per step bought.
    float priceMultiplier = 1.0f;
    /// Completed by itself on every run after the first ascension.
    bool permanentUpgrade = false;
    UpgradeVariables upgradeVariable;

    /// Steps as played: a `maxStep` of 0 or less is one step.
    int Steps() const { return maxStep > 0 ? maxStep : 1; }
};

/// One research tier as authored: the catalogue fields of an `UpgradeTier`.
struct ResearchTierEntry {
    /// 0-based tier number (0..49); also its row in the saved step table.
    int tier = 0;
    /// Steps of the earlier tiers that may still be missing when this tier opens.
    int leevayToUnlockPoints = 0;
    /// Decimal exponent of the tier's prices.
    int basePriceNotation = 0;
    /// Price growth from one upgrade index to the next.
    float pricePowerBy = 1.0f;
    /// An enemy kind the tier brings to the stage when it opens.
    EnemyType enemyType = EnemyType::none;
    std::vector<ResearchUpgradeEntry> upgrades;
};

/// The research catalogue: up to 50 tiers of up to 20 upgrades, in tier order.
struct ResearchCatalogue {
    static constexpr int maxTiers = 50;
    static constexpr int maxUpgrades = 20;

    std::vector<ResearchTierEntry> tiers;

    /// Reads and validates a catalogue file. Every problem is logged with the file and the entry
    /// it concerns; a bad tier or upgrade is left out, an unreadable file gives an empty catalogue.
    static ResearchCatalogue Load(const std::string& path);
    /// The same from text; `fileName` names the source in the log lines.
    static ResearchCatalogue Parse(std::string_view text, std::string_view fileName);
    /// The catalogue the game ships with, in the assets folder.
    static std::string DefaultPath();
};

} // namespace vellomir
