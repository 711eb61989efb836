/*
 * Loads catalogue text and parses it into a JSON object, logging failures and returning nothing
 * for them. Reading and parsing are separate steps, so text from elsewhere can be parsed too; the
 * file name given to the parser serves only the log line.
 */
#include "core/CatalogueFile.h"

#include "core/AssetFile.h"
#include "engine/ErrorLog.h"

#include <fstream>
#include <sstream>

namespace vellomir {

std::optional<nlohmann::json> ParseCatalogueText(std::string_view text, std::string_view kind,
                                                 std::string_view fileName) {
    const std::string where = "Bad " + std::string(kind) + " (" + std::string(fileName) + "): ";
    try {
        nlohmann::json document = nlohmann::json::parse(text);
        // Valid JSON such as [] or 5 parses without error, so it has to be refused here.
        if (!document.is_object()) {
            ErrorLog::Write(where + "the file must hold one object");
            return std::nullopt;
        }
        return document;
    } catch (const nlohmann::json::parse_error& error) {
        ErrorLog::Write(where + error.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadCatalogueFile(const std::string& path, std::string_view kind) {
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ErrorLog::Write("Bad " + std::string(kind) + " (" + path + "): the file cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string DefaultCataloguePath(std::string_view fileName) {
    return AssetPath("data/" + std::string(fileName));
}

} // namespace vellomir
