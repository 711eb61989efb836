#include "core/AssetFile.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace vellomir {

namespace {
std::string& CurrentAssetsFolder() {
    static std::string folder = VELLOMIR_DEFAULT_ASSETS_DIR;
    return folder;
}
} // namespace

const std::string& AssetsFolder() {
    return CurrentAssetsFolder();
}

void SetAssetsFolder(std::string folder) {
    CurrentAssetsFolder() = folder.empty() ? std::string(VELLOMIR_DEFAULT_ASSETS_DIR) : std::move(folder);
}

std::string AssetPath(std::string_view relativePath) {
    return AssetsFolder() + "/" + std::string(relativePath);
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace vellomir
