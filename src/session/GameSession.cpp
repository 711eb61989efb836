/*
 * Sets up one run of the game and passes the host's events to the runtime. The constructor takes
 * the folder lock, then prepares the preferences, texts, save manager and scene builders; Start
 * adds the objects that outlive scenes and opens the start scene. If another copy holds the
 * folder, the constructor stops early and `saves_` stays null, so Start, Frame and ApplicationQuit
 * first check for that case and return.
 */
#include "session/GameSession.h"

#include "audio/AudioManager.h"
#include "core/AssetFile.h"
#include "core/Data.h"
#include "engine/ErrorLog.h"
#include "localization/LanguageManager.h"
#include "persistence/FilePreferences.h"
#include "persistence/SaveTimer.h"
#include "platform/DataFolder.h"
#include "session/GameScenes.h"
#include "session/MainController.h"
#include "session/StartupManager.h"

namespace vellomir {

namespace {

std::filesystem::path DataFolderOf(const GameSessionSetup& setup) {
    return setup.dataFolder.empty() ? DataFolder::Path() : setup.dataFolder;
}

} // namespace

GameSession::GameSession(GameSessionSetup setup) {
    if (!setup.onlyReads) {
        // A session that only reads leaves the lock empty, which `saveFolderInUse` reports as not
        // in use.
        folderLock_.emplace(DataFolderOf(setup));
    }
    FileSystem& fileSystem = setup.fileSystem != nullptr ? *setup.fileSystem : FileSystem::Device();
    const std::filesystem::path dataFolder = DataFolderOf(setup);
    if (saveFolderInUse()) {
        ErrorLog::Write("save folder in use - " + folderLock_->problem() + "; this copy writes nothing");
        return;
    }
    // A lock that failed for another reason is only logged, and the session carries on without
    // that protection.
    if (folderLock_ && folderLock_->status() == SaveFolderLock::Status::failed) {
        ErrorLog::Write("save error - " + folderLock_->problem() +
                        "; a second copy of the game would not be stopped");
    }
    StoredPreferences* preferences = setup.preferences;
    if (preferences == nullptr) {
        // The session owns the preferences only when it creates them here. A record passed in by
        // the caller is kept as a plain pointer and must outlive the session.
        ownPreferences_ = std::make_unique<FilePreferences>(fileSystem, dataFolder, Clock::Device().Now());
        preferences = ownPreferences_.get();
    }
    StoredPreferences::SetActive(preferences);
    // Must precede the text load below, which asks for a path inside the assets folder.
    SetAssetsFolder(setup.assetsFolder.string());
    LanguageManager::state().table.LoadFolder(AssetPath("i18n"));

    SaveLoadOptions options = SaveLoadOptions::Game();
    options.preferences = preferences;
    if (setup.autosaveSeconds) {
        options.autosaveSeconds = *setup.autosaveSeconds;
    }
    options.writes = setup.saveWrites;
    saves_ = std::make_unique<SaveLoadManager>(dataFolder, fileSystem, Clock::Device(), options);

    runtime_.SetSceneBuilder(Runtime::kStartScene, BuildStartScene);
    runtime_.SetSceneBuilder(Runtime::kGameScene, BuildGameScene);
    StartupManager::state().screensWait = setup.startScreens;
}

GameSession::~GameSession() {
    // Runs before the members are destroyed, so the active pointer is cleared while
    // `ownPreferences_` still exists. A null `saves_` means the constructor returned before making
    // any preferences active.
    if (saves_ != nullptr) {
        StoredPreferences::SetActive(nullptr);
    }
}

GameSession::SaveFolderInUseTexts GameSession::SaveFolderInUse(const std::filesystem::path& assetsFolder) {
    // Read before any game runs: the texts come from a table of their own.
    TranslationTable texts;
    texts.LoadFolder((assetsFolder / "i18n").string());
    // The record, and with it the player's language, belongs to the other copy.
    texts.SetCurrentLanguage("English");
    return {LanguageManager::GetTranslation(texts, "GENERAL.ALREADYRUNNING"),
            LanguageManager::GetTranslation(texts, "MENU.CLOSE")};
}

void GameSession::Start() {
    if (saveFolderInUse()) {
        return;
    }
    // Both objects go into the persistent scene, before the first scene is loaded, so that
    // changing from the start scene to the game scene leaves them in place.
    GameObject& keeper = runtime_.persistentScene().CreateObject("SaveLoadManager");
    keeper.AddComponent<SaveTimer>();
    GameObject& audio = runtime_.persistentScene().CreateObject("AudioManager");
    audio.AddComponent<AudioManager>().catalogue = AudioCatalogue::Load(AudioCatalogue::DefaultPath());
    runtime_.LoadScene(Runtime::kStartScene);
}

void GameSession::Frame(float deltaSeconds) {
    if (saveFolderInUse()) {
        return;
    }
    runtime_.Frame(deltaSeconds);
}

} // namespace vellomir

namespace vellomir {

void GameSession::ApplicationQuit() {
    if (saveFolderInUse()) {
        return; // the other copy keeps the progress
    }
    // Taken before the runtime's quit handling so that a save made during it can be told from
    // earlier ones. A count going from 4 to 5 is not enough: with one failure in a row, `saved` is
    // still false.
    const int attemptsBefore = saves_->savesThisSession;
    runtime_.ApplicationQuit();
    const bool saved = saves_->savesThisSession > attemptsBefore && saves_->saveFailuresInRow == 0;
    // Closed at a start screen or the first choice: nothing was played yet, so a quit that wrote
    // nothing lost nothing.
    const bool nothingPlayed = !MainController::state().bootupDone && saves_->saveFailuresInRow == 0;
    lastQuitSaved_ = saved || nothingPlayed;
}

} // namespace vellomir
