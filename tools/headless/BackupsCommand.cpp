/*
 * Lists the snapshots of a data folder and puts a chosen one back as the main save. Both commands
 * need the save key and build the same snapshot store over the same folder, so the numbers one
 * prints are those the other takes. Restoring also takes the folder's lock first and holds it
 * until it returns, while listing runs without it.
 */
#include "headless/BackupsCommand.h"

#include "core/DurationText.h"
#include "core/GameSettings.h"
#include "core/NumberFormatting.h"
#include "engine/Clock.h"
#include "persistence/RecordSnapshots.h"
#include "persistence/SaveFilePaths.h"
#include "platform/DataFolder.h"
#include "platform/SaveFolderLock.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vellomir {

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;

// An empty dataDir selects the platform's own data folder.
std::filesystem::path FolderOf(const HeadlessOptions& options) {
    return options.dataDir.empty() ? DataFolder::Path() : std::filesystem::path(options.dataDir);
}

} // namespace

int RunBackupsCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& saveKey = GameSettings::Active().saveKey;
    if (saveKey.empty()) {
        err << "backups: there is no save key in the game settings\n";
        return kFailed;
    }
    RecordSnapshots snapshots(FileSystem::Device(), SaveFilePaths(FolderOf(options)), saveKey);
    const std::vector<SnapshotInfo> listed = snapshots.List();
    if (listed.empty()) {
        out << "no snapshots in " << SaveFilePaths(FolderOf(options)).snapshots.string() << "\n";
        return 0;
    }
    // Numbers shown start at 1, while Restore counts from 0, so RunRestoreCommand subtracts one.
    std::size_t number = 0;
    for (const SnapshotInfo& snapshot : listed) {
        out << ++number << "  " << snapshot.time.ToReadable() << "  play "
            << DurationText(snapshot.timeActivePlay) << "  gold "
            << NumberFormatting::ReturnNumberFormatted(snapshot.gold, NumberFormatting::nrScientific) << "\n";
    }
    return 0;
}

int RunRestoreCommand(const HeadlessOptions& options, const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err) {
    std::size_t number = 0;
    // Parsing must stop exactly at the end of the word: "3x" stops at the x and is refused. An
    // empty word or a number too large for size_t gets through here but leaves number at 0, which
    // the range check below turns away.
    if (args.size() != 1 || std::from_chars(args[0].data(), args[0].data() + args[0].size(), number).ptr !=
                                args[0].data() + args[0].size()) {
        err << "restore takes one snapshot number, as `backups` lists it\n";
        return kBadCommandLine;
    }
    const std::string& saveKey = GameSettings::Active().saveKey;
    if (saveKey.empty()) {
        err << "restore: there is no save key in the game settings\n";
        return kFailed;
    }
    // Restoring writes the main save: never under a copy of the game that is playing from it.
    const SaveFolderLock lock(FolderOf(options));
    if (lock.status() == SaveFolderLock::Status::inUse) {
        err << SaveFolderInUseText(options);
        return kExitSaveFolderInUse;
    }
    // The list is read after the lock is taken, so the number is checked against the folder as it
    // stands while the lock is held.
    RecordSnapshots snapshots(FileSystem::Device(), SaveFilePaths(FolderOf(options)), saveKey);
    const std::size_t count = snapshots.List().size();
    if (number < 1 || number > count) {
        err << "restore: there is no snapshot " << args[0] << " (" << count << " listed)\n";
        return kBadCommandLine;
    }
    const DateTime now = options.now.value_or(Clock::Device().Now());
    if (FileError error = snapshots.Restore(number - 1, now)) {
        err << "restore: " << *error << "\n";
        return kFailed;
    }
    out << "snapshot " << number << " is now the main save\n";
    return 0;
}

} // namespace vellomir
