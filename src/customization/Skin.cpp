/*
 * Builds the name key with the helper from Dye, then has it translated.
 */
#include "customization/Skin.h"

#include "customization/Dye.h"
#include "localization/LanguageManager.h"

namespace vellomir {

std::string Skin::GetName() const {
    return LanguageManager::GetTranslation(CustomizationNameKey("CUSTOMIZATION.CHARACTER.NAME.", index));
}

} // namespace vellomir
