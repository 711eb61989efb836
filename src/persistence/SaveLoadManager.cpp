/*
 * Loads the player's record at the start, keeps it saved while the game runs and replaces the main
 * save on request. A save copies the live record and hands the copy to the writer; the outcome is
 * taken up later on the calling side, where failures are counted and retried. SaveNow waits for
 * its outcome, while SaveInBackground leaves it to Update, which also drives the delayed saves and
 * the autosave. Once filesLocked_ holds a reason, nothing here clears it, and later saves leave
 * the save files alone.
 */
#include "persistence/SaveLoadManager.h"

#include "core/Data.h"
#include "core/DataLocal.h"
#include "core/GameSettings.h"
#include "core/ImpossibleValues.h"
#include "core/PlayerDataLocal.h"
#include "engine/ErrorLog.h"
#include "persistence/DebugLogger.h"
#include "persistence/DurableWrite.h"
#include "persistence/GameLanguageForDevice.h"
#include "persistence/KeyedStore.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/VersionNumber.h"

#include <chrono>
#include <exception>

namespace vellomir {

namespace {

void LogSaveError(const std::string& what) {
    ErrorLog::Write("save error - " + what);
}

// Clears the flag however the save ends, so that no failure can leave saving stuck.
class SavingFlag {
public:
    explicit SavingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~SavingFlag() { flag_ = false; }
    // Not copyable: a copy's destructor would clear the flag while the save is still running.
    SavingFlag(const SavingFlag&) = delete;
    SavingFlag& operator=(const SavingFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

SaveLoadOptions SaveLoadOptions::Game() {
    SaveLoadOptions options;
    options.saveKey = GameSettings::Active().saveKey;
    options.versionText = VELLOMIR_VERSION;
    options.preferences = &StoredPreferences::Active();
    options.deviceLanguage = &DeviceLanguage::Device();
    return options;
}

// files_ and writer_ are built from paths_ and options_, so those two must be declared ahead of
// them. The options argument is empty-handed once moved, which is why the body reads options_
// only.
SaveLoadManager::SaveLoadManager(std::filesystem::path dataFolder, FileSystem& fileSystem, const Clock& clock,
                                 SaveLoadOptions options)
    : paths_(dataFolder), fileSystem_(fileSystem), clock_(clock), options_(std::move(options)),
      files_(fileSystem, paths_, options_.saveKey), writer_(options_.writes) {
    localSaveFileDirectory = paths_.main;
    localSaveFileDirectoryBackup = paths_.backup;
    localSaveFileDirectoryOld = paths_.olderFormat;
    localSaveFileDirectoryCorrupted = paths_.corrupted;
    localSaveFileDirectoryCorruptedBackup = paths_.corruptedBackup;
    if (options_.preferences == nullptr) {
        options_.preferences = &StoredPreferences::Active();
    }
    if (options_.deviceLanguage == nullptr) {
        options_.deviceLanguage = &DeviceLanguage::Device();
    }
    currentVersion = ParseVersionNumber(options_.versionText);
    // Without a key no record can be found or stored, so the run is locked from the beginning:
    // loading skips the files and saving is refused.
    if (options_.saveKey.empty()) {
        filesLocked_ = "there is no save key in the game settings";
    }
    // The first autosave is measured from here, not from zero.
    lastSaveRealSeconds_ = RealSeconds();
}

// Only differences between two readings are used. The steady clock never runs backwards, so a
// change of the device's time cannot hasten or hold up the autosave.
double SaveLoadManager::RealSeconds() const {
    if (options_.realSeconds) {
        return options_.realSeconds();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The settings come first: loading the record may replace them with fresh ones, and reading the
// preferences afterwards would undo that.
void SaveLoadManager::LoadAtStart() {
    PlayerDataLocal::Load(*options_.preferences);
    StartLoadingLocal();
}

void SaveLoadManager::StartLoadingLocal() {
    if (!localLoadingDone) {
        std::shared_ptr<PlayerData> loaded = DataLoadLocal();
        playerDataSaves = loaded;
        // The live record and playerDataSaves are the same object, so the changes made to it below
        // show through both.
        Data::data() = loaded;
        ++loaded->saveCounter;
        cloudDataLocalComparison = loaded;
        // Written only after loading, which compares the stored version with the current one to
        // decide whether the record needs its upgrade checks.
        loaded->lastVersionPlayed = currentVersion;
    }
    // Choosing the translation tables' language from `languageActive` belongs to the translations.
    localLoadingDone = true;
}

std::shared_ptr<PlayerData> SaveLoadManager::DataLoadLocal() {
    writer_.WaitIdle(); // the files are read as the last save left them
    LoadedSave loaded;
    if (filesLocked_.empty()) {
        try {
            if (FileError error = fileSystem_.CreateFolders(paths_.folder)) {
                LogSaveError(*error);
            }
            // The session holds the folder's lock: a temporary file here is a crashed write's.
            RemoveLeftoverTemporaries(fileSystem_, paths_.folder);
            RemoveLeftoverTemporaries(fileSystem_, paths_.snapshots);
            loaded = LoadSaveFiles(fileSystem_, paths_, options_.saveKey, clock_.Now());
        } catch (const std::exception& error) {
            // Whatever the files hold is unknown now: none of them may be written over in this run.
            filesLocked_ = std::string("the save files could not be read: ") + error.what();
            // Drops whatever was found before the failure, so the run starts with a new record.
            loaded = LoadedSave{};
        }
    }
    if (!filesLocked_.empty()) {
        LogSaveError(filesLocked_ + "; they are left untouched and this run is not saved");
    }
    saveMainBroken = loaded.mainBroken;
    saveBackupBroken = loaded.backupBroken;
    loadedFrom = loaded.source;
    loadedSnapshotTime = loaded.snapshotTime;
    loadedBeside_ = loaded.beside;
    // Safe to hand over without a lock of its own, as the wait at the top left no write under way.
    files_.KeepDamagedInPlace(loaded.damagedInPlace);

    if (std::shared_ptr<PlayerData> record = StoredRecordToPlay(loaded)) {
        return record;
    }
    // Fresh settings only on a true first start: after damaged saves the remembered cloud account is the
    // player's way back to the progress.
    if (!saveMainBroken && !saveBackupBroken && filesLocked_.empty()) {
        DataLocal::dataLocal() = PlayerDataLocal{};
    }
    return NewRecord();
}

// Finds the record by the same chain as the real load but changes neither the manager's state nor
// the settings. If reading throws, loaded keeps its source of none and a new record is returned.
std::shared_ptr<PlayerData> SaveLoadManager::PeekRecord() const {
    LoadedSave loaded;
    try {
        loaded =
            LoadSaveFiles(fileSystem_, paths_, options_.saveKey, clock_.Now(), DamagedSaves::leaveInPlace);
    } catch (const std::exception& error) {
        LogSaveError(std::string("the save files could not be read: ") + error.what());
    }
    std::shared_ptr<PlayerData> record = StoredRecordToPlay(loaded);
    return record ? record : NewRecord();
}

// Null when no file could be played or when its content does not make a record; both callers then
// fall back to NewRecord. The upgrade checks run on any difference in version, whether the stored
// one is older or newer.
std::shared_ptr<PlayerData> SaveLoadManager::StoredRecordToPlay(const LoadedSave& loaded) const {
    if (loaded.source == LoadedSave::Source::none) {
        return nullptr;
    }
    std::shared_ptr<PlayerData> record = PlayerData::FromJson(loaded.record);
    if (record && record->lastVersionPlayed != currentVersion) {
        PlayerData::CheckNewVariables(*record);
    }
    if (record) {
        MendNegativeValues(*record); // after the upgrade's own repairs (a negative key count becomes 3)
    }
    return record;
}

std::shared_ptr<PlayerData> SaveLoadManager::NewRecord() const {
    auto record = std::make_shared<PlayerData>();
    PlayerData::CheckNewVariables(*record);
    record->languageActive = GetSystemLanguage();
    return record;
}

Languages SaveLoadManager::GetSystemLanguage() const {
    ErrorLog::Write("GetSystemLanguage");
    return GameLanguageForDevice(options_.deviceLanguage->Language(), options_.deviceLanguage->CultureName());
}

// Must run before the save starts: a failure sets save again, and clearing afterwards would lose
// that retry. With both timers at zero, the retry waits out the full delay and cooldown.
void SaveLoadManager::TakeRequestsUp() {
    save = false;
    saveAtFrameEnd = false;
    saveTimer = 0;
    saveCooldownTimer = 0;
}

// Blocks until this save's own outcome is known. TakeUpFinishedWrites leaves that outcome's event
// to this method, so OnSaveDone is raised once for it, after the retry flag is set.
bool SaveLoadManager::SaveNow() {
    TakeRequestsUp();
    DataSave();
    const bool saved = DataSaveLocal();
    if (!saved) {
        save = true; // the timer tries again
    }
    OnSaveDone.Raise();
    return saved;
}

void SaveLoadManager::SaveInBackground() {
    if (options_.writes == SaveWrites::inCaller) {
        SaveNow();
        return;
    }
    TakeRequestsUp();
    DataSave();
    // A save that never started yields no outcome for Update to take up, so the retry and the
    // event are handled here.
    if (!StartSave()) {
        save = true;
        OnSaveDone.Raise();
    }
}

// Takes the outcomes up at once, so events and retry flags are settled on return instead of at the
// next Update.
void SaveLoadManager::WaitForWrites() {
    writer_.WaitIdle();
    TakeUpFinishedWrites();
}

void SaveLoadManager::DataSave() {
    playerDataSaves = Data::data();
}

// Saves what playerDataSaves points to, so DataSave has to come first. When StartSave gives no
// number, no outcome can match and the result is false.
bool SaveLoadManager::DataSaveLocal() {
    const std::optional<std::uint64_t> number = StartSave();
    writer_.WaitIdle();
    return TakeUpFinishedWrites(number);
}

// Returns the write's number, or nothing when no write was started. A save asked for while another
// is being prepared, for instance by a KeepBeside callback, is turned away at the top and not
// counted as a failure.
std::optional<std::uint64_t> SaveLoadManager::StartSave() {
    if (savingInProcess) {
        return std::nullopt;
    }
    std::optional<std::uint64_t> number;
    {
        SavingFlag saving(savingInProcess);
        try {
            if (!playerDataSaves) {
                LogSaveError("there is no record to save yet");
            } else {
                // The copies are all the writer reads: play goes on with the live record meanwhile.
                auto record = std::make_shared<const PlayerData>(*playerDataSaves);
                // The lock reason is copied as well, so a lock set later does not reach a job
                // already handed over.
                SaveJob job{record, EntriesBeside(), clock_.Now(), filesLocked_};
                number = writer_.Submit([this, job = std::move(job)] { return files_.Write(job); });
                // Filled in after the submit, which is early enough even if the write has already
                // ended: the map is read only when outcomes are taken up, not by the write itself.
                recordsBeingWritten_[*number] = record;
                newestWrite_ = *number;
                StoreSettings();
            }
        } catch (const std::exception& error) {
            LogSaveError(error.what());
        }
    }
    // Failed attempts move the time too, so the autosave waits a whole interval after them.
    lastSaveRealSeconds_ = RealSeconds();
    // Counted here because no outcome will follow. If only storing the settings threw, the number
    // is already set and the write is counted when it finishes.
    if (!number) {
        ++savesThisSession;
        CountSaveResult(false);
    }
    return number;
}

void SaveLoadManager::StoreSettings() {
    if (storedSettings_ == DataLocal::dataLocal()) {
        return; // unchanged since it was stored: nothing to write
    }
    if (PlayerDataLocal::Save(*options_.preferences)) {
        // Remembered only on success, so settings that failed to store are tried again at the next
        // save.
        storedSettings_ = DataLocal::dataLocal();
    } else {
        LogSaveError("the settings were not stored");
    }
}

// Returns whether the wanted write saved the main file; false too when it is not among the
// finished ones. Suppose write 5 was replaced before it began: outcome 4 drops record 4, and
// outcome 6 drops both 5 and 6. This relies on numbers that grow and on a map sorted by them.
bool SaveLoadManager::TakeUpFinishedWrites(std::optional<std::uint64_t> wanted) {
    bool wantedSaved = false;
    for (const SaveWriter::Outcome& outcome : writer_.TakeFinished()) {
        for (const std::string& note : outcome.result.notes) {
            DebugLogger::DebugLog(note, false);
        }
        const bool mainSaved = outcome.result.mainSaved;
        const auto written = recordsBeingWritten_.find(outcome.number);
        // Must come before the erase below, which ends the iterator's validity.
        if (mainSaved && written != recordsBeingWritten_.end()) {
            lastSavedRecord_ = written->second;
        }
        // Writes replaced before they began never finish: their records go with the next one's.
        recordsBeingWritten_.erase(recordsBeingWritten_.begin(),
                                   recordsBeingWritten_.upper_bound(outcome.number));
        ++savesThisSession;
        CountSaveResult(mainSaved);
        if (outcome.number == wanted) {
            wantedSaved = mainSaved; // its caller answers for it
            continue;
        }
        // An older write that failed needs no retry, since a newer one with a later copy of the
        // record has already been handed over.
        if (!mainSaved && outcome.number == newestWrite_) {
            save = true; // the timer tries again
        }
        OnSaveDone.Raise();
    }
    return wantedSaved;
}

// The function is kept, not its value: it is called anew for each save and export. Registering a
// key again replaces the earlier function. The two refused keys would clash with the record itself
// and with the snapshots' time entry.
void SaveLoadManager::KeepBeside(const std::string& key, std::function<nlohmann::ordered_json()> value) {
    if (key == options_.saveKey || key == RecordSnapshots::kTimeKey) {
        ErrorLog::Write("save error - the entry " + key + " belongs to the save files themselves");
        return;
    }
    keptBeside_[key] = std::move(value);
}

void SaveLoadManager::StopKeepingBeside(const std::string& key) {
    keptBeside_.erase(key);
}

// Null when the loaded file had no such entry. The pointer leads into loadedBeside_ and must not
// be kept across another load. Loaded entries are not carried over by themselves; only keys
// registered with KeepBeside reach the next save.
const nlohmann::ordered_json* SaveLoadManager::LoadedBeside(const std::string& key) const {
    const auto entry = loadedBeside_.find(key);
    return entry == loadedBeside_.end() ? nullptr : &entry->second;
}

KeyedEntries SaveLoadManager::EntriesBeside() const {
    KeyedEntries entries;
    for (const auto& [key, value] : keptBeside_) {
        nlohmann::ordered_json kept = value();
        // A null value leaves the key out of the file, so a callback can skip a save without being
        // removed.
        if (!kept.is_null()) {
            entries.emplace(key, std::move(kept));
        }
    }
    return entries;
}

// Waits because the writer uses the same object. The reference may be used only until the next
// save is started.
RecordSnapshots& SaveLoadManager::Snapshots() {
    writer_.WaitIdle();
    return files_.Snapshots();
}

bool SaveLoadManager::BackupDoneThisSession() {
    writer_.WaitIdle();
    return files_.BackupDoneThisSession();
}

// Exports the live record as it is now, including play that is not saved yet, and touches no save
// file, so it also works while the files are locked. Empty text means there is no record or that
// making it failed.
std::string SaveLoadManager::ExportText() const {
    if (!Data::data()) {
        return {};
    }
    try {
        KeyedEntries entries = EntriesBeside();
        entries[options_.saveKey] = Data::data()->ToJson();
        return SaveTransfer::Export(entries);
    } catch (const std::exception& error) {
        LogSaveError(std::string("the save text was not made: ") + error.what());
        return {};
    }
}

SaveText SaveLoadManager::ReadSaveText(std::string_view text) const {
    return SaveTransfer::Read(text, options_.saveKey, currentVersion);
}

FileError SaveLoadManager::ImportSave(const KeyedEntries& entries) {
    return ReplaceLiveSave(
        [&] { return SaveTransfer::MakeMainSave(fileSystem_, paths_, entries, clock_.Now()); });
}

// Reaches the snapshots without waiting, since ReplaceLiveSave has already finished its own save
// when the function runs.
FileError SaveLoadManager::RestoreSnapshot(std::size_t index) {
    return ReplaceLiveSave([&] { return files_.Snapshots().Restore(index, clock_.Now()); });
}

// Runs the given replacement between a completed save and the lock. If either the save or the
// replacement fails, no lock is set and the game goes on with the live record.
FileError SaveLoadManager::ReplaceLiveSave(const std::function<FileError()>& replace) {
    if (!filesLocked_.empty()) {
        return filesLocked_;
    }
    // What is kept aside must be the progress up to now, or it would be lost with the live record. Once
    // it is saved no write is under way, and none starts before the files are replaced.
    if (!SaveNow()) {
        return std::string("the progress of now could not be saved first");
    }
    if (FileError error = replace()) {
        LogSaveError("the main save was not replaced: " + *error);
        return error;
    }
    // From here each save job carries this reason and writes no file; otherwise the next autosave
    // would put the old live record over the new main save.
    filesLocked_ = "the player replaced the main save; the game starts again from it";
    filesReplaced = true;
    return std::nullopt;
}

void SaveLoadManager::CountSaveResult(bool saved) {
    if (saved) {
        saveFailuresInRow = 0;
        return;
    }
    // Testing for equality tells the player once per run of failures, not at each further one. A
    // save that works sets the count back to 0, so a later run of failures is told again.
    if (++saveFailuresInRow == kFailuresBeforeTelling) {
        DebugLogger::DebugLog("save error - saves keep failing", false);
        OnSavesFailing.Raise();
    }
}

void SaveLoadManager::DebugSaveWithNotaiton(int notation) {
    std::filesystem::path path = paths_.main;
    // Appends to the file name itself: notation 3 gives "Vellomir.data 3" beside the main save.
    path += " " + std::to_string(notation);
    if (!filesLocked_.empty() || !Data::data()) {
        LogSaveError("developer save not written: " + (filesLocked_.empty() ? "no record" : filesLocked_));
        return;
    }
    // Only a file that holds a readable record is protected; one that is missing or damaged is
    // written.
    if (ReadStoredRecord(fileSystem_, path, options_.saveKey).status == StoredRecord::Status::record) {
        ErrorLog::Write("developer save " + path.filename().string() + " exists already");
        return;
    }
    try {
        if (FileError error =
                KeyedStore::Write(fileSystem_, path, {{options_.saveKey, Data::data()->ToJson()}})) {
            LogSaveError(*error);
        }
    } catch (const std::exception& error) {
        LogSaveError(error.what());
    }
}

// Outcomes come first, so a failure can ask for its retry in the same frame. A save at the frame's
// end clears the save request too, which keeps one frame from starting two saves for both.
void SaveLoadManager::Update(float deltaTime, float unscaledDeltaTime) {
    TakeUpFinishedWrites();
    if (saveAtFrameEnd) {
        SaveInBackground();
    }
    if (save) {
        saveTimer += unscaledDeltaTime;
        // Both limits must be met. The delay counts from the request in unscaled time; the
        // cooldown counts from the last save in deltaTime, even with no request pending, so a
        // request long after a save waits for the delay alone.
        if (saveTimer >= kSaveDelaySeconds && saveCooldownTimer >= kSaveCooldownSeconds) {
            SaveInBackground();
        }
    } else {
        saveTimer = 0;
    }
    saveCooldownTimer += deltaTime;
    AutosaveStep();
}

void SaveLoadManager::AutosaveStep() {
    const double now = RealSeconds();
    if (!localLoadingDone || !Data::data() || now - lastSaveRealSeconds_ < options_.autosaveSeconds) {
        return;
    }
    // Moved before the comparison, so that unchanged records are compared once per interval and
    // not in every frame.
    lastSaveRealSeconds_ = now; // looked at again one interval later
    // A game left on the pause menu or the first choice changes nothing: no write.
    if (lastSavedRecord_ && *Data::data() == *lastSavedRecord_) {
        return;
    }
    // Reached when the record differs from the last one saved or when none has been saved in this
    // run. Only the record is compared, so a change in the settings or the entries beside it does
    // not lead here.
    SaveInBackground();
}

} // namespace vellomir
