/*
 * Turns one save job into files on disk: the main save first, then the backup, then a snapshot,
 * all built from the same copy of the record. The result depends on the main save alone; trouble
 * with the backup or a snapshot is logged and the save still counts. A damaged file is moved aside
 * before its name is written again, and a file that cannot be moved blocks that name until a later
 * save manages it.
 */
#include "persistence/SaveFileWriter.h"

#include "engine/ErrorLog.h"
#include "persistence/DurableWrite.h"
#include "persistence/SaveFileLoader.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace vellomir {

namespace {

void LogSaveError(const std::string& what) {
    ErrorLog::Write("save error - " + what);
}

} // namespace

// The snapshots are built from the members because the saveKey argument has been moved from by
// then, so paths_ and saveKey_ must stay declared ahead of snapshots_.
SaveFileWriter::SaveFileWriter(FileSystem& fileSystem, const SaveFilePaths& paths, std::string saveKey)
    : fileSystem_(fileSystem), paths_(paths), saveKey_(std::move(saveKey)),
      snapshots_(fileSystem, paths_, saveKey_) {}

SaveWriter::Result SaveFileWriter::Write(const SaveJob& job) {
    ++writesRun_;
    const nlohmann::ordered_json record = job.record->ToJson();
    KeyedEntries entries = job.beside;
    // Set after the copy, so the live record wins should an entry beside it carry the save key.
    entries[saveKey_] = record;
    std::string bytes;
    // A lock reason counts as an error from the outset: nothing is serialized, bytes stays empty
    // and no file step runs.
    std::string error = job.filesLocked;
    if (error.empty()) {
        try {
            bytes = KeyedStore::Serialize(entries);
        } catch (const std::exception& problem) {
            error = "write " + paths_.main.string() + ": " + problem.what();
        }
    }
    if (error.empty()) {
        error = WriteMainSave(bytes, job.now);
    }
    const bool saved = error.empty();
    if (!saved) {
        LogSaveError(error);
    }
    // Empty bytes mean that serializing failed and there is nothing to back up. When only the main
    // file failed, the run's first backup may still go ahead; a snapshot needs a main save that
    // worked.
    if (job.filesLocked.empty() && !bytes.empty()) {
        BackupStep(bytes, job.record->timeActivePlay, saved, job.now);
        if (saved) {
            SnapshotStep(record, job.beside, job.record->timeActivePlay, job.now);
        }
    }
    return {saved, std::exchange(notes_, {})};
}

bool SaveFileWriter::SetAside(const std::filesystem::path& file, const std::string& rescueName,
                              DateTime now) {
    return SetDamagedSaveAside(fileSystem_, file, rescueName, now,
                               [this](const std::string& note) { notes_.push_back(note); });
}

std::string SaveFileWriter::WriteMainSave(const std::string& bytes, DateTime now) {
    const auto damaged = std::find(damagedInPlace_.begin(), damagedInPlace_.end(), paths_.main);
    // The path leaves the list only once the file is gone or moved, so a failed move fails this
    // save and is tried again at the next.
    if (damaged != damagedInPlace_.end()) {
        // The damaged file may still be rescued by hand: it is never written over.
        if (fileSystem_.Exists(paths_.main) && !SetAside(paths_.main, SaveFilePaths::kCorruptedName, now)) {
            return "the damaged " + paths_.main.filename().string() + " is still in the way";
        }
        damagedInPlace_.erase(damaged);
    }
    if (FileError error = fileSystem_.CreateFolders(paths_.folder)) {
        return *error;
    }
    if (FileError error = WriteMakingRoom(paths_.main, bytes)) {
        return *error;
    }
    return {};
}

FileError SaveFileWriter::WriteMakingRoom(const std::filesystem::path& path, const std::string& bytes) {
    FileError error = WriteFileDurably(fileSystem_, path, bytes);
    // Each failure for lack of space costs one snapshot and earns one more try; another kind of
    // error, or no snapshot left to give, ends the loop.
    while (IsOutOfSpace(error) && snapshots_.GiveWayOldest()) {
        error = WriteFileDurably(fileSystem_, path, bytes);
    }
    return error;
}

bool SaveFileWriter::RoomForBackup(std::size_t bytes, std::size_t backupBytes) {
    // For 800 new bytes over a backup of 720, 900 are kept for the main save. The test below then
    // needs 980 free: 980 + 720 covers 800 + 900. Without an old backup it needs 1700.
    const std::uintmax_t keptForMain = bytes + bytes / kMainSaveGrowthShare;
    for (;;) {
        const std::optional<std::uintmax_t> free = fileSystem_.FreeBytes(paths_.folder);
        // While the backup's new copy is written its old one still stands; then it frees its room.
        if (!free || (*free >= bytes && *free + backupBytes >= bytes + keptForMain)) {
            return true;
        }
        if (!snapshots_.GiveWayOldest()) {
            if (!backupHeldForRoom_) {
                LogSaveError("backup not written: only " + std::to_string(*free) +
                             " bytes are free, kept for the main save");
                backupHeldForRoom_ = true;
            }
            return false;
        }
    }
}

// A backup holding 1000 seconds of play is next due at 1600; a save at 1500 returns early.
void SaveFileWriter::BackupStep(const std::string& bytes, double timeActivePlay, bool mainSaved,
                                DateTime now) {
    if (writesRun_ < kBackupAtSave) {
        return;
    }
    // After the first backup of the run, only a record that was just saved whole refreshes it.
    if (backupDone_ && (!mainSaved || timeActivePlay - backupPlaySeconds_ < kBackupRefreshPlaySeconds)) {
        return;
    }
    StoreContent content = KeyedStore::Read(fileSystem_, paths_.backup);
    // Read before the content is moved from on the next line.
    const std::size_t backupBytes = content.status == StoreContent::Status::read ? content.fileBytes : 0;
    const StoredRecord backup = StoredRecordFrom(std::move(content), saveKey_);
    if (backup.status == StoredRecord::Status::record && backup.TimeActivePlay() >= timeActivePlay) {
        // A backup further ahead in play than the live record is never written over.
        backupPlaySeconds_ = backup.TimeActivePlay();
        // Counts as done without a write. With 5000 seconds in the backup and 4000 live, the
        // backup is next looked at when the record reaches 5600.
        backupDone_ = true;
        return;
    }
    if (backup.status == StoredRecord::Status::damaged &&
        !SetAside(paths_.backup, SaveFilePaths::kCorruptedBackupName, now)) {
        return; // tried again at the next save
    }
    if (!RoomForBackup(bytes.size(), backupBytes)) {
        return; // the main save comes first; tried again at the next save
    }
    if (FileError error = WriteMakingRoom(paths_.backup, bytes)) {
        LogSaveError("backup not written: " + *error);
        return; // tried again at the next save
    }
    // Set only after a write that worked, so a failed try keeps the old play time and the backup
    // stays due.
    backupPlaySeconds_ = timeActivePlay;
    backupDone_ = true;
    backupHeldForRoom_ = false;
}

void SaveFileWriter::SnapshotStep(const nlohmann::ordered_json& record, const KeyedEntries& beside,
                                  double timeActivePlay, DateTime now) {
    if (!snapshots_.Due(timeActivePlay, now)) {
        return;
    }
    if (FileError error = snapshots_.Take(record, now, beside)) {
        LogSaveError("snapshot not written: " + *error);
    }
}

} // namespace vellomir
