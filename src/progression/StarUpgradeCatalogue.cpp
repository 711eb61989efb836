/*
 * Reads the rows of star upgrade buttons from JSON and offers lookup by row and id. Shipped loads
 * the default file on first use through Load and Parse, and Parse hands each button to ReadButton.
 * Rows and buttons keep the numbers of their authored positions even when a neighbour is rejected,
 * so callers should look them up with Find, not by vector index. The unlock milestone of the last
 * accepted row is carried along so that milestones never fall from top to bottom.
 */
#include "progression/StarUpgradeCatalogue.h"

#include "core/CatalogueEntryReader.h"
#include "core/CatalogueFile.h"
#include "engine/ErrorLog.h"
#include "progression/UpgradeVariablesReader.h"

#include <memory>

namespace vellomir {

namespace {

using json = CatalogueEntryReader::json;
constexpr std::string_view kKind = "star upgrade catalogue";

// `row` and `position` come from the place in the file, counted before anything is rejected.
std::optional<StarUpgradeEntry> ReadButton(const json& object, const std::string& where, int row,
                                           int position) {
    CatalogueEntryReader reader(object, "star upgrade", where);
    reader.OnlyKeys({"id", "debugTitle", "icon", "maxStep", "isEnabled", "upgradeVariable"});
    StarUpgradeEntry entry;
    entry.row = row;
    entry.id = reader.Int("id", position, 0, StarUpgradeCatalogue::maxButtonsPerRow - 1, true);
    // The id must repeat the button's position: id 3 at position 2 is refused. If button 1 of
    // three is rejected, the others keep the ids 0 and 2.
    if (reader.Ok() && entry.id != position) {
        reader.Problem("'id' " + std::to_string(entry.id) + " stands at position " +
                       std::to_string(position));
    }
    entry.debugTitle = reader.RequiredString("debugTitle");
    entry.icon = reader.RequiredString("icon");
    entry.maxStep = reader.Int("maxStep", 1, 1, 100, true);
    entry.isEnabled = reader.Bool("isEnabled", true);
    entry.upgradeVariable = ReadUpgradeVariables(reader, "star upgrade", "a star upgrade", where);
    return reader.Ok() ? std::optional(entry) : std::nullopt;
}

} // namespace

// Compares the stored row and id instead of indexing, since rejected entries leave gaps. The
// pointer leads into the catalogue and is null when nothing matches.
const StarUpgradeEntry* StarUpgradeCatalogue::Find(int row, int id) const {
    for (const StarUpgradeRowEntry& entries : rows) {
        if (entries.row != row) {
            continue;
        }
        for (const StarUpgradeEntry& entry : entries.buttons) {
            if (entry.id == id) {
                return &entry;
            }
        }
    }
    return nullptr;
}

StarUpgradeCatalogue StarUpgradeCatalogue::Parse(std::string_view text, std::string_view fileName) {
    StarUpgradeCatalogue catalogue;
    const std::optional<json> document = ParseCatalogueText(text, kKind, fileName);
    if (!document) {
        return catalogue;
    }
    const std::string file(fileName);
    CatalogueEntryReader top(*document, std::string(kKind), file);
    top.OnlyKeys({"comment", "rows"});
    const json* rows = top.Require("rows");
    // Too many rows reject the whole catalogue; the list is not cut down to the limit.
    if (rows == nullptr || !rows->is_array() || rows->size() > maxRows) {
        top.Problem("'rows' must be a list of at most " + std::to_string(maxRows) + " rows");
        return catalogue;
    }
    // Lies below the smallest allowed milestone, 0, so the first row always passes the order test.
    int milestone = -1;
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const int row = static_cast<int>(r);
        const std::string where = file + ", row " + std::to_string(row);
        CatalogueEntryReader reader((*rows)[r], "star upgrade row", where);
        reader.OnlyKeys({"unlockMilestone", "buttons"});
        StarUpgradeRowEntry entries;
        entries.row = row;
        entries.unlockMilestone = reader.Int("unlockMilestone", 0, 0, 1'000'000, true);
        // The open rows are counted from the top, so each row must ask at least what the one above asks.
        if (reader.Ok() && entries.unlockMilestone < milestone) {
            reader.Problem("'unlockMilestone' is below the row above's");
        }
        const json* buttons = reader.Require("buttons");
        if (buttons != nullptr && (!buttons->is_array() || buttons->size() > maxButtonsPerRow)) {
            reader.Problem("'buttons' must be a list of at most " + std::to_string(maxButtonsPerRow) +
                           " buttons");
        }
        // The button loop dereferences `buttons`, so a missing or malformed list has to end here.
        // The row is skipped whole, and later rows keep their own numbers.
        if (!reader.Ok()) {
            continue;
        }
        // Only accepted rows raise the bar. After milestones 10 and 10, a row asking 5 is refused
        // and the next is again compared with 10.
        milestone = entries.unlockMilestone;
        for (std::size_t b = 0; b < buttons->size(); ++b) {
            if (auto entry = ReadButton((*buttons)[b], where + ", button " + std::to_string(b), row,
                                        static_cast<int>(b))) {
                entries.buttons.push_back(std::move(*entry));
            }
        }
        // A row is kept even if all its buttons were rejected, so its `buttons` may be empty.
        catalogue.rows.push_back(std::move(entries));
    }
    return catalogue;
}

StarUpgradeCatalogue StarUpgradeCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadCatalogueFile(path, kKind);
    return text ? Parse(*text, path) : StarUpgradeCatalogue{};
}

std::string StarUpgradeCatalogue::DefaultPath() {
    return DefaultCataloguePath("star-upgrades.json");
}

// The static is initialised once, on the first call, and C++ makes that step thread-safe. Later
// calls return the same object, so changes to the file are not picked up while the program runs. A
// failed load is kept as well, as an empty catalogue.
const StarUpgradeCatalogue& StarUpgradeCatalogue::Shipped() {
    static const std::unique_ptr<StarUpgradeCatalogue> catalogue =
        std::make_unique<StarUpgradeCatalogue>(Load(DefaultPath()));
    return *catalogue;
}

} // namespace vellomir
