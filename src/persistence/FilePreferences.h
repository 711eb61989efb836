#pragma once

#include "engine/DateTime.h"
#include "platform/FileSystem.h"
#include "platform/StoredPreferences.h"

#include <filesystem>
#include <map>
#include <string>

namespace vellomir {

/// Stored preferences kept in one file of the data folder, written as durably as the saves: what the
/// headless driver and desktop builds without a platform preference store use for the settings record.
class FilePreferences final : public StoredPreferences {
public:
    static constexpr const char* kFileName = "Vellomir_preferences.data";
    static constexpr const char* kCorruptedName = "Vellomir_preferences_CORRUPTED.data";

    /// Reads the file in `dataFolder`; a damaged one is logged and set aside, and the preferences start
    /// empty.
    FilePreferences(FileSystem& fileSystem, const std::filesystem::path& dataFolder, DateTime now);

    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view text) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    /// Writes every preference to the file; false (logged) when that failed.
    bool Save() override;

private:
    FileSystem& fileSystem_;
    std::filesystem::path path_;
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace vellomir
