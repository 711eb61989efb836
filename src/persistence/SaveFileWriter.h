#pragma once

#include "core/PlayerData.h"
#include "engine/DateTime.h"
#include "persistence/KeyedStore.h"
#include "persistence/RecordSnapshots.h"
#include "persistence/SaveFilePaths.h"
#include "persistence/SaveWriter.h"
#include "platform/FileSystem.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vellomir {

/// One save as it is handed to the writer: copies taken in the frame, so that play goes on while the files
/// are written.
struct SaveJob {
    std::shared_ptr<const PlayerData> record;
    /// What the game keeps beside the record, as it was at the save.
    KeyedEntries beside;
    DateTime now;
    /// Why no save file may be written in this run; empty when they may.
    std::string filesLocked;
};

/// Writes the files of one save: the main save, the backup when it is due, a snapshot when one is due, and
/// makes room on a full device by giving the oldest snapshots away. What it remembers between saves (the
/// damaged files still in place, the backup's play time, the snapshots' folder) is its own: only the
/// thread that writes touches it, and others only while no write is under way.
class SaveFileWriter {
public:
    /// The backup is refreshed at this save of a run at the earliest (counting from 1).
    static constexpr int kBackupAtSave = 3;
    /// Then again from a save that worked once the record is this many seconds of play ahead of it.
    static constexpr double kBackupRefreshPlaySeconds = 10 * 60;
    /// The backup is only written when the device keeps room after it for the next main save and this
    /// share of it more (1/8), since the record grows as it is played: the main save comes first.
    static constexpr std::size_t kMainSaveGrowthShare = 8;

    SaveFileWriter(FileSystem& fileSystem, const SaveFilePaths& paths, std::string saveKey);

    /// Writes the save's files. Problems go to the error log; what the bug report's log should keep
    /// comes back with the result.
    SaveWriter::Result Write(const SaveJob& job);

    /// The damaged saves the start of the run could not set aside: never written over.
    void KeepDamagedInPlace(std::vector<std::filesystem::path> damaged) {
        damagedInPlace_ = std::move(damaged);
    }
    bool BackupDoneThisSession() const { return backupDone_; }
    RecordSnapshots& Snapshots() { return snapshots_; }

private:
    std::string WriteMainSave(const std::string& bytes, DateTime now);
    /// Writes the file, removing the oldest snapshots one by one while the device is too full for it.
    FileError WriteMakingRoom(const std::filesystem::path& path, const std::string& bytes);
    /// Whether a backup of `bytes` over one of `backupBytes` leaves the main save its room, once the
    /// oldest snapshots have given way as far as needed.
    bool RoomForBackup(std::size_t bytes, std::size_t backupBytes);
    void BackupStep(const std::string& bytes, double timeActivePlay, bool mainSaved, DateTime now);
    void SnapshotStep(const nlohmann::ordered_json& record, const KeyedEntries& beside, double timeActivePlay,
                      DateTime now);
    bool SetAside(const std::filesystem::path& file, const std::string& rescueName, DateTime now);

    FileSystem& fileSystem_;
    SaveFilePaths paths_;
    std::string saveKey_;
    RecordSnapshots snapshots_;
    std::vector<std::filesystem::path> damagedInPlace_;
    /// The play time of the record in the backup as this run last wrote or read it.
    double backupPlaySeconds_ = 0;
    bool backupDone_ = false;
    /// A backup was held back for room and said so; said again only after one was written.
    bool backupHeldForRoom_ = false;
    /// Saves handed to this writer in this run, the one under way included.
    int writesRun_ = 0;
    /// The lines for the bug report's log of the write under way.
    std::vector<std::string> notes_;
};

} // namespace vellomir
