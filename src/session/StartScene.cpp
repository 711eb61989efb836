#include "session/StartScene.h"

#include "core/Data.h"
#include "core/PlayerControls.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"
#include "localization/LanguageManager.h"
#include "persistence/SaveLoadManager.h"
#include "platform/StoredPreferences.h"
#include "ui/SettingsMenu.h"

namespace vellomir {

void StartScene::Start() {
    if (SaveLoadManager* saves = SaveLoadManager::instance(); saves != nullptr && !saves->localLoadingDone) {
        saves->LoadAtStart();
        PlayerControls::Load(StoredPreferences::Active());
    }
    if (Data::data() == nullptr) {
        // Without a save manager (a test of one scene) the game still gets a record to play with.
        Data::data() = std::make_shared<PlayerData>();
    }
    UseRecordLanguage();
    SettingsMenu::ApplyDecimalSeparator();
    // The start screens (`StartupManager`) open the game scene.
}

void StartScene::UseRecordLanguage() {
    PlayerData& data = *Data::data();
    const auto index = static_cast<std::size_t>(data.languageActive);
    const bool known = index < languageNames.size();
    if (known && LanguageManager::state().table.SetCurrentLanguage(languageNames[index])) {
        return;
    }
    if (!known) {
        ErrorLog::Write("Language not recognized (" + std::to_string(index) + ")");
    }
    data.languageActive = Languages::English;
    LanguageManager::state().table.SetCurrentLanguage(languageNames[0]);
}

} // namespace vellomir
