#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

/// The parsed JSON document of a catalogue, or nothing after logging "Bad <kind> (<file>): <why>"
/// when the text is not JSON or not an object.
std::optional<nlohmann::json> ParseCatalogueText(std::string_view text, std::string_view kind,
                                                 std::string_view fileName);

/// The text of a catalogue file, or nothing after logging that it cannot be read.
std::optional<std::string> ReadCatalogueFile(const std::string& path, std::string_view kind);

/// Where the game's own catalogue of this name lies ("stage.json" → the assets' data folder).
std::string DefaultCataloguePath(std::string_view fileName);

} // namespace vellomir
