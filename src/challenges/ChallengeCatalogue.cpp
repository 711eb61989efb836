/*
 * Reads the challenge packs from JSON and answers lookups by pack and level. Load passes the text
 * to Parse, which calls ReadPack for each tile, and that calls ReadLevel for each level. Damage is
 * contained at the level where it is found: a bad level stays in its slot as not playable, a tile
 * with a bad header is dropped, and an unusable document gives an empty catalogue. Shipped keeps
 * one loaded catalogue for the whole program.
 */
#include "challenges/ChallengeCatalogue.h"

#include "core/CatalogueEntryReader.h"
#include "core/CatalogueFile.h"
#include "core/PlayerData.h"
#include "engine/ErrorLog.h"
#include "runner/RunContent.h"
#include "runner/SpeedSteps.h"

#include <algorithm>
#include <memory>
#include <set>

namespace vellomir {

namespace {

using json = CatalogueEntryReader::json;
constexpr std::string_view kKind = "challenge catalogue";

ChallengeLevel ReadLevel(const json& object, const std::string& where, const EnemyCatalogue& enemies) {
    ChallengeLevel level;
    CatalogueEntryReader reader(object, "challenge level", where);
    reader.OnlyKeys({"speedStep", "ropeHook", "course"});
    level.speedStep = reader.Int("speedStep", 1, 1, SpeedSteps::lastStep, true);
    level.ropeHookAvailable = reader.Bool("ropeHook", true);
    const json* course = reader.Require("course");
    std::optional<EnemySectionTemplate> section;
    if (course != nullptr) {
        section = EnemyWaveCatalogue::ReadSection(*course, where, enemies);
        if (!section) {
            reader.Problem("has a bad course");
        }
    }
    // Returning here leaves playable false, which is what marks the level as locked. The flag is
    // set only after the course and its finish are complete.
    if (!reader.Ok() || !section) {
        return level;
    }
    level.course = std::move(*section);
    float lastEnemy = 0;
    for (const EnemyPlacement& placed : level.course.enemies) {
        lastEnemy = std::max(lastEnemy, placed.x);
    }
    // The runner needs room past the last enemy to cut it down, more the faster it runs.
    level.course.end = std::max(level.course.end, lastEnemy) + ChallengeCatalogue::runOutBase +
                       static_cast<float>(level.speedStep) * ChallengeCatalogue::runOutPerSpeedStep;
    level.playable = true;
    return level;
}

std::optional<ChallengePackTemplate> ReadPack(const json& object, const std::string& file, std::size_t index,
                                              const EnemyCatalogue& enemies) {
    CatalogueEntryReader reader(object, "challenge pack", file + ", tile " + std::to_string(index));
    reader.OnlyKeys({"pack", "starsNeededToUnlock", "levels"});
    ChallengePackTemplate pack;
    pack.pack = reader.Int("pack", 0, 1, static_cast<int>(PlayerData::kChallengePacks) - 1, true);
    pack.starsNeededToUnlock = reader.Int("starsNeededToUnlock", 0, 0, 1'000'000, true);
    const json* levels = reader.Require("levels");
    // A missing 'levels' makes the reader fail, so this check must stay ahead of the lines that
    // dereference the pointer.
    if (!reader.Ok()) {
        return std::nullopt;
    }
    if (!levels->is_array() || levels->size() != ChallengeCatalogue::levelsPerPack) {
        reader.Problem("'levels' must be a list of " + std::to_string(ChallengeCatalogue::levelsPerPack) +
                       " levels");
    }
    // A list of the wrong length is logged but still used. With 20 entries the last five slots
    // keep their unplayable defaults, with 30 the last five entries are ignored, and the pack has
    // exactly levelsPerPack slots either way.
    const std::size_t count =
        levels->is_array() ? std::min<std::size_t>(levels->size(), ChallengeCatalogue::levelsPerPack) : 0;
    pack.levels.resize(ChallengeCatalogue::levelsPerPack);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string where =
            file + ", pack " + std::to_string(pack.pack) + ", level " + std::to_string(i + 1);
        pack.levels[i] = ReadLevel((*levels)[i], where, enemies);
    }
    if (!pack.HasPlayableLevel()) {
        ErrorLog::Write("Bad challenge pack (" + file + ", pack " + std::to_string(pack.pack) +
                        "): no playable level, the pack stays locked");
    }
    return pack;
}

} // namespace

