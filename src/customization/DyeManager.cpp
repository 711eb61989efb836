/*
 * Carries a dye from the shared trying index to the runner. A DyeChange event leads to TryDye,
 * which updates the menu preview for any known dye, but changes the active index, the player
 * record and the runner's palettes only for an owned one. OnReset leads back to the active dye.
 */
#include "customization/DyeManager.h"

#include "core/CustomizationEvents.h"
#include "core/Data.h"
#include "customization/CharacterCustomization.h"
#include "customization/OwnedFlag.h"
#include "customization/PaletteSwapController.h"
#include "engine/Runtime.h"

namespace vellomir {

DyeManager::State& DyeManager::state() {
    return Runtime::State<State>();
}

Dye* DyeManager::Find(int index) const {
    return wardrobe != nullptr ? wardrobe->FindDye(index) : nullptr;
}

void DyeManager::TryDye() {
    Dye* tried = Find(state().indexTrying);
    if (tried == nullptr) {
        return;
    }
    std::shared_ptr<const Texture2D> palette = tried->GetTexture();
    // Set ahead of the ownership test so that a locked dye can still be previewed.
    previewPalette = palette;
    PlayerData& data = *Data::data();
    if (OwnedFlag(data.dyesUnlocked, state().indexTrying)) {
        state().indexActive = state().indexTrying;
        // The record must change before the event goes out, because the buttons compare themselves
        // with dyeActive when they hear it.
        data.dyeActive = state().indexActive;
        if (CustomizationEvents* events = events_.Get()) {
            events->CheckDyeButtonActive();
        }
        for (PaletteSwapController* controller : paletteSwapController) {
            controller->UpdateSwapPalette(palette);
        }
    }
    // Runs for locked dyes too, as the lock state depends on the tried index.
    if (CharacterCustomization* customization = CharacterCustomization::instance()) {
        customization->CheckSelectionLocked();
    }
}

void DyeManager::ResetDye() {
    state().indexTrying = state().indexActive;
    // Only the preview needs restoring: a locked dye never reached the runner's pictures.
    if (Dye* worn = Find(state().indexActive)) {
        previewPalette = worn->GetTexture();
    }
}

void DyeManager::OnEnable() {
    CustomizationEvents* events = CustomizationEvents::instance();
    if (events == nullptr) {
        return;
    }
    events_ = Handle<CustomizationEvents>(events);
    subscriptions_ = {events->OnDyeChange.Subscribe([this] { TryDye(); }),
                      events->OnReset.Subscribe([this] { ResetDye(); })};
}

void DyeManager::OnDisable() {
    if (CustomizationEvents* events = events_.Get()) {
        events->OnDyeChange.Unsubscribe(subscriptions_[0]);
        events->OnReset.Unsubscribe(subscriptions_[1]);
    }
    events_ = {};
}

} // namespace vellomir
