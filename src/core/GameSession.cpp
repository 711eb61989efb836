/*
 * Sets up one run of the game and drives it. The constructor chooses the storage, creates the save
 * manager and registers the scene builders, which Start needs when it loads the start scene. Frame
 * then passes time on to the runtime, and ApplicationQuit shuts it down and notes whether the game
 * was saved.
 */
#include "core/GameSession.h"

#include "audio/AudioManager.h"
#include "core/AssetFile.h"
#include "core/Data.h"
#include "core/GameScenes.h"
#include "localization/LanguageManager.h"
#include "persistence/FilePreferences.h"
#include "persistence/SaveTimer.h"
#include "platform/DataFolder.h"

namespace vellomir {

GameSession::GameSession(GameSessionSetup setup) {
    FileSystem& fileSystem = setup.fileSystem != nullptr ? *setup.fileSystem : FileSystem::Device();
    const std::filesystem::path dataFolder = setup.dataFolder.empty() ? DataFolder::Path() : setup.dataFolder;
    StoredPreferences* preferences = setup.preferences;
    if (preferences == nullptr) {
        // Owned by the session only when the setup brings none; preferences handed in stay the
        // caller's and must outlive the session.
        ownPreferences_ = std::make_unique<FilePreferences>(fileSystem, dataFolder, Clock::Device().Now());
        preferences = ownPreferences_.get();
    }
    StoredPreferences::SetActive(preferences);
    Data::data.reset();
    LanguageManager::table = TranslationTable{};
    SetAssetsFolder(setup.assetsFolder.string());
    LanguageManager::table.LoadFolder(AssetPath("i18n"));

    SaveLoadOptions options = SaveLoadOptions::Game();
    options.preferences = preferences;
    // When no interval is given, the one from SaveLoadOptions::Game() stays.
    if (setup.autosaveSeconds) {
        options.autosaveSeconds = *setup.autosaveSeconds;
    }
    saves_ = std::make_unique<SaveLoadManager>(dataFolder, fileSystem, Clock::Device(), options);

    runtime_.SetSceneBuilder(Runtime::kStartScene, BuildStartScene);
    runtime_.SetSceneBuilder(Runtime::kGameScene, BuildGameScene);
}

GameSession::~GameSession() {
    // Runs before the members are destroyed, so the active pointer never refers to preferences
    // already gone.
    StoredPreferences::SetActive(nullptr);
}

void GameSession::Start() {
    GameObject& keeper = runtime_.persistentScene().CreateObject("SaveLoadManager");
    keeper.AddComponent<SaveTimer>();
    GameObject& audio = runtime_.persistentScene().CreateObject("AudioManager");
    audio.AddComponent<AudioManager>().catalogue = AudioCatalogue::Load(AudioCatalogue::DefaultPath());
    runtime_.LoadScene(Runtime::kStartScene);
}

void GameSession::Frame(float deltaSeconds) {
    runtime_.Frame(deltaSeconds);
}

} // namespace vellomir

namespace vellomir {

void GameSession::ApplicationQuit() {
    const int attemptsBefore = saves_->savesThisSession;
    runtime_.ApplicationQuit();
    // Both tests are needed: the counter must have grown during this quit, so an earlier save does
    // not count, and the latest save must not have failed.
    lastQuitSaved_ = saves_->savesThisSession > attemptsBefore && saves_->saveFailuresInRow == 0;
}

} // namespace vellomir
