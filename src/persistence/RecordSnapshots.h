#pragma once

#include "engine/DateTime.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/SaveFilePaths.h"
#include "platform/FileSystem.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vellomir {

/// One snapshot of the record in the backups folder.
struct SnapshotInfo {
    std::filesystem::path path;
    DateTime time;             ///< when it was taken, device local time
    double timeActivePlay = 0; ///< the record's seconds of active play
    double gold = 0;           ///< the record's gold held
};

/// Rotating snapshots of the record beside the saves, for the player to go back to by hand when the
/// main save and its backup both hold a bad state. One is taken every 30 minutes of play and on the first
/// save of every calendar day; the newest 8 are kept, the newest of each of the last 7 days that have one,
/// and always the one furthest ahead in play time. They are never loaded on their own.
class RecordSnapshots {
public:
    static constexpr double kPlaySecondsBetween = 30 * 60;
    static constexpr std::size_t kNewestKept = 8;
    static constexpr std::size_t kDaysKept = 7;
    /// Writes of the record's size (the main save and the backup) the device must still have room for
    /// after a snapshot.
    static constexpr std::uintmax_t kSaveRoomsKept = 2;

    RecordSnapshots(FileSystem& fileSystem, const SaveFilePaths& paths, std::string saveKey);

    /// Every readable snapshot, newest first. Files that do not read as one are left alone and not listed.
    std::vector<SnapshotInfo> List() const;

    /// True when a snapshot of a record at this play time is due now. Reads the folder only the first time.
    bool Due(double timeActivePlay, DateTime now) const;
    /// Writes a snapshot durably, then drops those no longer kept. The error says why it was not written.
    /// A snapshot never takes the room the saves need: it is not written when the device would be left
    /// with less than `kSaveRoomsKept` times its size.
    FileError Take(const nlohmann::ordered_json& record, DateTime now, const KeyedEntries& beside = {});
    /// Removes the oldest snapshot to make room for the main save on a full device. False when there was
    /// none left to remove.
    bool GiveWayOldest();

    /// The record a snapshot holds, with the entries beside it; nothing when it no longer reads.
    std::optional<StoredRecord> Read(const SnapshotInfo& snapshot) const;

    /// Makes the snapshot at `index` of `List()` (0 = newest) the main save: the current main file is first
    /// copied aside as "Vellomir_before_restore.data" (never over an earlier one). The error says why not.
    FileError Restore(std::size_t index, DateTime now);

    static constexpr const char* kBeforeRestoreName = "Vellomir_before_restore.data";
    /// The entry that tells when a snapshot was taken.
    static constexpr const char* kTimeKey = "snapshotTime";

private:
    std::filesystem::path FreeName(DateTime now) const;
    void Prune(const std::vector<SnapshotInfo>& snapshots);

    FileSystem& fileSystem_;
    SaveFilePaths paths_;
    std::string saveKey_;
    // The newest snapshot as last listed: a save asks for it every time, the folder changes rarely.
    mutable bool newestKnown_ = false;
    mutable std::optional<SnapshotInfo> newest_;
};

} // namespace vellomir
