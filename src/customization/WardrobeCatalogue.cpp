/*
 * Reads the skin and dye lists from JSON text and hands out their items by index. Both parsers
 * share ParseList, which does the document and index checks and leaves the fields of an entry to
 * the lambda it is given. Shipped reads the two asset files, passes their text through the parsers
 * and fills in a built-in item where a list came out empty. An item's index equals its position in
 * the vector, and the Find methods rely on that to look it up directly.
 */
#include "customization/WardrobeCatalogue.h"

#include "core/CatalogueEntryReader.h"
#include "core/CatalogueFile.h"
#include "core/CatalogueShapes.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vellomir {

namespace {

using json = CatalogueEntryReader::json;

// "#RRGGBB", as the artists write the cloth colours.
std::optional<Color> ParseHexColour(const std::string& text) {
    // The length is tested first, so `text[0]` exists when it is read. With six hex digits
    // confirmed here, the `std::stoi` calls below cannot throw.
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    const auto channel = [&text](std::size_t at) {
        // Two digits make one byte: for "#4E609C" the channels at 1, 3 and 5 are 0x4E, 0x60 and
        // 0x9C.
        return static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
    };
    return Color::FromBytes(channel(1), channel(3), channel(5));
}

// Each entry of the list read by `read`; entries must come with the indices 0, 1, 2… in order.
template <class Item, class Read>
std::vector<Item> ParseList(std::string_view text, std::string_view fileName, std::string_view kind,
                            std::string_view listKey, Read read) {
    std::vector<Item> items;
    const std::optional<json> document = ParseCatalogueText(text, kind, fileName);
    if (!document) {
        return items;
    }
    CatalogueEntryReader top(*document, std::string(kind), std::string(fileName));
    // The state of `top` is not tested afterwards, so a problem with the outer keys does not by
    // itself discard the list.
    top.OnlyKeys({"comment", listKey});
    const json* list = top.Require(listKey);
    if (list == nullptr || !list->is_array()) {
        if (list != nullptr) {
            top.Problem("'" + std::string(listKey) + "' must be a list");
        }
        return items;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        CatalogueEntryReader reader((*list)[i], std::string(kind),
                                    std::string(fileName) + ", entry " + std::to_string(i));
        Item item = read(reader);
        // The index is required and must lie in 0 to 99, which also limits a list to 100 items.
        item.index = reader.Int("index", -1, 0, 99, true);
        // Tested only while the entry is still good, so an entry that already failed gets no
        // second message about its index. Entries numbered 0, 1, 3 stop at the third, which had to
        // be 2, and leave two items.
        if (reader.Ok() && item.index != static_cast<int>(items.size())) {
            reader.Problem("'index' must be " + std::to_string(items.size()) + ", the next one");
        }
        if (!reader.Ok()) {
            break; // the indices after a bad entry would no longer match their saved flags
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

std::vector<Skin> WardrobeCatalogue::ParseSkins(std::string_view text, std::string_view fileName) {
    return ParseList<Skin>(text, fileName, "skin catalogue", "skins", [](CatalogueEntryReader& reader) {
        reader.OnlyKeys({"index", "frames", "selectPose", "ropeHookSpawnPoint"});
        Skin skin;
        skin.framesFolder = reader.RequiredString("frames");
        // Whoever builds a frame path can append to the folder directly: "ninja/kage" becomes
        // "ninja/kage/". The empty test must come first, since `back()` on an empty string is
        // undefined.
        if (!skin.framesFolder.empty() && skin.framesFolder.back() != '/') {
            skin.framesFolder += '/';
        }
        skin.selectPose = reader.RequiredString("selectPose");
        skin.ropeHookSpawnPoint = ReadPoint(reader, "ropeHookSpawnPoint", skin.ropeHookSpawnPoint, true);
        return skin;
    });
}

std::vector<Dye> WardrobeCatalogue::ParseDyes(std::string_view text, std::string_view fileName) {
    return ParseList<Dye>(text, fileName, "dye catalogue", "dyes", [](CatalogueEntryReader& reader) {
        // Colours B to D are what the game derives from A; the file keeps them for the art previews.
        reader.OnlyKeys({"index", "nameKey", "colorA", "colorB", "colorC", "colorD"});
        Dye dye;
        const std::string colour = reader.RequiredString("colorA");
        if (const std::optional<Color> parsed = ParseHexColour(colour)) {
            dye.colorA = *parsed;
        } else if (!colour.empty()) {
            // Reporting through the reader is what rejects the dye: ParseList sees that the reader
            // is no longer Ok and ends the list there.
            reader.Problem("'colorA' must be written #RRGGBB: " + colour);
        }
        return dye;
    });
}

WardrobeCatalogue WardrobeCatalogue::Shipped() {
    WardrobeCatalogue wardrobe;
    const std::string skinsPath = DefaultCataloguePath("skins.json");
    const std::string dyesPath = DefaultCataloguePath("dyes.json");
    if (const std::optional<std::string> text = ReadCatalogueFile(skinsPath, "skin catalogue")) {
        wardrobe.skins = ParseSkins(*text, "skins.json");
    }
    if (const std::optional<std::string> text = ReadCatalogueFile(dyesPath, "dye catalogue")) {
        wardrobe.dyes = ParseDyes(*text, "dyes.json");
    }
    // Covers an unreadable file as well as a list whose first entry was bad. A list cut short
    // after a good first entry keeps what it has and gets no fallback. The built-in items carry
    // index 0 to match their position.
    if (wardrobe.skins.empty()) {
        wardrobe.skins.push_back(Skin{0, "ninja/kage/", "ninja/kage/select", {0.3f, 1.1f}});
    }
    if (wardrobe.dyes.empty()) {
        wardrobe.dyes.push_back(Dye{0, Color::FromBytes(0x4E, 0x60, 0x9C)});
    }
    return wardrobe;
}

const Skin* WardrobeCatalogue::FindSkin(int index) const {
    // The pointer leads into the vector, so it holds only until `skins` is changed. An index out
    // of range, such as a stale saved one, gives null.
    return index >= 0 && index < static_cast<int>(skins.size()) ? &skins[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

Dye* WardrobeCatalogue::FindDye(int index) {
    // `std::as_const` picks the const overload; without it this method would call itself forever.
    // Casting const away again is allowed because this overload runs on a non-const wardrobe.
    return const_cast<Dye*>(std::as_const(*this).FindDye(index));
}

const Dye* WardrobeCatalogue::FindDye(int index) const {
    return index >= 0 && index < static_cast<int>(dyes.size()) ? &dyes[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

} // namespace vellomir
