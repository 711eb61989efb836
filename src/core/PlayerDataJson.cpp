/*
 * Turns a PlayerData into JSON and back through the shared record_json helpers. Text is parsed
 * first, then both JSON flavours meet in ReadStored, which fills a new record and evens out its
 * lists. A failed parse or read comes back as a null pointer, so callers must test the result.
 */
#include "core/PlayerData.h"
#include "core/RecordJson.h"

namespace vellomir {

template <class Json> std::shared_ptr<PlayerData> PlayerData::ReadStored(const Json& stored) {
    std::shared_ptr<PlayerData> record(new PlayerData(FromStorage{}));
    if (!record_json::ReadRecord(stored, *record, "record")) {
        return nullptr;
    }
    // Runs after the read so that it works on the lists as they were stored, not on the initial
    // ones.
    record->EnsureListLengths();
    return record;
}

nlohmann::ordered_json PlayerData::ToJson() const {
    return record_json::WriteRecord(*this);
}

std::string PlayerData::ToJsonText() const {
    return ToJson().dump();
}

std::shared_ptr<PlayerData> PlayerData::FromJson(const nlohmann::json& stored) {
    return ReadStored(stored);
}

std::shared_ptr<PlayerData> PlayerData::FromJson(const nlohmann::ordered_json& stored) {
    return ReadStored(stored);
}

std::shared_ptr<PlayerData> PlayerData::FromJsonText(std::string_view text) {
    const std::optional<nlohmann::json> stored = record_json::ParseStoredText(text, "record");
    return stored ? FromJson(*stored) : nullptr;
}

} // namespace vellomir
