#pragma once

#include <filesystem>

namespace vellomir {

/// Where each of the game's save files lives in the data folder. The names are the files players and
/// support staff look for by hand: never change them.
struct SaveFilePaths {
    static constexpr const char* kMainName = "Vellomir.data";
    static constexpr const char* kBackupName = "Vellomir_backup.data";
    /// Written by an older format that no Vellomir release ever used: never read (see docs/save-files.md).
    static constexpr const char* kOlderFormatName = "Vellomir.save";
    static constexpr const char* kCorruptedName = "Vellomir_CORRUPTED.save";
    static constexpr const char* kCorruptedBackupName = "Vellomir_backup_CORRUPTED.data";
    /// The folder of rotating snapshots, beside the saves.
    static constexpr const char* kSnapshotFolderName = "backups";

    explicit SaveFilePaths(const std::filesystem::path& dataFolder)
        : folder(dataFolder), main(dataFolder / kMainName), backup(dataFolder / kBackupName),
          olderFormat(dataFolder / kOlderFormatName), corrupted(dataFolder / kCorruptedName),
          corruptedBackup(dataFolder / kCorruptedBackupName), snapshots(dataFolder / kSnapshotFolderName) {}

    std::filesystem::path folder;
    std::filesystem::path main;
    std::filesystem::path backup;
    std::filesystem::path olderFormat;
    std::filesystem::path corrupted;
    std::filesystem::path corruptedBackup;
    std::filesystem::path snapshots;
};

} // namespace vellomir
