#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

/// The game's texts in every language it speaks: one JSON file per language in the i18n folder,
/// named after the language ("English.json"), each a flat object of key → text. Translators' tools
/// read and write that form directly.
class TranslationTable {
public:
    /// Reads the languages of `folder`. A file that cannot be read is skipped with a log line.
    void LoadFolder(const std::filesystem::path& folder);
    /// Adds or replaces one language's texts (used by the loader and by tests).
    void SetLanguage(const std::string& language, std::map<std::string, std::string, std::less<>> texts);

    bool OffersLanguage(std::string_view language) const;
    /// Makes `language` the one looked up; false (and no change) when it is not offered.
    bool SetCurrentLanguage(std::string_view language);
    const std::string& CurrentLanguage() const { return current_; }

    /// The text of `key` in the current language, nothing when it has no entry.
    std::optional<std::string> Lookup(std::string_view key) const;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> languages_;
    std::string current_;
};

} // namespace vellomir
