/*
 * Turns the buildings JSON into a fixed table of sixteen entries, where bad data costs the
 * affected entries and not the whole load. Load reads the text and Parse checks it, handing each
 * list element to ReadBuilding. Failures that leave no list at all go through Broken, which fills
 * the table with unbuyable entries, so callers get a full table either way.
 */
#include "progression/BuildingCatalogue.h"

#include "core/AssetFile.h"
#include "core/CatalogueEntryReader.h"
#include "engine/ErrorLog.h"

#include <limits>

namespace vellomir {

namespace {

using nlohmann::json;

// A building that cannot be read can never be bought and earns nothing.
BuildingCatalogue::Entry Unusable(std::string name) {
    BuildingCatalogue::Entry entry;
    entry.name = std::move(name);
    // No finite amount of gold reaches an infinite price, and revenueBase keeps its default of 0.
    entry.priceBase = std::numeric_limits<double>::infinity();
    return entry;
}

BuildingCatalogue Broken(std::string_view fileName, const std::string& why) {
    ErrorLog::Write("Bad building catalogue (" + std::string(fileName) + "): " + why);
    BuildingCatalogue catalogue;
    catalogue.buildings.fill(Unusable(""));
    return catalogue;
}

BuildingCatalogue::Entry ReadBuilding(const json& object, const std::string& where) {
    CatalogueEntryReader reader(object, "building entry", where);
    reader.OnlyKeys({"name", "priceBase", "revenueBase"});
    BuildingCatalogue::Entry entry;
    entry.name = reader.RequiredString("name");
    reader.Require("priceBase");
    reader.Require("revenueBase");
    entry.priceBase = reader.NumberAbove("priceBase", 0.0, 0.0);
    entry.revenueBase = reader.NumberAbove("revenueBase", 0.0, 0.0);
    // The name survives a bad price or revenue, so the entry can still be identified.
    return reader.Ok() ? entry : Unusable(entry.name);
}

} // namespace

BuildingCatalogue BuildingCatalogue::Parse(std::string_view text, std::string_view fileName) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        return Broken(fileName, error.what());
    }
    // A document that is not an object yields end() as well, so the test below covers both cases.
    const auto list = document.is_object() ? document.find("buildings") : document.end();
    if (list == document.end() || !list->is_array()) {
        return Broken(fileName, "needs a 'buildings' list");
    }
    // A wrong count is logged but does not stop the load: with 14 elements, ids 14 and 15 become
    // unusable; with 18, the last two are ignored.
    if (list->size() != static_cast<std::size_t>(buildingCount)) {
        ErrorLog::Write("Bad building catalogue (" + std::string(fileName) +
                        "): needs exactly 16 buildings, has " + std::to_string(list->size()));
    }
    BuildingCatalogue catalogue;
    for (std::size_t id = 0; id < catalogue.buildings.size(); ++id) {
        catalogue.buildings[id] =
            id < list->size()
                ? ReadBuilding((*list)[id], std::string(fileName) + ", building " + std::to_string(id))
                : Unusable("");
    }
    return catalogue;
}

BuildingCatalogue BuildingCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    return text ? Parse(*text, path) : Broken(path, "the file cannot be read");
}

std::string BuildingCatalogue::DefaultPath() {
    return AssetPath("data/buildings.json");
}

} // namespace vellomir
