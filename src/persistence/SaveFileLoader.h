#pragma once

#include "engine/DateTime.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFilePaths.h"
#include "platform/FileSystem.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vellomir {

/// One save file read for the record it keeps under the save key.
struct StoredRecord {
    enum class Status { record, missing, damaged };
    Status status = Status::missing;
    nlohmann::ordered_json record; ///< an object, when there is a record
    KeyedEntries beside;           ///< the file's other entries, when there is a record
    std::string problem;           ///< why the file is damaged

    /// The stored record's seconds of active play; 0 when it has none that reads as a number.
    double TimeActivePlay() const;
};

/// A stored record's number field; 0 when it has none that reads as a finite number.
double RecordNumber(const nlohmann::ordered_json& record, const char* name);

/// The record of a save file's content (see `ReadStoredRecord`).
StoredRecord StoredRecordFrom(StoreContent content, const std::string& saveKey);

/// Reads the file's record. A file that is unreadable, fails its checksums, lacks the save key or keeps
/// something other than a record under it is damaged: it holds no progress the game can trust.
StoredRecord ReadStoredRecord(FileSystem& fileSystem, const std::filesystem::path& path,
                              const std::string& saveKey);

/// What the start of a run found in the save files.
struct LoadedSave {
    enum class Source { main, backup, snapshot, none };
    Source source = Source::none;
    nlohmann::ordered_json record; ///< the stored record, unless the source is none
    DateTime snapshotTime;         ///< when the snapshot played on was taken (source snapshot)
    KeyedEntries beside;           ///< the other entries of the file played on
    bool mainBroken = false;
    bool backupBroken = false;
    /// Damaged files that could not be moved aside; nothing may be written over them until they are.
    std::vector<std::filesystem::path> damagedInPlace;
};

/// What the fallback chain does with a damaged file.
enum class DamagedSaves {
    setAside,    ///< a start of the game: nothing may be written over it later
    leaveInPlace ///< a look that only reads: the folder stays as it was
};

/// The fallback chain at the start of a run: the main file, else the backup, else the newest snapshot that
/// reads, else nothing (a new game). The newest snapshot is also played instead of a backup that is behind
/// it in play.
/// A damaged file is moved aside under its rescue name before the next one is tried (unless told to leave
/// it); one that is not moved is listed in `damagedInPlace`. A file of the older format is left unread and
/// untouched. Every problem is logged; nothing throws.
LoadedSave LoadSaveFiles(FileSystem& fileSystem, const SaveFilePaths& paths, const std::string& saveKey,
                         DateTime now, DamagedSaves damaged = DamagedSaves::setAside);

/// Moves a damaged save to its rescue name (never over an earlier rescued copy) and logs where it went.
/// False, logged, when it could not be moved.
bool SetDamagedSaveAside(FileSystem& fileSystem, const std::filesystem::path& file,
                         const std::string& rescueName, DateTime now,
                         const std::function<void(const std::string&)>& note = {});

} // namespace vellomir
