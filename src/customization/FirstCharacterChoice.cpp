/*
 * Replays the first-start choice through the menu's own buttons, so it takes the same path as real
 * presses.
 */
#include "customization/FirstCharacterChoice.h"

#include "customization/CharacterCustomization.h"
#include "customization/CustomizationButton.h"
#include "engine/ErrorLog.h"

namespace vellomir {

void StartupButtonSelectCharacter(int skin, int dye) {
    CharacterCustomization* customization = CharacterCustomization::instance();
    if (customization == nullptr) {
        ErrorLog::Write("The first character choice has no menu");
        return;
    }
    // An index without a button presses nothing: with two skin buttons, skin 2 leaves the skin as
    // it was, and the choice is still confirmed.
    const auto press = [](const std::vector<CustomizationButton*>& buttons, int index) {
        if (index >= 0 && index < static_cast<int>(buttons.size())) {
            buttons[static_cast<std::size_t>(index)]->ButtonActivate();
        }
    };
    press(customization->startupSkinButtons, skin);
    press(customization->startupDyeButtons, dye);
    customization->StartupButtonSelectCharacter();
}

} // namespace vellomir
