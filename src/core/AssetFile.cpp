#include "core/AssetFile.h"

#include "engine/Runtime.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace vellomir {

namespace {

const std::string kInstalledFolder = VELLOMIR_DEFAULT_ASSETS_DIR;

// The game's content folder, chosen by its session; a fresh game reads the installed content.
struct AssetsFolderState {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    std::string folder = kInstalledFolder;
};

} // namespace

const std::string& AssetsFolder() {
    // A tool that runs no game reads the installed content.
    return Runtime::Exists() ? Runtime::State<AssetsFolderState>().folder : kInstalledFolder;
}

void SetAssetsFolder(std::string folder) {
    Runtime::State<AssetsFolderState>().folder = folder.empty() ? kInstalledFolder : std::move(folder);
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
