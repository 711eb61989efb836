/*
 * Carries a skin from the shared trying index to the runner. A SkinChange event leads to TrySkin,
 * which shows the pose of any known skin and, for an owned one, updates the active index and the
 * record and has Wear swap the animation clips. OnReset returns the menus to the active skin, and
 * Update clears the count of recent changes.
 */
#include "customization/SkinManager.h"

#include "abilities/AbilityController.h"
#include "core/CustomizationEvents.h"
#include "core/Data.h"
#include "core/VisualEffect.h"
#include "customization/CharacterCustomization.h"
#include "customization/OwnedFlag.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "runner/PlayerController.h"
#include "runner/RunnerClips.h"

namespace vellomir {

SkinManager::State& SkinManager::state() {
    return Runtime::State<State>();
}

const Skin* SkinManager::Find(int index) const {
    return wardrobe != nullptr ? wardrobe->FindSkin(index) : nullptr;
}

void SkinManager::TrySkin() {
    const Skin* tried = Find(state().indexTrying);
    if (tried == nullptr) {
        return;
    }
    skinChoiceActive = tried->selectPose;
    if (OwnedFlag(Data::data()->skinUnlocked, state().indexTrying)) {
        PlayerData& data = *Data::data();
        state().indexActive = state().indexTrying;
        // A change of outfit in the middle of a run hides behind a puff of smoke.
        if (data.skinFirstChoiceDoneNew && data.skinActiveNow != state().indexActive &&
            playerController != nullptr && playerController->ascensionVortexSpawnPoint != nullptr &&
            !smokePuff.sprite.empty()) {
            // With the first choice done and skin 0 worn, trying owned skin 1 makes a puff, while
            // trying skin 0 again does not.
            SpawnVisualEffect(gameObject().scene(), smokePuff, {},
                              playerController->ascensionVortexSpawnPoint);
        }
        // Written after the puff condition, which needs the previous skin, and before the event,
        // whose listeners read this field.
        data.skinActiveNow = state().indexActive;
        Wear(*tried);
        if (CustomizationEvents* events = events_.Get()) {
            events->CheckSkinButtonActive();
        }
    }
    if (CharacterCustomization* customization = CharacterCustomization::instance()) {
        customization->CheckSelectionLocked();
    }
    // Counts each try of a skin the wardrobe has, even a locked one or the one already worn; an
    // unknown index has returned before this.
    ++state().achSkinChanges;
}

void SkinManager::ResetSkin() {
    // Wear is not called here, because a locked skin never replaced the clips on the runner.
    state().indexTrying = state().indexActive;
    if (const Skin* worn = Find(state().indexActive)) {
        skinChoiceActive = worn->selectPose;
    }
}

void SkinManager::Wear(const Skin& skin) {
    // Set before the null check, so the rope hook follows the skin even when there is no player
    // controller.
    AbilityController::state().ropeHookSpawnPosition = skin.ropeHookSpawnPoint;
    if (playerController == nullptr) {
        return;
    }
    const RunnerClips clips = RunnerClips::Of(skin.framesFolder);
    // Legs and body have separate animators, and either may be absent without stopping the other
    // from changing.
    if (playerController->animatorBottom != nullptr) {
        playerController->animatorBottom->OverrideClips(clips.legs);
    }
    if (playerController->animatorTop != nullptr) {
        playerController->animatorTop->OverrideClips(clips.body);
    }
}

void SkinManager::OnEnable() {
    CustomizationEvents* events = CustomizationEvents::instance();
    if (events == nullptr) {
        return;
    }
    events_ = Handle<CustomizationEvents>(events);
    subscriptions_ = {events->OnSkinChange.Subscribe([this] { TrySkin(); }),
                      events->OnReset.Subscribe([this] { ResetSkin(); })};
}

void SkinManager::OnDisable() {
    if (CustomizationEvents* events = events_.Get()) {
        events->OnSkinChange.Unsubscribe(subscriptions_[0]);
        events->OnReset.Unsubscribe(subscriptions_[1]);
    }
    events_ = {};
}

void SkinManager::Update() {
    // Time is added only while the count is above 0, and later changes do not restart it: from a
    // timer at 0, changes at 0 and 14 seconds give a count of 2, cleared together once 15 seconds
    // are passed.
    if (state().achSkinChanges > 0) {
        achTimer += Time::state().deltaTime;
        if (achTimer > 15) {
            achTimer = 0;
            state().achSkinChanges = 0;
        }
    }
}

} // namespace vellomir
