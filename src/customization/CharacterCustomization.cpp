#include "customization/CharacterCustomization.h"

#include "core/CustomizationEvents.h"
#include "core/Data.h"
#include "customization/CustomizationButton.h"
#include "customization/DyeManager.h"
#include "customization/OwnedFlag.h"
#include "customization/SkinManager.h"

namespace vellomir {

void CharacterCustomization::Setup() {
    PlayerData& data = *Data::data();
    for (int skin = 0; skin < starterSkins; ++skin) {
        data.skinUnlocked[static_cast<std::size_t>(skin)] = true;
    }
    for (int dye = 0; dye < starterDyes; ++dye) {
        data.dyesUnlocked[static_cast<std::size_t>(dye)] = true;
    }
    // A save may name a look this wardrobe does not have (damaged, or from a richer version): the runner
    // then wears the first one rather than nothing.
    if (!OwnedFlag(data.dyesUnlocked, data.dyeActive) || wardrobe.FindDye(data.dyeActive) == nullptr) {
        data.dyeActive = 0;
    }
    if (!OwnedFlag(data.skinUnlocked, data.skinActiveNow) ||
        wardrobe.FindSkin(data.skinActiveNow) == nullptr) {
        data.skinActiveNow = 0;
    }

    if (dyeManager != nullptr) {
        DyeManager::state().indexTrying = data.dyeActive;
        dyeManager->TryDye();
    }
    for (std::size_t i = 0; i < startupDyeButtons.size(); ++i) {
        startupDyeButtons[i]->Setup(static_cast<int>(i), false);
    }
    if (skinManager != nullptr) {
        // A game closed during the first choice offers again the ninja that was tried, as it does the
        // cloth: trying a skin on already wrote it to the record.
        SkinManager::state().indexTrying = data.skinActiveNow;
        skinManager->TrySkin();
    }
    for (std::size_t i = 0; i < startupSkinButtons.size(); ++i) {
        startupSkinButtons[i]->Setup(static_cast<int>(i), true);
    }
    SkinManager::state().achSkinChanges = 0;
    if (const Skin* shown = wardrobe.FindSkin(SkinManager::state().indexTrying)) {
        textName = shown->GetName();
    }
    CheckSelectionLocked();
}

void CharacterCustomization::StartupButtonSelectCharacter() {
    Data::data()->skinFirstChoiceDoneNew = true;
    if (CustomizationEvents* events = events_.Get()) {
        events->CheckSkinButtonActive();
        events->CheckDyeButtonActive();
    }
}

void CharacterCustomization::CheckSelectionLocked() {
    const PlayerData& data = *Data::data();
    selectionLocked = !OwnedFlag(data.skinUnlocked, SkinManager::state().indexTrying) ||
                      !OwnedFlag(data.dyesUnlocked, DyeManager::state().indexTrying);
}

void CharacterCustomization::OnEnable() {
    CustomizationEvents* events = CustomizationEvents::instance();
    if (events == nullptr) {
        return;
    }
    events_ = Handle<CustomizationEvents>(events);
    descriptionSubscription_ = events->OnChangeDescription.Subscribe(
        [this](const std::string& name, AchievementGoal*) { textName = name; });
}

void CharacterCustomization::OnDisable() {
    if (CustomizationEvents* events = events_.Get()) {
        events->OnChangeDescription.Unsubscribe(descriptionSubscription_);
    }
    events_ = {};
}

} // namespace vellomir
