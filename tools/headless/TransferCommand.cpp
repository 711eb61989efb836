/*
 * Turns a save into one line of text and back. Export loads the folder's save, puts its main
 * record together with the entries stored beside it and prints the encoded result. Import goes the
 * other way in stages: read the text, have SaveTransfer judge it, show a preview, and only with
 * --yes lock the folder and write. Results go to out and complaints to err, so redirected export
 * output holds nothing but the save text.
 */
#include "headless/TransferCommand.h"

#include "core/DurationText.h"
#include "core/GameSettings.h"
#include "core/NumberFormatting.h"
#include "engine/Clock.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/SaveFilePaths.h"
#include "persistence/SaveTransfer.h"
#include "persistence/VersionNumber.h"
#include "platform/DataFolder.h"
#include "platform/SaveFolderLock.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace vellomir {

namespace {

constexpr int kFailed = 1;
constexpr int kBadCommandLine = 2;
// A save text is a few hundred kilobytes at most; a larger input is no save text.
constexpr std::size_t kMaxTextBytes = 32 * 1024 * 1024;

// Export and import both resolve the folder here, so the lock and the write in an import concern
// the same place.
std::filesystem::path FolderOf(const HeadlessOptions& options) {
    return options.dataDir.empty() ? DataFolder::Path() : std::filesystem::path(options.dataDir);
}

// Takes the raw characters, whitespace and line ends included. Exactly 33,554,432 bytes still pass
// and one more fails; empty input passes too and is left for SaveTransfer::Read to judge.
bool ReadAll(std::istream& in, std::string& text) {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && text.size() <= kMaxTextBytes;
}

} // namespace

int RunExportCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& saveKey = GameSettings::Active().saveKey;
    if (saveKey.empty()) {
        err << "export: there is no save key in the game settings\n";
        return kFailed;
    }
    const SaveFilePaths paths(FolderOf(options));
    // A given options.now replaces the device clock, so a run can be repeated at a fixed time.
    const LoadedSave loaded =
        LoadSaveFiles(FileSystem::Device(), paths, saveKey, options.now.value_or(Clock::Device().Now()),
                      DamagedSaves::leaveInPlace);
    if (loaded.source == LoadedSave::Source::none) {
        err << "export: there is no save to export in " << paths.folder.string() << "\n";
        return kFailed;
    }
    KeyedEntries entries = loaded.beside;
    // Set after the copy, so the loaded record wins over an entry already held under the same key.
    entries[saveKey] = loaded.record;
    out << SaveTransfer::Export(entries) << "\n";
    return 0;
}

int RunImportCommand(const HeadlessOptions& options, const std::vector<std::string>& args, std::istream& in,
                     std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "import takes one file of save text (- for standard input)\n";
        return kBadCommandLine;
    }
    std::string text;
    if (args[0] == "-") {
        if (!ReadAll(in, text)) {
            err << "import: standard input could not be read, or holds far more than a save text\n";
            return kFailed;
        }
    } else {
        // Binary mode keeps line ends untranslated, so the text arrives as it was stored.
        std::ifstream file(args[0], std::ios::binary);
        if (!file || !ReadAll(file, text)) {
            err << "import: " << args[0] << " could not be read, or holds far more than a save text\n";
            return kFailed;
        }
    }
    const std::string& saveKey = GameSettings::Active().saveKey;
    const SaveText save = SaveTransfer::Read(text, saveKey, ParseVersionNumber(VELLOMIR_VERSION));
    if (save.verdict != SaveText::Verdict::save) {
        err << "import: " << save.problem << " Nothing was changed.\n";
        return kFailed;
    }
    out << "play time " << DurationText(save.preview.timeActivePlay) << "  gold "
        << NumberFormatting::ReturnNumberFormatted(save.preview.gold, NumberFormatting::nrScientific)
        << "  ascensions " << save.preview.ascensions << "  last played "
        << save.preview.lastPlayed.ToReadable() << "\n";
    // The preview above is printed either way. Stopping here still returns 0, so that status alone
    // doesn't mean the save was replaced.
    if (!options.yes) {
        out << "run again with --yes to make it the main save (the current one is kept as "
            << SaveTransfer::kBeforeImportName << ")\n";
        return 0;
    }
    // Importing writes the main save: never under a copy of the game that is playing from it.
    const SaveFolderLock lock(FolderOf(options));
    // The lock is a local object and lives until the function returns, which covers the write
    // below.
    if (lock.status() == SaveFolderLock::Status::inUse) {
        err << SaveFolderInUseText(options);
        return kExitSaveFolderInUse;
    }
    const DateTime now = options.now.value_or(Clock::Device().Now());
    // A set error means failure and carries the message; an empty one lets control reach the
    // success line.
    if (FileError error = SaveTransfer::MakeMainSave(FileSystem::Device(), SaveFilePaths(FolderOf(options)),
                                                     save.entries, now)) {
        err << "import: " << *error << "\n";
        return kFailed;
    }
    out << "the save is now the main save; the one before is kept as " << SaveTransfer::kBeforeImportName
        << "\n";
    return 0;
}

} // namespace vellomir
