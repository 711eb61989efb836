#pragma once

#include "core/Languages.h"
#include "core/PlayerData.h"
#include "core/PlayerDataLocal.h"
#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "persistence/RecordSnapshots.h"
#include "persistence/SaveFileLoader.h"
#include "persistence/SaveFilePaths.h"
#include "persistence/SaveFileWriter.h"
#include "persistence/SaveTransfer.h"
#include "persistence/SaveWriter.h"
#include "platform/DeviceLanguage.h"
#include "platform/FileSystem.h"
#include "platform/StoredPreferences.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vellomir {

/// What a save manager needs beside its folder, files and clock. The defaults are the game's own.
struct SaveLoadOptions {
    /// The key the record is kept under in every save file (the game settings' "saveKey").
    std::string saveKey;
    /// The running game's version text ("2.6.1").
    std::string versionText;
    /// Where the settings record is kept.
    StoredPreferences* preferences = nullptr;
    /// What a brand-new player's language is picked from.
    const DeviceLanguage* deviceLanguage = nullptr;
    /// Real seconds between the saves made during play while the record changes.
    double autosaveSeconds = 30;
    /// A clock of real seconds that nothing sets back (the machine's steady clock when empty). Play
    /// may run faster than real time; the saves during play keep to real time all the same.
    std::function<double()> realSeconds;
    /// Where the files are written. On a thread of their own the saves during play cost the frame only
    /// a copy of the record; a save made at once still waits for its files.
    SaveWrites writes = SaveWrites::inCaller;

    /// The game's settings, version, stored preferences and device language.
    static SaveLoadOptions Game();
};

/// Keeps the game record on the device. At the start of a run it loads the main save, else the backup,
/// else the newest snapshot, else starts a new game, setting every damaged file aside for rescue by hand.
/// During play it saves when asked (within the save delay, never more often than the cooldown) or at once,
/// refreshes the backup every ten minutes of play, and keeps rotating snapshots, which give way to the saves
/// when the device is full (`SaveFileWriter`). Every write is durable (old or new file, never a torn one); a
/// failed save is retried and, when saves keep failing, announced so that the player can be told.
/// The saves during play are written by `SaveWriter` (see `SaveLoadOptions::writes`); what they gave is
/// taken up in the frame after they are written. Nothing here throws.
class SaveLoadManager : public SingleInstance<SaveLoadManager> {
public:
    /// A requested save waits this long, in real seconds, so that a burst of purchases makes one save.
    static constexpr float kSaveDelaySeconds = 10;
    /// Game seconds that must pass after a save before a requested one is made.
    static constexpr float kSaveCooldownSeconds = 5;
    /// Failed saves in a row after which the player is told.
    static constexpr int kFailuresBeforeTelling = 3;

    SaveLoadManager(std::filesystem::path dataFolder, FileSystem& fileSystem, const Clock& clock,
                    SaveLoadOptions options = SaveLoadOptions::Game());
    SaveLoadManager(const SaveLoadManager&) = delete;
    SaveLoadManager& operator=(const SaveLoadManager&) = delete;

    /// The start of a run: loads the settings record, then the game record (once per process).
    void LoadAtStart();
    /// Installs the loaded record as the live one (`Data::data()`) and counts the start in it.
    void StartLoadingLocal();
    /// The record to play with: the main save, the backup, or a new game.
    std::shared_ptr<PlayerData> DataLoadLocal();
    /// The record a start of the game would play with, read without changing any file or folder and
    /// without touching the live record or the settings.
    std::shared_ptr<PlayerData> PeekRecord() const;

    /// Asks for a save within the next seconds (purchases, sound toggles, granted packs).
    void RequestSave() { save = true; }
    /// Saves late in this frame, before it is shown: what the player bought counts as saved at once, and
    /// a burst of purchases in one frame (a row of skills) makes one save.
    void SaveAtFrameEnd() { saveAtFrameEnd = true; }
    /// Saves at once (focus lost, quit, pause menu, ascension, store purchases…) and waits for the files,
    /// those of saves still being written too. True when the main save was written; on failure a save
    /// stays requested, so the timer tries again.
    bool SaveNow();
    /// Blocks until the saves handed to the writer are written, and takes up what they gave.
    void WaitForWrites();
    /// Hands the live record to the writer.
    void DataSave();
    /// Saves the record handed over, the settings and, when due, the backup and a snapshot, and waits for
    /// the files. True when the main save was written.
    bool DataSaveLocal();

    /// Developer menu: writes the live record beside the main save as "Vellomir.data N" (N the notation),
    /// to keep one record per notation for checking labels. A file of that name that already holds a
    /// record is kept; that is only logged.
    void DebugSaveWithNotaiton(int notation);

    /// Late in every frame: makes the save due in this frame, a requested save when it is due, and a
    /// save during play once
    /// `autosaveSeconds` of real time have passed since the last save while the record changed.
    /// `deltaTime` is game time (it stands still while paused), `unscaledDeltaTime` real time.
    void Update(float deltaTime, float unscaledDeltaTime);

    /// Keeps data of the game beside the record, in an entry of its own in every save file written from now
    /// on (the record keeps only its own fields). `value` is asked at each save; a null value keeps nothing.
    void KeepBeside(const std::string& key, std::function<nlohmann::ordered_json()> value);
    void StopKeepingBeside(const std::string& key);
    /// What the file this run's record came from held under the key; nullptr when it held nothing there.
    const nlohmann::ordered_json* LoadedBeside(const std::string& key) const;

