/*
 * Converts the device settings to and from JSON and moves them between the live record and the
 * stored preferences. Save writes the live record out; Load parses the stored text, repairs it and
 * replaces the live record. The overloads without a parameter do the same on the active
 * preferences.
 */
#include "core/PlayerDataLocal.h"

#include "core/DataLocal.h"
#include "core/RecordJson.h"
#include "engine/ErrorLog.h"
#include "platform/StoredPreferences.h"

#include <algorithm>
#include <string>

namespace vellomir {
namespace {

/// A volume stored outside 0..1 (an old build or a hand-edited file) is brought back inside it, so the
/// slider shows what the player hears.
void ClampVolume(float& volume, const char* name) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (clamped != volume) {
        // Only a value outside the range gets here, so the result is exactly one of the two ends:
        // 1.5 becomes 1 and -0.2 becomes 0.
        ErrorLog::Write(std::string("Bad record field ") + name + ": out of range (0 to 1), set to " +
                        (clamped > 0 ? "1" : "0"));
        volume = clamped;
    }
}

} // namespace

nlohmann::ordered_json PlayerDataLocal::ToJson() const {
    return record_json::WriteRecord(*this);
}

std::optional<PlayerDataLocal> PlayerDataLocal::FromJson(const nlohmann::json& stored) {
    PlayerDataLocal settings;
    if (!record_json::ReadRecord(stored, settings, "settings record")) {
        return std::nullopt;
    }
    ClampVolume(settings.volumeSfx, "volumeSfx");
    ClampVolume(settings.volumeMusic, "volumeMusic");
    return settings;
}

bool PlayerDataLocal::Save(StoredPreferences& preferences) {
    // The text has to be set before the flush below, which is what can fail. On failure the new
    // text remains set in the preferences object.
    preferences.SetString(kPreferencesKey, DataLocal::dataLocal().ToJson().dump());
    if (!preferences.Save()) {
        ErrorLog::Write("Settings could not be stored");
        return false;
    }
    return true;
}

bool PlayerDataLocal::Save() {
    return Save(StoredPreferences::Active());
}

void PlayerDataLocal::Load(const StoredPreferences& preferences) {
    const std::optional<std::string> text = preferences.GetString(kPreferencesKey);
    std::optional<PlayerDataLocal> loaded;
    if (text) {
        if (const std::optional<nlohmann::json> stored =
                record_json::ParseStoredText(*text, "settings record")) {
            loaded = FromJson(*stored);
        }
    }
    // The live record is replaced as a whole, so no earlier setting outlives a load, even when the
    // stored text is missing or unreadable.
    DataLocal::dataLocal() = loaded.value_or(PlayerDataLocal{});
}

void PlayerDataLocal::Load() {
    Load(StoredPreferences::Active());
}

} // namespace vellomir
