#pragma once

#include "platform/StoredPreferences.h"

#include <QSettings>
#include <cstdint>
#include <memory>

namespace vellomir {

/// The stored preferences in the desktop's own settings store (QSettings, the INI file
/// ~/.config/Vellomir/Vellomir.conf), or in one file when the game runs with its own data folder. The file
/// is readable by the player alone (it keeps the account's e-mail and the enciphered password); a pipe, a
/// link or a file above `kMaxFileBytes` under its name is set aside unread as "<name>.damaged".
class QtStoredPreferences final : public StoredPreferences {
public:
    /// The preferences are a few hundred bytes; a file far larger is not ours and is not read.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    /// The user's settings store for Vellomir.
    QtStoredPreferences();
    /// One settings file, written as INI (a test's or a scripted run's data folder).
    explicit QtStoredPreferences(const QString& file);

    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view text) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    /// Writes the store (atomically: the old file stays whole until the new one is complete).
    bool Save() override;

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace vellomir
