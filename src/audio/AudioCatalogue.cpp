/*
 * Turns a JSON document of named clips into a map from name to file, volume and length. Load reads
 * the text and hands it to Parse, which checks the document as a whole and then gives each entry
 * its own reader, so a bad entry costs only itself. Find looks names up in the finished map.
 */
#include "audio/AudioCatalogue.h"

#include "core/AssetFile.h"
#include "core/CatalogueEntryReader.h"
#include "core/CatalogueFile.h"

#include <filesystem>
#include <optional>

namespace vellomir {

namespace {

constexpr std::string_view kind = "audio entry";

} // namespace

const SFXContainer* AudioCatalogue::Find(std::string_view name) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    // The pointer leads into the map, so it must not outlive the catalogue.
    const auto found = containers_.find(name);
    return found == containers_.end() ? nullptr : &found->second;
}

AudioCatalogue AudioCatalogue::Parse(std::string_view text, std::string_view fileName) {
    AudioCatalogue catalogue;
    const std::optional<CatalogueEntryReader::json> document = ParseCatalogueText(text, kind, fileName);
    if (!document) {
        return catalogue;
    }
    CatalogueEntryReader top(*document, std::string(kind), std::string(fileName));
    top.OnlyKeys({"comment", "clips"});
    const CatalogueEntryReader::json* clips = top.Require("clips");
    if (clips == nullptr || !clips->is_object()) {
        if (clips != nullptr) {
            top.Problem("'clips' must be an object of named clips");
        }
        return catalogue;
    }
    for (const auto& [name, entry] : clips->items()) {
        CatalogueEntryReader reader(entry, std::string(kind), std::string(fileName) + ", " + name);
        reader.OnlyKeys({"file", "volume", "length"});
        SFXContainer container;
        container.sound = reader.RequiredString("file");
        container.volume = static_cast<float>(reader.Number("volume", 1.0, 0.0));
        if (reader.Require("length") != nullptr) {
            container.length = static_cast<float>(reader.NumberAbove("length", 0.0, 0.0));
        }
        if (container.volume > 1.0f) {
            reader.Problem("'volume' must be at most 1");
        }
        if (!reader.Ok()) {
            continue;
        }
        std::error_code error;
        // This test comes after the Ok check, so a failure is logged but the entry stays, with an
        // empty path that AudioManager::Clip treats like an absent clip. With the error_code
        // overload a failed lookup gives false instead of an exception.
        if (!std::filesystem::is_regular_file(AssetPath(container.sound), error)) {
            reader.Problem("no such file: " + container.sound);
            container.sound.clear();
        }
        catalogue.containers_.emplace(name, std::move(container));
    }
    return catalogue;
}

AudioCatalogue AudioCatalogue::Load(const std::string& path) {
    const std::optional<std::string> text = ReadCatalogueFile(path, kind);
    return text ? Parse(*text, std::filesystem::path(path).filename().string()) : AudioCatalogue{};
}

std::string AudioCatalogue::DefaultPath() {
    return DefaultCataloguePath("audio.json");
}

} // namespace vellomir
