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

#include <algorithm>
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

SaveLoadManager::SaveLoadManager(std::filesystem::path dataFolder, FileSystem& fileSystem, const Clock& clock,
                                 SaveLoadOptions options)
    : paths_(dataFolder), fileSystem_(fileSystem), clock_(clock), options_(std::move(options)),
      snapshots_(fileSystem, paths_, options_.saveKey) {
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
    if (options_.saveKey.empty()) {
        filesLocked_ = "there is no save key in the game settings";
    }
    lastSaveRealSeconds_ = RealSeconds();
}

double SaveLoadManager::RealSeconds() const {
    if (options_.realSeconds) {
        return options_.realSeconds();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SaveLoadManager::LoadAtStart() {
    PlayerDataLocal::Load(*options_.preferences);
    StartLoadingLocal();
}

void SaveLoadManager::StartLoadingLocal() {
    if (!localLoadingDone) {
        std::shared_ptr<PlayerData> loaded = DataLoadLocal();
        playerDataSaves = loaded;
        Data::data() = loaded;
        ++loaded->saveCounter;
        cloudDataLocalComparison = loaded;
        loaded->lastVersionPlayed = currentVersion;
    }
    // Choosing the translation tables' language from `languageActive` belongs to the translations.
    localLoadingDone = true;
}

std::shared_ptr<PlayerData> SaveLoadManager::DataLoadLocal() {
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
    damagedInPlace_ = loaded.damagedInPlace;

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

bool SaveLoadManager::SaveNow() {
    save = false;
    saveAtFrameEnd = false;
    saveTimer = 0;
    saveCooldownTimer = 0;
    DataSave();
    const bool saved = DataSaveLocal();
    if (!saved) {
        save = true; // the timer tries again
    }
    OnSaveDone.Raise();
    return saved;
}

void SaveLoadManager::DataSave() {
    playerDataSaves = Data::data();
}

bool SaveLoadManager::DataSaveLocal() {
    if (savingInProcess) {
        return false;
    }
    bool saved = false;
    {
        SavingFlag saving(savingInProcess);
        try {
            if (!playerDataSaves) {
                LogSaveError("there is no record to save yet");
            } else {
                const nlohmann::ordered_json record = playerDataSaves->ToJson();
                const KeyedEntries entries = EntriesToWrite(record);
                const std::string error = WriteMainSave(entries);
                saved = error.empty();
                if (saved) {
                    lastSavedRecord_ = record;
                } else {
                    LogSaveError(error);
                }
                if (!PlayerDataLocal::Save(*options_.preferences)) {
                    LogSaveError("the settings were not stored");
                }
                if (filesLocked_.empty()) {
                    BackupStep(entries, playerDataSaves->timeActivePlay, saved);
                    if (saved) {
                        SnapshotStep(record, entries, playerDataSaves->timeActivePlay);
                    }
                }
            }
        } catch (const std::exception& error) {
            LogSaveError(error.what());
        }
    }
    ++savesThisSession;
    lastSaveRealSeconds_ = RealSeconds();
    CountSaveResult(saved);
    return saved;
}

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

const nlohmann::ordered_json* SaveLoadManager::LoadedBeside(const std::string& key) const {
    const auto entry = loadedBeside_.find(key);
    return entry == loadedBeside_.end() ? nullptr : &entry->second;
}

KeyedEntries SaveLoadManager::EntriesToWrite(const nlohmann::ordered_json& record) const {
    KeyedEntries entries;
    for (const auto& [key, value] : keptBeside_) {
        nlohmann::ordered_json kept = value();
        if (!kept.is_null()) {
            entries.emplace(key, std::move(kept));
        }
    }
    entries[options_.saveKey] = record;
    return entries;
}

std::string SaveLoadManager::WriteMainSave(const KeyedEntries& entries) {
    if (!filesLocked_.empty()) {
        return filesLocked_;
    }
    const DateTime now = clock_.Now();
    const auto damaged = std::find(damagedInPlace_.begin(), damagedInPlace_.end(), paths_.main);
    if (damaged != damagedInPlace_.end()) {
        // The damaged file may still be rescued by hand: it is never written over.
        if (fileSystem_.Exists(paths_.main) &&
            !SetDamagedSaveAside(fileSystem_, paths_.main, SaveFilePaths::kCorruptedName, now)) {
            return "the damaged " + paths_.main.filename().string() + " is still in the way";
        }
        damagedInPlace_.erase(damaged);
    }
    if (FileError error = fileSystem_.CreateFolders(paths_.folder)) {
        return *error;
    }
    if (FileError error = WriteMakingRoom(paths_.main, entries)) {
        return *error;
    }
    return {};
}

FileError SaveLoadManager::WriteMakingRoom(const std::filesystem::path& path, const KeyedEntries& entries) {
    FileError error = KeyedStore::Write(fileSystem_, path, entries);
    while (IsOutOfSpace(error) && snapshots_.GiveWayOldest()) {
        error = KeyedStore::Write(fileSystem_, path, entries);
    }
    return error;
}

void SaveLoadManager::BackupStep(const KeyedEntries& entries, double timeActivePlay, bool mainSaved) {
    if (savesThisSession < kBackupAtSave - 1) {
        return;
    }
    // After the first backup of the run, only a record that was just saved whole refreshes it.
    if (backupDoneThisSession &&
        (!mainSaved || timeActivePlay - backupPlaySeconds_ < kBackupRefreshPlaySeconds)) {
        return;
    }
    const StoredRecord backup = ReadStoredRecord(fileSystem_, paths_.backup, options_.saveKey);
    if (backup.status == StoredRecord::Status::record && backup.TimeActivePlay() >= timeActivePlay) {
        // A backup further ahead in play than the live record is never written over.
        backupPlaySeconds_ = backup.TimeActivePlay();
        backupDoneThisSession = true;
        return;
    }
    if (backup.status == StoredRecord::Status::damaged &&
        !SetDamagedSaveAside(fileSystem_, paths_.backup, SaveFilePaths::kCorruptedBackupName, clock_.Now())) {
        return; // tried again at the next save
    }
    if (FileError error = WriteMakingRoom(paths_.backup, entries)) {
        LogSaveError("backup not written: " + *error);
        return; // tried again at the next save
    }
    backupPlaySeconds_ = timeActivePlay;
    backupDoneThisSession = true;
}

void SaveLoadManager::SnapshotStep(const nlohmann::ordered_json& record, const KeyedEntries& entries,
                                   double timeActivePlay) {
    const DateTime now = clock_.Now();
    if (!snapshots_.Due(timeActivePlay, now)) {
        return;
    }
    KeyedEntries beside = entries;
    beside.erase(options_.saveKey);
    if (FileError error = snapshots_.Take(record, now, beside)) {
        LogSaveError("snapshot not written: " + *error);
    }
}

std::string SaveLoadManager::ExportText() const {
    if (!Data::data()) {
        return {};
    }
    try {
        return SaveTransfer::Export(EntriesToWrite(Data::data()->ToJson()));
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

FileError SaveLoadManager::RestoreSnapshot(std::size_t index) {
    return ReplaceLiveSave([&] { return snapshots_.Restore(index, clock_.Now()); });
}

FileError SaveLoadManager::ReplaceLiveSave(const std::function<FileError()>& replace) {
    if (!filesLocked_.empty()) {
        return filesLocked_;
    }
    // What is kept aside must be the progress up to now, or it would be lost with the live record.
    if (!SaveNow()) {
        return std::string("the progress of now could not be saved first");
    }
    if (FileError error = replace()) {
        LogSaveError("the main save was not replaced: " + *error);
        return error;
    }
    filesLocked_ = "the player replaced the main save; the game starts again from it";
    filesReplaced = true;
    return std::nullopt;
}

void SaveLoadManager::CountSaveResult(bool saved) {
    if (saved) {
        saveFailuresInRow = 0;
        return;
    }
    if (++saveFailuresInRow == kFailuresBeforeTelling) {
        DebugLogger::DebugLog("save error - saves keep failing", false);
        OnSavesFailing.Raise();
    }
}

void SaveLoadManager::DebugSaveWithNotaiton(int notation) {
    std::filesystem::path path = paths_.main;
    path += " " + std::to_string(notation);
    if (!filesLocked_.empty() || !Data::data()) {
        LogSaveError("developer save not written: " + (filesLocked_.empty() ? "no record" : filesLocked_));
        return;
    }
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

void SaveLoadManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (saveAtFrameEnd) {
        SaveNow();
    }
    if (save) {
        saveTimer += unscaledDeltaTime;
        if (saveTimer >= kSaveDelaySeconds && saveCooldownTimer >= kSaveCooldownSeconds) {
            SaveNow();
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
    lastSaveRealSeconds_ = now; // looked at again one interval later
    try {
        // A game left on the pause menu or the first choice changes nothing: no write.
        if (Data::data()->ToJson() == lastSavedRecord_) {
            return;
        }
    } catch (const std::exception& error) {
        LogSaveError(error.what());
    }
    SaveNow();
}

} // namespace vellomir
