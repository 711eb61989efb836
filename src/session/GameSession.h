#pragma once

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "persistence/SaveLoadManager.h"
#include "platform/FileSystem.h"
#include "platform/SaveFolderLock.h"
#include "platform/StoredPreferences.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vellomir {

/// Where a run of the game keeps its files and what it runs on. Empty services are the device's own.
struct GameSessionSetup {
    /// The save files; the player's own data folder when empty.
    std::filesystem::path dataFolder;
    /// The authored content (data tables, texts, art); the folder the game was built with when empty.
    std::filesystem::path assetsFolder;
    FileSystem* fileSystem = nullptr;
    /// The settings record; a durable file in the data folder when absent.
    StoredPreferences* preferences = nullptr;
    /// Real seconds between the saves during play; the game's own interval when empty.
    std::optional<double> autosaveSeconds;
    /// Only looks at the saves (a tool that prints the record): takes no lock and makes no folder, so it
    /// also works beside a copy that plays. Such a session must never play or save.
    bool onlyReads = false;
    /// The start screens (terms, what's new, holiday announcements) wait for the player; without them (the
    /// headless driver, tests of the game) the start goes straight on to the game.
    bool startScreens = false;
    /// Where the save files are written: the window keeps the disk off the frame; the headless driver
    /// writes where it saves, so that its runs repeat exactly.
    SaveWrites saveWrites = SaveWrites::inCaller;
};

/// One run of the game, from the start scene on: the runtime and its scenes, the save manager that
/// outlives the scenes, and the application events of the host (the window or the headless driver).
class GameSession {
public:
    /// Takes the save folder for this run. When another copy of the game holds it, nothing is read
    /// beyond the texts, nothing is written, and the session never starts (`saveFolderInUse`).
    explicit GameSession(GameSessionSetup setup);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Opens the start scene, which loads the record and opens the game scene.
    void Start();
    /// One frame of `deltaSeconds` real seconds.
    void Frame(float deltaSeconds);

    void ApplicationFocus(bool hasFocus) { runtime_.ApplicationFocus(hasFocus); }
    void ApplicationPause(bool paused) { runtime_.ApplicationPause(paused); }
    /// The application closes: the game saves.
    void ApplicationQuit();
    /// The save made on the way out was written.
    bool lastQuitSaved() const { return lastQuitSaved_; }
    /// Another copy of the game runs with this save folder: this one must quit without writing.
    bool saveFolderInUse() const {
        return folderLock_ && folderLock_->status() == SaveFolderLock::Status::inUse;
    }
    /// What the player is told when the save folder is in use, and the label of the control that closes
    /// the message, from the texts in `assetsFolder` (the folder the game was built with when empty).
    struct SaveFolderInUseTexts {
        std::string message;
        std::string close;
    };
    static SaveFolderInUseTexts SaveFolderInUse(const std::filesystem::path& assetsFolder);

    Runtime& runtime() { return runtime_; }
    /// The save manager; there is none while the save folder is in use.
    SaveLoadManager& saves() { return *saves_; }

private:
    std::optional<SaveFolderLock> folderLock_;
    Runtime runtime_;
    std::unique_ptr<StoredPreferences> ownPreferences_;
    std::unique_ptr<SaveLoadManager> saves_;
    bool lastQuitSaved_ = false;
};

} // namespace vellomir
