#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

/// The engine's stored preferences: small texts kept on the device under keys, outside the save files
/// (the settings record lives here). Writes may stay in memory until `Save` flushes them.
class StoredPreferences {
public:
    virtual ~StoredPreferences() = default;

    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view text) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Flushes every change to lasting storage; false when that failed.
    virtual bool Save() = 0;

    /// The preferences the game uses: those installed by the front end or the headless driver,
    /// otherwise an in-memory store that lives as long as the process.
    static StoredPreferences& Active();
    /// Installs the preferences; nullptr goes back to the in-memory store. The caller keeps ownership.
    static void SetActive(StoredPreferences* preferences);
};

} // namespace vellomir
