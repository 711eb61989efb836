#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

/// Where an authored file lives: the assets folder the game ships with, plus `relativePath`
/// ("data/research.json").
std::string AssetPath(std::string_view relativePath);

/// The whole text of a file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

} // namespace vellomir