bool ChallengePackTemplate::HasPlayableLevel() const {
    return std::any_of(levels.begin(), levels.end(),
                       [](const ChallengeLevel& level) { return level.playable; });
}

const ChallengePackTemplate* ChallengeCatalogue::Pack(int pack) const {
    // Tiles keep the order of the document, so a pack number is not an index into the list and has
    // to be searched for.
    for (const ChallengePackTemplate& tile : packs) {
        if (tile.pack == pack) {
            return &tile;
        }
    }
    return nullptr;
}

// The level counts from 0 here but from 1 in the log messages: Level(1, 0) is the one logged as
// "pack 1, level 1".
const ChallengeLevel* ChallengeCatalogue::Level(int pack, int level) const {
    const ChallengePackTemplate* tile = Pack(pack);
    if (tile == nullptr || level < 0 || static_cast<std::size_t>(level) >= tile->levels.size()) {
        return nullptr;
    }
    return &tile->levels[static_cast<std::size_t>(level)];
}

int ChallengeCatalogue::EnemyCount(int pack, int level) const {
    const ChallengeLevel* found = Level(pack, level);
    return found != nullptr && found->playable ? static_cast<int>(found->course.enemies.size()) : 0;
}

ChallengeCatalogue ChallengeCatalogue::Parse(std::string_view text, std::string_view fileName,
                                             const EnemyCatalogue& enemies) {
    ChallengeCatalogue catalogue;
    const std::optional<json> document = ParseCatalogueText(text, kKind, fileName);
    if (!document) {
        return catalogue;
    }
    const std::string file(fileName);
    CatalogueEntryReader top(*document, std::string(kKind), file);
    top.OnlyKeys({"comment", "packs"});
    const json* packs = top.Require("packs");
    if (packs == nullptr || !packs->is_array()) {
        top.Problem("'packs' must be a list of pack tiles");
        return catalogue;
    }
    std::set<int> seen;
    for (std::size_t i = 0; i < packs->size(); ++i) {
        std::optional<ChallengePackTemplate> pack = ReadPack((*packs)[i], file, i, enemies);
        if (!pack) {
            continue;
        }
        // The first readable tile with a number wins. A tile that ReadPack rejected never reaches
        // this set, so a later tile may still use its number.
        if (!seen.insert(pack->pack).second) {
            ErrorLog::Write("Bad challenge pack (" + file + ", tile " + std::to_string(i) + "): pack " +
                            std::to_string(pack->pack) + " is listed twice, the second is left out");
            continue;
        }
        catalogue.packs.push_back(std::move(*pack));
    }
    // This is only logged; the other packs are still returned.
    if (catalogue.Pack(1) == nullptr) {
        ErrorLog::Write("Bad challenge catalogue (" + file +
                        "): no pack 1, the first pack every player opens");
    }
    return catalogue;
}

ChallengeCatalogue ChallengeCatalogue::Load(const std::string& path, const EnemyCatalogue& enemies) {
    const std::optional<std::string> text = ReadCatalogueFile(path, kKind);
    return text ? Parse(*text, path, enemies) : ChallengeCatalogue{};
}

std::string ChallengeCatalogue::DefaultPath() {
    return DefaultCataloguePath("challenges.json");
}

const ChallengeCatalogue& ChallengeCatalogue::Shipped() {
    // The static is initialised once, on the first call, so later changes to the file are not
    // picked up while the program runs.
    static const std::unique_ptr<ChallengeCatalogue> catalogue =
        std::make_unique<ChallengeCatalogue>(Load(DefaultPath(), RunContent::Shipped().enemies));
    return *catalogue;
}

} // namespace vellomir
