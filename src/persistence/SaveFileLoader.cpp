/*
 * Finds the record to play on from: the main save first, then the backup or a newer snapshot, then
 * the newest readable snapshot. LoadSaveFiles drives the chain and gathers the result in one
 * LoadedSave, which TryFile and TryNewestSnapshot fill. Underneath, ReadStoredRecord splits a
 * keyed store into the record under the save key and the entries beside it, and reports missing
 * apart from damaged. Damaged files met on the way are set aside, or listed in `damagedInPlace`
 * when they stay where they are, so the chain can go on.
 */
#include "persistence/SaveFileLoader.h"

#include "engine/ErrorLog.h"
#include "persistence/DebugLogger.h"
#include "persistence/KeyedStore.h"
#include "persistence/RecordSnapshots.h"
#include "persistence/SetAside.h"

#include <cmath>

namespace vellomir {

namespace {

StoredRecord Damaged(std::string problem) {
    StoredRecord stored;
    stored.status = StoredRecord::Status::damaged;
    stored.problem = std::move(problem);
    return stored;
}

std::string FileName(const std::filesystem::path& path) {
    return path.filename().string();
}

// Tries one save file; a damaged one is moved aside so that no later save writes over it.
bool TryFile(FileSystem& fileSystem, const std::filesystem::path& file, const std::string& rescueName,
             const std::string& saveKey, DateTime now, DamagedSaves damaged, LoadedSave& loaded,
             bool& broken) {
    StoredRecord stored = ReadStoredRecord(fileSystem, file, saveKey);
    switch (stored.status) {
    case StoredRecord::Status::record:
        loaded.record = std::move(stored.record);
        loaded.beside = std::move(stored.beside);
        return true;
    // Missing is not broken: the flag is left alone and the caller goes on to its next source.
    case StoredRecord::Status::missing:
        return false;
    case StoredRecord::Status::damaged:
        break;
    }
    broken = true;
    DebugLogger::DebugLog("save load - " + FileName(file) + " is damaged: " + stored.problem, false);
    // The request to leave files in place is tested first, so nothing is moved then. A file whose
    // move failed is listed too, as it still has its own name.
    if (damaged == DamagedSaves::leaveInPlace || !SetDamagedSaveAside(fileSystem, file, rescueName, now)) {
        loaded.damagedInPlace.push_back(file);
    }
    return false;
}

// The newest snapshot that still reads, when it is further ahead in play than `aheadOf` (a record the
// chain found) or there is no such record.
bool TryNewestSnapshot(FileSystem& fileSystem, const SaveFilePaths& paths, const std::string& saveKey,
                       LoadedSave& loaded, const StoredRecord* aheadOf) {
    const RecordSnapshots snapshots(fileSystem, paths, saveKey);
    for (const SnapshotInfo& snapshot : snapshots.List()) {
        // List has already read this file, but SnapshotInfo lacks the record itself, so it is read
        // again. One that no longer reads gives way to the next older.
        std::optional<StoredRecord> stored = snapshots.Read(snapshot);
        if (!stored) {
            continue;
        }
        // The newest readable snapshot decides alone; older ones are not tried. Against a backup
        // at 7200 seconds, a snapshot at 7200 loses and one at 7500 wins.
        if (aheadOf != nullptr && snapshot.timeActivePlay <= aheadOf->TimeActivePlay()) {
            return false;
        }
        loaded.record = std::move(stored->record);
        loaded.beside = std::move(stored->beside);
        loaded.snapshotTime = snapshot.time;
        DebugLogger::DebugLog("save load - playing on from the snapshot " + FileName(snapshot.path), false);
        return true;
    }
    return false;
}

} // namespace

// Zero stands for a field that is absent, not a number or not finite. A NaN would make each
// ordered comparison of play times false and so upset the choice between saves.
double RecordNumber(const nlohmann::ordered_json& record, const char* name) {
    const auto field = record.find(name);
    if (field == record.end() || !field->is_number()) {
        return 0.0;
    }
    const double value = field->get<double>();
    return std::isfinite(value) ? value : 0.0;
}

double StoredRecord::TimeActivePlay() const {
    return RecordNumber(record, "timeActivePlay");
}

StoredRecord StoredRecordFrom(StoreContent content, const std::string& saveKey) {
    switch (content.status) {
    case StoreContent::Status::missing:
        return StoredRecord{};
    case StoreContent::Status::damaged:
        return Damaged(content.problem);
    case StoreContent::Status::read:
        break;
    }
    const auto entry = content.entries.find(saveKey);
    // A store that parses but lacks the save key counts as damaged, not missing, so TryFile marks
    // it broken instead of passing over it silently.
    if (entry == content.entries.end()) {
        return Damaged("no record under the save key");
    }
    if (!entry->second.is_object()) {
        return Damaged("the save key holds no record");
    }
    StoredRecord stored;
    stored.status = StoredRecord::Status::record;
    stored.record = std::move(entry->second);
    // Erased after the record has been moved out, since erasing destroys the entry. What remains
    // in the map is what lay beside the record.
    content.entries.erase(entry);
    stored.beside = std::move(content.entries);
    return stored;
}

StoredRecord ReadStoredRecord(FileSystem& fileSystem, const std::filesystem::path& path,
                              const std::string& saveKey) {
    return StoredRecordFrom(KeyedStore::Read(fileSystem, path), saveKey);
}

bool SetDamagedSaveAside(FileSystem& fileSystem, const std::filesystem::path& file,
                         const std::string& rescueName, DateTime now,
                         const std::function<void(const std::string&)>& note) {
    const SetAsideResult result = SetFileAside(fileSystem, file, rescueName, now);
    // An empty path means the file was not set aside. A path together with an error means it was,
    // but something else failed; that is logged below and the result is still true.
    if (result.path.empty()) {
        ErrorLog::Write("save error - " + FileName(file) +
                        " could not be set aside: " + result.error.value_or("unknown"));
        return false;
    }
    const std::string line = "save load - " + FileName(file) + " set aside as " + FileName(result.path);
    if (note) {
        note(line);
    } else {
        DebugLogger::DebugLog(line, false);
    }
    if (result.error) {
        ErrorLog::Write("save error - " + *result.error);
    }
    return true;
}

LoadedSave LoadSaveFiles(FileSystem& fileSystem, const SaveFilePaths& paths, const std::string& saveKey,
                         DateTime now, DamagedSaves damaged) {
    LoadedSave loaded;
    // A readable main save ends the search at once: the backup and the snapshots are not looked
    // at, even if one is further ahead in play.
    if (TryFile(fileSystem, paths.main, SaveFilePaths::kCorruptedName, saveKey, now, damaged, loaded,
                loaded.mainBroken)) {
        loaded.source = LoadedSave::Source::main;
        return loaded;
    }
    // Tried even when the main file is simply missing: a new game must never hide a readable backup.
    if (TryFile(fileSystem, paths.backup, SaveFilePaths::kCorruptedBackupName, saveKey, now, damaged, loaded,
                loaded.backupBroken)) {
        // The backup's record is taken out of `loaded` first, because a snapshot that wins is
        // written into the same fields. It also serves as the play time to beat.
        StoredRecord backup;
        backup.record = std::move(loaded.record);
        backup.beside = std::move(loaded.beside);
        // The backup is refreshed less often than snapshots are taken: a snapshot may be further ahead.
        if (TryNewestSnapshot(fileSystem, paths, saveKey, loaded, &backup)) {
            loaded.source = LoadedSave::Source::snapshot;
            return loaded;
        }
        // TryNewestSnapshot touches `loaded` only right before it returns true, so after a false
        // these two moves are enough to bring the backup back.
        loaded.record = std::move(backup.record);
        loaded.beside = std::move(backup.beside);
        loaded.source = LoadedSave::Source::backup;
        DebugLogger::DebugLog("save load - playing on from " + FileName(paths.backup), false);
        return loaded;
    }
    if (TryNewestSnapshot(fileSystem, paths, saveKey, loaded, nullptr)) {
        loaded.source = LoadedSave::Source::snapshot;
        return loaded;
    }
    // Reached when no record was found. The older file is just noted in the log; the result stays
    // without a record, and its broken flags still tell which files were damaged.
    if (fileSystem.Exists(paths.olderFormat)) {
        DebugLogger::DebugLog("save load - " + FileName(paths.olderFormat) +
                                  " is of an older format that is not read; it is left as it is",
                              false);
    }
    return loaded;
}

} // namespace vellomir
