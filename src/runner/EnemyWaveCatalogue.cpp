/*
 * Reads the enemy wave catalogue from JSON: Load fetches the text, Parse walks the top-level
 * lists, and ReadSection checks one section at a time against the known enemies. Damage stays
 * local: one bad enemy discards its section, a bad section is left out of its list, and the
 * remaining lists are still read. Text that cannot be read or parsed gives an empty catalogue, so
 * callers have to cope with empty lists.
 */
#include "runner/EnemyWaveCatalogue.h"

#include "core/CatalogueFile.h"
#include "engine/ErrorLog.h"

namespace vellomir {

namespace {

using json = CatalogueEntryReader::json;
constexpr std::string_view kKind = "enemy wave catalogue";

} // namespace

std::optional<EnemySectionTemplate>
EnemyWaveCatalogue::ReadSection(const json& object, const std::string& where, const EnemyCatalogue& enemies) {
    CatalogueEntryReader reader(object, "enemy section", where);
    reader.OnlyKeys({"name", "end", "enemies"});
    EnemySectionTemplate section;
    section.name = reader.RequiredString("name");
    // NumberAbove is handed the default as a fallback, so the presence of the key is demanded
    // separately.
    reader.Require("end");
    section.end = static_cast<float>(reader.NumberAbove("end", section.end, 0.0));
    const json* placed = reader.Require("enemies");
    // A null pointer enters neither branch, since Require has already dealt with the missing key.
    if (placed != nullptr && (!placed->is_array() || placed->empty())) {
        reader.Problem("'enemies' must be a list of at least one enemy");
    } else if (placed != nullptr) {
        for (std::size_t i = 0; i < placed->size(); ++i) {
            CatalogueEntryReader enemy((*placed)[i], "enemy section", where + ", enemy " + std::to_string(i));
            enemy.OnlyKeys({"enemy", "x"});
            const std::string name = enemy.RequiredString("enemy");
            EnemyPlacement placement{enemies.Find(name), 0};
            if (enemy.Require("x") != nullptr) {
                placement.x = static_cast<float>(enemy.Number("x", 0.0, 0.0));
            }
            // The unknown name is reported only for an otherwise good entry, so a missing name
            // does not draw a second message.
            if (enemy.Ok() && placement.enemy == nullptr) {
                enemy.Problem("'enemy' names no enemy template: '" + name + "'");
            }
            if (enemy.Ok()) {
                section.enemies.push_back(placement);
            } else {
                // Marks the whole section bad but lets the loop go on, so the remaining enemies
                // are checked in the same pass. The placements gathered so far are thrown away at
                // the end.
                reader.Problem("has a bad enemy");
            }
        }
    }
    return reader.Ok() ? std::optional(section) : std::nullopt;
}

namespace {

std::vector<EnemySectionTemplate> ReadSectionList(const json* list, const std::string& where,
                                                  const EnemyCatalogue& enemies) {
    std::vector<EnemySectionTemplate> sections;
    // A missing list returns quietly here, because the callers that can pass null obtained it
    // through Require.
    if (list == nullptr) {
        return sections;
    }
    if (!list->is_array()) {
        ErrorLog::Write("Bad enemy wave catalogue (" + where + "): must be a list of sections");
        return sections;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The number in the message is the position in the file. Once a section has been skipped,
        // later ones sit at a lower index in the result.
        if (auto section = EnemyWaveCatalogue::ReadSection(
                (*list)[i], where + ", section " + std::to_string(i), enemies)) {
            sections.push_back(std::move(*section));
        }
    }
    // Also reached for a list that was empty to begin with.
    if (sections.empty()) {
        ErrorLog::Write("Bad enemy wave catalogue (" + where + "): no usable section");
    }
    return sections;
}

} // namespace

EnemyWaveCatalogue EnemyWaveCatalogue::Parse(std::string_view text, std::string_view fileName,
                                             const EnemyCatalogue& enemies) {
    EnemyWaveCatalogue catalogue;
    const std::optional<json> document = ParseCatalogueText(text, kKind, fileName);
    if (!document) {
        return catalogue;
    }
    const std::string file(fileName);
    CatalogueEntryReader top(*document, std::string(kKind), file);
    top.OnlyKeys({"comment", "tiers", "samuraiHorde", "tutorialWave"});
    const json* tiers = top.Require("tiers");
    if (tiers != nullptr && (!tiers->is_array() || tiers->empty())) {
        top.Problem("'tiers' must be a list of tiers, tier 0 first");
    } else if (tiers != nullptr) {
        for (std::size_t tier = 0; tier < tiers->size(); ++tier) {
            // A tier without a usable section is still added as an empty list.
            // EnemyTierPool::Build takes a tier's number as its index, so leaving one out would
            // shift the later tiers down by one.
            catalogue.tiers.push_back(
                ReadSectionList(&(*tiers)[tier], file + ", tier " + std::to_string(tier), enemies));
        }
    }
    // Read even when 'tiers' was bad, so a single load reports the faults of all three lists.
    catalogue.samuraiHorde = ReadSectionList(top.Require("samuraiHorde"), file + ", samuraiHorde", enemies);
    catalogue.tutorialWave = ReadSectionList(top.Require("tutorialWave"), file + ", tutorialWave", enemies);
    return catalogue;
}

EnemyWaveCatalogue EnemyWaveCatalogue::Load(const std::string& path, const EnemyCatalogue& enemies) {
    const std::optional<std::string> text = ReadCatalogueFile(path, kKind);
    // A file that cannot be read gives the same empty catalogue as one whose text does not parse;
    // only the log tells them apart.
    return text ? Parse(*text, path, enemies) : EnemyWaveCatalogue{};
}

std::string EnemyWaveCatalogue::DefaultPath() {
    return DefaultCataloguePath("enemy-waves.json");
}

} // namespace vellomir
