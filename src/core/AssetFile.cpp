#include "core/AssetFile.h"

#include <fstream>
#include <sstream>

namespace vellomir {

std::string AssetPath(std::string_view relativePath) {
    return std::string(VELLOMIR_DEFAULT_ASSETS_DIR) + "/" + std::string(relativePath);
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
