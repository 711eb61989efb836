/*
 * Reads enemy, firefly, coin and smoke templates from one JSON document and finds enemies and
 * fireflies by name. Load fetches the text and Parse walks the sections, with ReadList passing
 * each entry to ReadEnemy. Nested objects get a reader of their own, so their failure has to be
 * reported to the enclosing reader to count. A bad enemy is dropped alone while its neighbours
 * stay, whereas a bad coin section falls back to the defaults as a whole.
 */
#include "enemies/EnemyCatalogue.h"

#include "core/CatalogueFile.h"
#include "engine/ErrorLog.h"

namespace vellomir {

namespace {

using json = CatalogueEntryReader::json;
constexpr std::string_view kKind = "enemy catalogue";

std::optional<ShieldTemplate> ReadShield(CatalogueEntryReader& enemy) {
    const json* found = enemy.Require("shield");
    if (found == nullptr) {
        return std::nullopt;
    }
    CatalogueEntryReader reader(*found, "enemy template", enemy.where() + ", shield");
    reader.OnlyKeys({"sprite", "spawnPosition", "size", "startJump"});
    ShieldTemplate shield;
    shield.sprite = reader.RequiredString("sprite");
    shield.spawnPosition = ReadPoint(reader, "spawnPosition", shield.spawnPosition, true);
    shield.size = ReadPoint(reader, "size", shield.size, false);
    shield.startJump = ReadPoint(reader, "startJump", shield.startJump, true);
    if (!reader.Ok()) {
        // The nested reader keeps its own state; without this line an enemy with a broken shield
        // would be accepted. The half-read shield returned below goes no further, because
        // ReadEnemy then drops the enemy.
        enemy.Problem("has a bad 'shield'");
    }
    return shield;
}

// The section is optional: without it the enemy falls with the default values. If present, it must
// be valid, or the whole enemy is refused.
FallTemplate ReadFall(CatalogueEntryReader& enemy) {
    FallTemplate fall;
    const json* found = enemy.Find("fall");
    if (found == nullptr) {
        return fall;
    }
    CatalogueEntryReader reader(*found, "enemy template", enemy.where() + ", fall");
    reader.OnlyKeys({"knockBack", "swell", "seconds"});
    fall.knockBack = ReadPoint(reader, "knockBack", fall.knockBack, false);
    fall.swell = static_cast<float>(reader.Number("swell", fall.swell, 0.0));
    // The lower limit keeps the duration above zero.
    fall.seconds = static_cast<float>(reader.Number("seconds", fall.seconds, 0.05));
    if (!reader.Ok()) {
        enemy.Problem("has a bad 'fall'");
    }
    return fall;
}

// Reads one entry under the rules for fireflies or for stage enemies. It carries on after a
// problem so that one run can report several, and decides only at the end whether the template is
// kept.
std::optional<EnemyTemplate> ReadEnemy(const json& object, const std::string& where, bool firefly) {
    CatalogueEntryReader reader(object, "enemy template", where);
    reader.OnlyKeys({"name", "type", "health", "sprite", "spriteSize", "centre", "hitBox", "blockingBox",
                     "destroyOnImpact", "detectableByEnergy", "speed", "shield", "ronin", "coins", "fall"});
    EnemyTemplate enemy;
    enemy.name = reader.RequiredString("name");
    enemy.type = reader.Name<EnemyType>("type", EnemyType::none, true);
    // The type is judged only while the reader is still Ok, so an entry whose name or type already
    // failed gets no follow-up message about the kind.
    if (firefly && reader.Ok() && enemy.type != EnemyType::firefly) {
        reader.Problem("a firefly kind must have the 'type' firefly");
    } else if (!firefly && reader.Ok() &&
               (enemy.type == EnemyType::firefly || enemy.type == EnemyType::none)) {
        // Fireflies fly in from their own spawner; a stage enemy must be one of the four fighters.
        reader.Problem("'type' must be samurai, spearman, hellhound or shieldBearer");
    }
    if (firefly) {
        if (reader.Find("health") != nullptr) {
            reader.Problem("a firefly falls to any hit: leave 'health' out");
        }
        enemy.health = 1;
    } else if (enemy.type == EnemyType::shieldBearer) {
        // Health is fixed by the kind here, so a value in the file is refused rather than silently
        // ignored.
        if (reader.Find("health") != nullptr) {
            reader.Problem("a shieldbearer always takes two hits: leave 'health' out");
        }
        enemy.health = 2;
        enemy.shield = ReadShield(reader);
    } else {
        enemy.health = reader.Int("health", 1, 1, 1000, true);
    }
    enemy.sprite = reader.RequiredString("sprite");
    enemy.spriteSize = ReadPoint(reader, "spriteSize", enemy.spriteSize, false);
    enemy.centre = ReadPoint(reader, "centre", enemy.centre, true);
    enemy.hitBox = ReadBox(reader, "hitBox");
    if (reader.Find("blockingBox") != nullptr) {
        if (firefly) {
            reader.Problem("a firefly flies over the runner: leave 'blockingBox' out");
        }
        enemy.blockingBox = ReadBox(reader, "blockingBox");
    }
    enemy.destroyOnImpact = reader.Bool("destroyOnImpact", enemy.destroyOnImpact);
    enemy.detectableByEnergy = reader.Bool("detectableByEnergy", enemy.detectableByEnergy);
    if (firefly) {
        if (reader.Find("coins") != nullptr) {
            reader.Problem("a firefly drops what its event gives: leave 'coins' out");
        }
    } else {
        // The amount must be written down even when it is 0, so a forgotten entry is not mistaken
        // for an enemy that drops nothing.
        if (reader.Require("coins") != nullptr) {
            enemy.coins = static_cast<float>(reader.Number("coins", 0.0, 0.0));
        }
    }
    // A missing speed counts as 0, which suits an enemy that stands still; the hellhound and ronin
    // checks below then demand more.
    enemy.speed = static_cast<float>(reader.Number("speed", 0.0, 0.0));
    if (enemy.type == EnemyType::hellhound && enemy.speed <= 0) {
        reader.Problem("a hellhound needs a 'speed' above 0");
    }
    enemy.fall = ReadFall(reader);
    enemy.ronin = reader.Bool("ronin", false);
    // Runs after type and speed are known. A shieldbearer is excluded whatever its speed.
    if (enemy.ronin && (enemy.speed <= 0 || enemy.type == EnemyType::shieldBearer)) {
        reader.Problem("a ronin needs a 'speed' above 0 and the type of a one-piece fighter");
    }
    return reader.Ok() ? std::optional(enemy) : std::nullopt;
}

// Reads into locals first and copies them over only when everything was good, so a template never
// mixes file values with defaults because of one bad field.
CoinTemplate ReadCoin(const json& object, const std::string& where) {
    CatalogueEntryReader reader(object, "enemy catalogue entry", where);
    reader.OnlyKeys({"comment", "sprite", "sizes", "startJump", "lifetime"});
    CoinTemplate coin;
    const std::string sprite = reader.RequiredString("sprite");
    const Vector2 startJump = ReadPoint(reader, "startJump", coin.startJump, true);
    const float lifetime = static_cast<float>(reader.NumberAbove("lifetime", coin.lifetime, 0.0));
    std::array<float, 5> sizes = coin.sizes;
    if (const json* found = reader.Require("sizes")) {
        CatalogueEntryReader sizeReader(*found, "enemy catalogue entry", where + ", sizes");
        sizeReader.OnlyKeys({"coin", "emerald", "sapphire", "ruby", "diamond"});
        // Walks the currency names in enum order, so each size lands at the position where SizeOf
        // looks for it.
        for (int currency = 0; currency < VocabularySize<CurrencyType>(); ++currency) {
            const std::string_view name =
                VocabularyNames<CurrencyType>::names[static_cast<std::size_t>(currency)];
            sizes[static_cast<std::size_t>(currency)] = static_cast<float>(
                sizeReader.NumberAbove(name, sizes[static_cast<std::size_t>(currency)], 0.0));
        }
        if (!sizeReader.Ok()) {
            reader.Problem("has bad 'sizes'");
        }
    }
    if (!reader.Ok()) {
        // The burst is decoration: the defaults serve until the entry is mended.
        return coin;
    }
    coin.sprite = sprite;
    coin.startJump = startJump;
    coin.lifetime = lifetime;
    coin.sizes = sizes;
    return coin;
}

} // namespace

float CoinTemplate::SizeOf(CurrencyType currency) const {
    // A number outside the table gets a middling fallback size instead of reading past the array.
    const int index = static_cast<int>(currency);
    return index >= 0 && index < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(index)]
                                                                : 0.6f;
}

