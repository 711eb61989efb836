/*
 * Turns the research JSON into a ResearchCatalogue, leaving out what fails validation and logging
 * the reasons. Load reads the file and hands its text to Parse, which checks the outer shape and
 * passes each tier entry to ReadTier; that in turn passes each upgrade entry to ReadUpgrade. An
 * entry is kept only if its CatalogueEntryReader is still Ok() once its fields have been read. The
 * number of the last accepted tier is carried from entry to entry to keep the tiers in rising
 * order. A closing pass over the accepted tiers compares their total steps with the bonus caps; it
 * warns but removes nothing.
 */
#include "progression/ResearchCatalogue.h"

#include "core/AssetFile.h"
#include "core/CatalogueEntryReader.h"
#include "engine/ErrorLog.h"
#include "progression/UpgradeVariablesReader.h"
#include "progression/Upgrades.h"

#include <nlohmann/json.hpp>

namespace vellomir {

namespace {

using nlohmann::json;

// Ok() is asked once, after all the fields have been read, so a single bad field rejects the whole
// upgrade. An absent optional field takes the default given by ResearchUpgradeEntry or by the call
// here.
std::optional<ResearchUpgradeEntry> ReadUpgrade(const json& object, const std::string& where) {
    CatalogueEntryReader reader(object, "research entry", where);
    reader.OnlyKeys({"index", "debugTitle", "maxStep", "priceBase", "priceBaseFluctuation", "priceMultiplier",
                     "permanentUpgrade", "upgradeVariable"});
    ResearchUpgradeEntry entry;
    // The range 0 to 19 keeps the index inside the tier's row of the saved step table. Uniqueness
    // is checked by ReadTier, which knows the other upgrades.
    entry.index = reader.Int("index", 0, 0, ResearchCatalogue::maxUpgrades - 1, true);
    entry.debugTitle = reader.String("debugTitle");
    // 0 is accepted here and stored as it is; code that counts steps must go through Steps(),
    // which plays it as one.
    entry.maxStep = reader.Int("maxStep", entry.maxStep, 0, 1000);
    entry.priceBase = reader.Number("priceBase", entry.priceBase, 0.0);
    entry.priceBaseFluctuation = static_cast<float>(reader.Number("priceBaseFluctuation", 0.0, -1.0));
    entry.priceMultiplier =
        static_cast<float>(reader.NumberAbove("priceMultiplier", entry.priceMultiplier, 0.0));
    entry.permanentUpgrade = reader.Bool("permanentUpgrade", entry.permanentUpgrade);
    entry.upgradeVariable = ReadUpgradeVariables(reader, "research entry", "research", where);
    return reader.Ok() ? std::optional(entry) : std::nullopt;
}

// `previousTier` is the number of the last tier that was accepted, or -1 before the first, so that
// tier 0 can pass. A fault in the tier's own fields rejects the tier with all its upgrades, while
// a bad upgrade is dropped alone.
std::optional<ResearchTierEntry> ReadTier(const json& object, const std::string& where, int previousTier) {
    CatalogueEntryReader reader(object, "research entry", where);
    reader.OnlyKeys(
        {"tier", "leevayToUnlockPoints", "basePriceNotation", "pricePowerBy", "enemyType", "upgrades"});
    ResearchTierEntry tier;
    tier.tier = reader.Int("tier", 0, 0, ResearchCatalogue::maxTiers - 1, true);
    // Compared only while the reader is Ok(), so a tier number that could not be read does not
    // draw a second complaint about its order. Gaps are allowed: after tier 3, tier 5 passes, but
    // 3 or 2 is refused.
    if (reader.Ok() && tier.tier <= previousTier) {
        reader.Problem("tiers must come in rising order; tier " + std::to_string(tier.tier) +
                       " follows tier " + std::to_string(previousTier));
    }
    tier.leevayToUnlockPoints = reader.Int("leevayToUnlockPoints", 0, 0, 100000);
    tier.basePriceNotation = reader.Int("basePriceNotation", 0, 0, 300);
    tier.pricePowerBy = static_cast<float>(reader.NumberAbove("pricePowerBy", tier.pricePowerBy, 0.0));
    tier.enemyType = reader.Name<EnemyType>("enemyType", EnemyType::none, false);
    const json* upgrades = reader.Find("upgrades");
    if (upgrades == nullptr || !upgrades->is_array()) {
        reader.Problem("needs an 'upgrades' list");
    }
    // This return must stay ahead of the loop, which dereferences `upgrades` and needs it to be an
    // array.
    if (!reader.Ok()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < upgrades->size(); ++i) {
        const std::string upgradeWhere = where + ", upgrade entry " + std::to_string(i);
        // Counts the upgrades kept so far, not the entries read, so rejected entries use up no
        // room.
        if (tier.upgrades.size() == static_cast<std::size_t>(ResearchCatalogue::maxUpgrades)) {
            ErrorLog::Write("Bad research entry (" + upgradeWhere + "): a tier holds at most 20 upgrades");
            continue;
        }
        std::optional<ResearchUpgradeEntry> upgrade = ReadUpgrade((*upgrades)[i], upgradeWhere);
        if (!upgrade) {
            continue;
        }
        // On a duplicate index the earlier entry wins and the later one is dropped. Two upgrades
        // with one index would share a slot in the saved step table.
        bool taken = false;
        for (const ResearchUpgradeEntry& earlier : tier.upgrades) {
            taken = taken || earlier.index == upgrade->index;
        }
        if (taken) {
            ErrorLog::Write("Bad research entry (" + upgradeWhere + "): index " +
                            std::to_string(upgrade->index) + " is already taken in this tier");
            continue;
        }
        tier.upgrades.push_back(std::move(*upgrade));
    }
    if (tier.upgrades.empty()) {
        // An empty tier would count as complete at once and pay the completed-tier bonus for nothing.
        ErrorLog::Write("Bad research entry (" + where + "): no usable upgrade is left in this tier");
        return std::nullopt;
    }
    return tier;
}

// Only logs: the catalogue is const here and stays playable as authored. Tiers and upgrades that
// were rejected earlier do not count towards the sums.
void WarnAboutStepsBeyondCaps(const ResearchCatalogue& catalogue, std::string_view fileName) {
    // Level bonuses with a cap: research steps beyond the cap are paid for and change nothing.
    ForEachBonusRow([&](UpgradeType type, int subType, const BonusRow& row) {
        if (row.kind != BonusKind::step) {
            return;
        }
        // Steps are summed over all tiers for one type and subtype, using Steps() so that a
        // `maxStep` of 0 counts as one. With a cap of 10, upgrades of 5, 5 and 0 steps give 11 and
        // are reported; exactly 10 is not.
        int steps = 0;
        std::string name;
        for (const ResearchTierEntry& tier : catalogue.tiers) {
            for (const ResearchUpgradeEntry& upgrade : tier.upgrades) {
                if (upgrade.upgradeVariable.upgradeType == type &&
                    upgrade.upgradeVariable.SubType() == subType) {
                    steps += upgrade.Steps();
                    name = upgrade.upgradeVariable.SubTypeName();
                }
            }
        }
        if (steps > row.maximum) {
            ErrorLog::Write("Bad research catalogue (" + std::string(fileName) +
                            "): " + std::to_string(steps) + " steps of " + name + " exceed its cap of " +
                            std::to_string(row.maximum));
        }
    });
    // The rope hook cooldown is checked separately because its steps take seconds off a starting
    // value, so the sum weighs each step by `incrementBy` instead of counting steps.
    int ropeHookSecondsOff = 0;
    for (const ResearchTierEntry& tier : catalogue.tiers) {
        for (const ResearchUpgradeEntry& upgrade : tier.upgrades) {
            if (upgrade.upgradeVariable.upgradeType == UpgradeType::ropeHook &&
                upgrade.upgradeVariable.upgradeRopeHook == UpgradeTypeRopeHook::RopeHookCooldownLevel) {
                ropeHookSecondsOff += upgrade.Steps() * static_cast<int>(upgrade.upgradeVariable.incrementBy);
            }
        }
    }
    // For this row `maximum` serves as the lowest cooldown, not as a highest level. The pointer is
    // dereferenced directly, so the bonus table must keep a row for this subtype.
    const int cooldownFloor = BonusRowOf(UpgradeTypeRopeHook::RopeHookCooldownLevel)->maximum;
    // A default-constructed Upgrades supplies the starting cooldown. Reaching the floor exactly
    // already warns: a start of 30 with 25 taken off and a floor of 5 would be reported.
    if (Upgrades{}.ropeHookCooldown - ropeHookSecondsOff <= cooldownFloor) {
        ErrorLog::Write("Bad research catalogue (" + std::string(fileName) +
                        "): the rope hook cooldown steps take " + std::to_string(ropeHookSecondsOff) +
                        " s off, leaving 5 s or less");
    }
}

} // namespace

// A fault in the document as a whole gives an empty catalogue; a fault inside one tier costs only
// that tier or upgrade.
ResearchCatalogue ResearchCatalogue::Parse(std::string_view text, std::string_view fileName) {
    ResearchCatalogue catalogue;
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        ErrorLog::Write("Bad research catalogue (" + std::string(fileName) + "): " + error.what());
        return catalogue;
    }
    // A document that is not an object yields end(), so it ends in the same error as a missing
    // list.
    const auto tiers = document.is_object() ? document.find("tiers") : document.end();
    if (tiers == document.end() || !tiers->is_array()) {
        ErrorLog::Write("Bad research catalogue (" + std::string(fileName) + "): needs a 'tiers' list");
        return catalogue;
    }
    int previousTier = -1;
    for (std::size_t i = 0; i < tiers->size(); ++i) {
        const json& object = (*tiers)[i];
        std::string where = std::string(fileName) + ", tier entry " + std::to_string(i);
        // The tier number is added to the log label only after these tests, because get() throws
        // on a value that is not a number and the const operator[] needs the key to exist.
        if (object.is_object() && object.contains("tier") && object["tier"].is_number_integer()) {
            where += " (tier " + std::to_string(object["tier"].get<long long>()) + ")";
        }
        std::optional<ResearchTierEntry> tier = ReadTier(object, where, previousTier);
        // `previousTier` moves only when a tier is accepted, so a rejected one does not block its
        // successors: of the entries 5, a faulty 7, and 6, both 5 and 6 are kept.
        if (tier) {
            previousTier = tier->tier;
            catalogue.tiers.push_back(std::move(*tier));
        }
    }
    WarnAboutStepsBeyondCaps(catalogue, fileName);
    return catalogue;
}

// An unreadable file is logged and gives an empty catalogue, so the caller gets no exception or
// error code for it.
ResearchCatalogue ResearchCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) {
        ErrorLog::Write("Bad research catalogue (" + path + "): the file cannot be read");
        return {};
    }
    return Parse(*text, path);
}

std::string ResearchCatalogue::DefaultPath() {
    return AssetPath("data/research.json");
}

} // namespace vellomir
