/*
 * Renames a file to a rescue name in its own folder, choosing a name that is not taken. The plain
 * name is tried first, then one with a time stamp, then stamps with a count. The folder is synced
 * afterwards so that the rename outlasts a power cut.
 */
#include "persistence/SetAside.h"

namespace vellomir {

namespace {

// Far more rescued copies than one second could ever make; past this something is wrong with the folder.
constexpr int kMaxCopiesPerSecond = 1000;

} // namespace

// Hyphens part the time because Windows allows no colon in file names; nothing is padded, as in
// "2024-3-7 9-5-2".
std::string RescueTimeStamp(DateTime time) {
    const DateTime::Civil c = time.ToCivil();
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) + " " +
           std::to_string(c.hour) + "-" + std::to_string(c.minute) + "-" + std::to_string(c.second);
}

std::optional<std::filesystem::path> FreeRescuePath(FileSystem& fileSystem,
                                                    const std::filesystem::path& folder,
                                                    const std::string& rescueName, DateTime now) {
    std::filesystem::path target = folder / rescueName;
    const std::filesystem::path name(rescueName);
    const std::string stem = name.stem().string();
    const std::string extension = name.extension().string();
    const std::string stamp = RescueTimeStamp(now);
    // For "a.data" the names tried are "a.data", "a (stamp).data", "a (stamp 2).data" and so on up
    // to "a (stamp 1000).data".
    for (int copy = 1; fileSystem.Exists(target); ++copy) {
        if (copy > kMaxCopiesPerSecond) {
            return std::nullopt;
        }
        const std::string count = copy == 1 ? "" : " " + std::to_string(copy);
        target = folder / (stem + " (" + stamp + count + ")" + extension);
    }
    return target;
}

SetAsideResult SetFileAside(FileSystem& fileSystem, const std::filesystem::path& file,
                            const std::string& rescueName, DateTime now) {
    const std::filesystem::path folder = file.parent_path();
    const std::optional<std::filesystem::path> target = FreeRescuePath(fileSystem, folder, rescueName, now);
    if (!target) {
        return SetAsideResult{{}, "no free name to set " + file.string() + " aside"};
    }
    if (FileError error = fileSystem.Rename(file, *target)) {
        return SetAsideResult{{}, error};
    }
    // The file has already moved, so its new path is returned even when the sync fails.
    return SetAsideResult{*target, fileSystem.SyncFolder(folder)};
}

} // namespace vellomir
