#include "customization/FirstCharacterChoice.h"

#include "core/CustomizationEvents.h"
#include "core/Data.h"

namespace vellomir {

void StartupButtonSelectCharacter(int skin, int dye) {
    PlayerData& data = *Data::data;
    data.skinActiveNow = skin;
    data.dyeActive = dye;
    data.skinFirstChoiceDoneNew = true;
    if (CustomizationEvents::instance != nullptr) {
        CustomizationEvents::instance->CheckSkinButtonActive();
        CustomizationEvents::instance->CheckDyeButtonActive();
    }
}

} // namespace vellomir
