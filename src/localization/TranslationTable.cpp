/*
 * Holds one map of key to text per language and answers lookups from the current one. LoadFolder
 * fills the maps from JSON files through SetLanguage; SetCurrentLanguage then has to choose one of
 * them before Lookup finds anything.
 */
#include "localization/TranslationTable.h"

#include "engine/ErrorLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace vellomir {

void TranslationTable::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and is logged afterwards.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        // With exceptions turned off, broken JSON yields a discarded value, which is not an object
        // and so fails the check below.
        const nlohmann::json texts = nlohmann::json::parse(file, nullptr, false);
        if (!texts.is_object()) {
            ErrorLog::Write("Unreadable translation table (" + entry.path().string() + ")");
            continue;
        }
        std::map<std::string, std::string, std::less<>> table;
        for (const auto& [key, text] : texts.items()) {
            // Numbers, lists and nested objects are passed over; the file's other entries still
            // load.
            if (text.is_string()) {
                table.emplace(key, text.get<std::string>());
            }
        }
        SetLanguage(entry.path().stem().string(), std::move(table));
    }
    if (error) {
        ErrorLog::Write("No translation tables in " + folder.string());
    }
}

void TranslationTable::SetLanguage(const std::string& language,
                                   std::map<std::string, std::string, std::less<>> texts) {
    languages_[language] = std::move(texts);
}

bool TranslationTable::OffersLanguage(std::string_view language) const {
    return languages_.find(language) != languages_.end();
}

bool TranslationTable::SetCurrentLanguage(std::string_view language) {
    if (!OffersLanguage(language)) {
        return false;
    }
    current_ = std::string(language);
    return true;
}

// A key missing from the current language is not sought in another one, so the caller decides what
// to show.
std::optional<std::string> TranslationTable::Lookup(std::string_view key) const {
    const auto language = languages_.find(current_);
    if (language == languages_.end()) {
        return std::nullopt;
    }
    const auto text = language->second.find(key);
    if (text == language->second.end()) {
        return std::nullopt;
    }
    return text->second;
}

} // namespace vellomir