namespace {

// Returns the first match, or null. The pointer leads into the list and is invalid once the list
// grows or is moved from.
const EnemyTemplate* Named(const std::vector<EnemyTemplate>& list, std::string_view name) {
    for (const EnemyTemplate& enemy : list) {
        if (enemy.name == name) {
            return &enemy;
        }
    }
    return nullptr;
}

// Appends the good entries of one list. Templates are found by name and not by position, so a bad
// entry can be skipped without disturbing those after it.
void ReadList(CatalogueEntryReader& top, const char* key, std::string_view fileName, bool fireflies,
              std::vector<EnemyTemplate>& into) {
    const json* list = top.Require(key);
    if (list == nullptr) {
        return;
    }
    if (!list->is_array()) {
        top.Problem(std::string("'") + key + "' must be a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Counts all entries, bad ones included, so the logged place matches the position in the
        // file.
        const std::string where =
            std::string(fileName) + (fireflies ? ", firefly entry " : ", enemy entry ") + std::to_string(i);
        std::optional<EnemyTemplate> enemy = ReadEnemy((*list)[i], where, fireflies);
        // The first holder keeps a name. Only the list being filled is searched, so an enemy and a
        // firefly may share one, and a rejected entry does not block its name for a later one.
        if (enemy && Named(into, enemy->name) != nullptr) {
            ErrorLog::Write("Bad enemy template (" + where + "): the name '" + enemy->name +
                            "' is already taken");
        } else if (enemy) {
            into.push_back(std::move(*enemy));
        }
    }
}

} // namespace

const EnemyTemplate* EnemyCatalogue::Find(std::string_view name) const {
    return Named(enemies, name);
}

const EnemyTemplate* EnemyCatalogue::FindFirefly(std::string_view kind) const {
    return Named(fireflies, kind);
}

// Sections are independent: a missing list stays empty and a missing coin keeps its default
// template, while the others are still read. Text that does not parse gives a default catalogue.
EnemyCatalogue EnemyCatalogue::Parse(std::string_view text, std::string_view fileName) {
    EnemyCatalogue catalogue;
    const std::optional<json> document = ParseCatalogueText(text, kKind, fileName);
    if (!document) {
        return catalogue;
    }
    CatalogueEntryReader top(*document, std::string(kKind), std::string(fileName));
    top.OnlyKeys({"comment", "enemies", "fireflies", "coin", "smokePuff"});
    ReadList(top, "enemies", fileName, false, catalogue.enemies);
    ReadList(top, "fireflies", fileName, true, catalogue.fireflies);
    if (const json* coin = top.Require("coin")) {
        catalogue.coin = ReadCoin(*coin, std::string(fileName) + ", coin");
    }
    catalogue.smokePuff = ReadEffect(top, "smokePuff");
    return catalogue;
}

EnemyCatalogue EnemyCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadCatalogueFile(path, kKind);
    // An unreadable file ends like unreadable text, in a default catalogue, so callers must expect
    // Find to return null. The path doubles as the file name in messages.
    return text ? Parse(*text, path) : EnemyCatalogue{};
}

std::string EnemyCatalogue::DefaultPath() {
    return DefaultCataloguePath("enemies.json");
}

} // namespace vellomir
