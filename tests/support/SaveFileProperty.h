#pragma once

#include "core/PlayerData.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFileLoader.h"

#include <string>
#include <string_view>

namespace vellomir::testing {

/// What any bytes found as a save file must lead to: a verdict without a crash or a throw, a reason for
/// every damaged file, and, for a file that loads, a record that saves and loads back unchanged. Returns
/// what went wrong, empty when all held. Shared by the fuzzer and the fuzz-style tests.
inline std::string SaveFileProblem(std::string_view bytes, const std::string& saveKey) {
    try {
        StoredRecord stored = StoredRecordFrom(KeyedStore::Parse(bytes), saveKey);
        if (stored.status == StoredRecord::Status::missing) {
            return "a read file came back as missing";
        }
        if (stored.status == StoredRecord::Status::damaged) {
            return stored.problem.empty() ? "damaged without a reason" : "";
        }
        const std::shared_ptr<PlayerData> record = PlayerData::FromJson(stored.record);
        if (!record) {
            return "a stored object did not load as a record";
        }
        const std::string saved = KeyedStore::Serialize({{saveKey, record->ToJson()}});
        StoredRecord again = StoredRecordFrom(KeyedStore::Parse(saved), saveKey);
        if (again.status != StoredRecord::Status::record) {
            return "a loaded record did not save readably: " + again.problem;
        }
        const std::shared_ptr<PlayerData> reloaded = PlayerData::FromJson(again.record);
        if (!reloaded || !(*reloaded == *record)) {
            return "a loaded record came back changed after a save";
        }
        return "";
    } catch (const std::exception& error) {
        return std::string("threw: ") + error.what();
    }
}

/// The bytes of a save file that keeps `recordText` under the key with correct checksums, so that the
/// record reader itself is exercised; text that is not JSON is stored as a string.
inline std::string SaveFileAround(std::string_view recordText, const std::string& saveKey) {
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(recordText, nullptr, false);
    if (record.is_discarded()) {
        record = std::string(recordText);
    }
    return KeyedStore::Serialize({{saveKey, record}});
}

} // namespace vellomir::testing