    /// The live record and what is kept beside it as a save text (`SaveTransfer`); empty before a record.
    std::string ExportText() const;
    /// Reads a save text against this game's save key and version.
    SaveText ReadSaveText(std::string_view text) const;
    /// The player plays on from another save: a save text's entries, or snapshot `index` of
    /// `Snapshots().List()`. The live progress is saved first (nothing is replaced when that fails), the
    /// main save is kept aside ("Vellomir_before_import.data", "Vellomir_before_restore.data") and
    /// replaced. From then on this run writes no file (its live record is no longer the player's save) and
    /// `filesReplaced` is set: the game must start again from the files. The error says why not.
    FileError ImportSave(const KeyedEntries& entries);
    FileError RestoreSnapshot(std::size_t index);

    /// The device language as a game language, for a brand-new record.
    Languages GetSystemLanguage() const;

    /// Raised once when saves have failed `kFailuresBeforeTelling` times in a row (again after a success
    /// and another such streak): the session turns it into an error toast.
    Event<> OnSavesFailing;
    /// Raised after every save asked for, timed or at once (the one on quit too), whether it worked or not:
    /// the away-income reminder is scheduled anew from it.
    Event<> OnSaveDone;

    const SaveFilePaths& Paths() const { return paths_; }
    /// The files the saves go through; what keeps other files beside them uses it too.
    FileSystem& Files() const { return fileSystem_; }
    /// The snapshots, once no save is being written.
    RecordSnapshots& Snapshots();
    /// The backup step has run in this run (once no save is being written).
    bool BackupDoneThisSession();

    // Full paths of the save files.
    std::filesystem::path localSaveFileDirectory;
    std::filesystem::path localSaveFileDirectoryBackup;
    std::filesystem::path localSaveFileDirectoryOld;
    std::filesystem::path localSaveFileDirectoryCorrupted;
    std::filesystem::path localSaveFileDirectoryCorruptedBackup;

    /// The record handed to the writer; the live record just before each save.
    std::shared_ptr<PlayerData> playerDataSaves;
    /// The record loaded at start (the live record itself); the cloud side compares against it.
    std::shared_ptr<PlayerData> cloudDataLocalComparison;
    /// The record received from the cloud.
    std::shared_ptr<PlayerData> cloudData;

    /// The running game's version number ("2.6.1" is 20601).
    int currentVersion = 0;
    /// The record has been loaded; set once.
    bool localLoadingDone = false;
    /// A save has been requested.
    bool save = false;
    /// A save is due late in this frame.
    bool saveAtFrameEnd = false;
    /// The main, respectively backup, save failed to load at this start (the start-up error toasts).
    bool saveMainBroken = false;
    bool saveBackupBroken = false;
    /// Which file this start's record came from (none: a new game).
    LoadedSave::Source loadedFrom = LoadedSave::Source::none;
    /// When the snapshot this start's record came from was taken (`loadedFrom` snapshot).
    DateTime loadedSnapshotTime;

    /// Real seconds since a save was requested.
    float saveTimer = 0;
    /// Game seconds since the last save.
    float saveCooldownTimer = 0;
    /// Guards against a save started from inside another save; cleared whatever the save met.
    bool savingInProcess = false;
    /// Local saves made in this run (counted once written, whether that worked or not).
    int savesThisSession = 0;
    /// Saves that failed since the last one that worked.
    int saveFailuresInRow = 0;
    /// The player put another save in place of the live one: the game must start again from the files.
    bool filesReplaced = false;

private:
    /// The loaded file's record brought up to this version; nullptr when there is none to play on.
    std::shared_ptr<PlayerData> StoredRecordToPlay(const LoadedSave& loaded) const;
    /// A brand-new record in the device's language.
    std::shared_ptr<PlayerData> NewRecord() const;
    /// The entries kept beside the record, as every save file of this save holds them.
    KeyedEntries EntriesBeside() const;
    /// Copies the record handed over and hands its files to the writer; the write's number, or nothing
    /// when no save was started (no record yet, or asked from inside a save).
    std::optional<std::uint64_t> StartSave();
    /// Saves during play: the files are written while play goes on.
    void SaveInBackground();
    /// The save about to be made answers every request so far; the cooldown starts again.
    void TakeRequestsUp();
    /// Stores the settings record when it changed since it was last stored.
    void StoreSettings();
    /// Takes up the writes that finished: counts them, tells of failures, asks for a retry. True when
    /// the write numbered `wanted` was among them and saved the main file.
    bool TakeUpFinishedWrites(std::optional<std::uint64_t> wanted = std::nullopt);
    void CountSaveResult(bool saved);
    FileError ReplaceLiveSave(const std::function<FileError()>& replace);
    void AutosaveStep();
    double RealSeconds() const;

    SaveFilePaths paths_;
    FileSystem& fileSystem_;
    const Clock& clock_;
    SaveLoadOptions options_;
    /// Why the save files must not be written in this run (no save key, a load that failed midway).
    std::string filesLocked_;
    /// When the last save was made, on the real-time clock.
    double lastSaveRealSeconds_ = 0;
    /// The records of the writes not taken up yet, by number, and the last one whose main save was
    /// written: a game that changed nothing since is not saved again.
    std::map<std::uint64_t, std::shared_ptr<const PlayerData>> recordsBeingWritten_;
    std::shared_ptr<const PlayerData> lastSavedRecord_;
    /// The number of the newest write handed over.
    std::uint64_t newestWrite_ = 0;
    /// The settings record as last stored.
    std::optional<PlayerDataLocal> storedSettings_;
    /// What is kept beside the record, by key, and what the loaded file kept there.
    std::map<std::string, std::function<nlohmann::ordered_json()>> keptBeside_;
    KeyedEntries loadedBeside_;
    /// The files' side of the saves: touched by the writer, and here only while no write is under way.
    SaveFileWriter files_;
    /// Last, so that it is stopped (after its writes) before anything its writes use goes.
    SaveWriter writer_;
};

} // namespace vellomir
