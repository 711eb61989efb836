#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

/// Where an authored file lives: the assets folder, plus `relativePath` ("data/research.json").
std::string AssetPath(std::string_view relativePath);

/// The assets folder in use: the one the game was built with, unless the host named another.
const std::string& AssetsFolder();
/// Reads the content from `folder` from now on; empty goes back to the built-in folder.
void SetAssetsFolder(std::string folder);

/// The whole text of a file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

} // namespace vellomir
