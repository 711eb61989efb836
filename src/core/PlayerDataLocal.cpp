#include "core/PlayerDataLocal.h"

#include "core/DataLocal.h"
#include "core/RecordJson.h"
#include "engine/ErrorLog.h"
#include "platform/StoredPreferences.h"

namespace vellomir {

nlohmann::ordered_json PlayerDataLocal::ToJson() const {
    return record_json::WriteRecord(*this);
}

std::optional<PlayerDataLocal> PlayerDataLocal::FromJson(const nlohmann::json& stored) {
    PlayerDataLocal settings;
    if (!record_json::ReadRecord(stored, settings, "settings record")) {
        return std::nullopt;
    }
    return settings;
}

bool PlayerDataLocal::Save(StoredPreferences& preferences) {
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
    DataLocal::dataLocal() = loaded.value_or(PlayerDataLocal{});
}

void PlayerDataLocal::Load() {
    Load(StoredPreferences::Active());
}

} // namespace vellomir
