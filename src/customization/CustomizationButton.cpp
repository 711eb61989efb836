/*
 * Turns a press into a try-on: the button stores its index in the trying state of SkinManager or
 * DyeManager, then raises the change event that makes that manager act. Its own unlocked and
 * selected flags are copies of the player record, read again in Setup and whenever a check event
 * arrives. Setup has to come before the first press, because index and kind choose the list and
 * the event.
 */
#include "customization/CustomizationButton.h"

#include "core/CustomizationEvents.h"
#include "core/Data.h"
#include "customization/DyeManager.h"
#include "customization/OwnedFlag.h"
#include "customization/SkinManager.h"

namespace vellomir {

void CustomizationButton::Setup(int itemIndex, bool skin) {
    index = itemIndex;
    isSkin = skin;
    isDye = !skin;
    CheckButtonState();
    CheckButtonActive();
}

void CustomizationButton::ButtonActivate() {
    CustomizationEvents* events = events_.Get();
    if (isSkin) {
        // Stored before SkinChange is raised, since TrySkin takes no argument and reads the index
        // from this state. Without the event hub the index is kept but nothing is put on.
        SkinManager::state().indexTrying = index;
        if (events != nullptr) {
            if (const SkinManager* skins = SkinManager::instance(); skins != nullptr && skins->Find(index)) {
                events->ChangeDescription(skins->Find(index)->GetName(), nullptr);
            }
            events->SkinChange();
        }
    } else {
        // Ownership is not tested here: TryDye shows the dye either way and decides itself whether
        // it is worn.
        DyeManager::state().indexTrying = index;
        if (events != nullptr) {
            if (const DyeManager* dyes = DyeManager::instance(); dyes != nullptr && dyes->Find(index)) {
                events->ChangeDescription(dyes->Find(index)->GetName(), nullptr);
            }
            events->DyeChange();
        }
    }
}

void CustomizationButton::CheckButtonState() {
    const PlayerData& data = *Data::data();
    unlocked = isSkin ? OwnedFlag(data.skinUnlocked, index) : OwnedFlag(data.dyesUnlocked, index);
}

void CustomizationButton::CheckButtonActive() {
    const PlayerData& data = *Data::data();
    // Compares with the worn item, not the tried one, so trying a locked item leaves the marker
    // where it was.
    selected = index == (isSkin ? data.skinActiveNow : data.dyeActive);
}

void CustomizationButton::OnEnable() {
    CustomizationEvents* events = CustomizationEvents::instance();
    if (events == nullptr) {
        return;
    }
    events_ = Handle<CustomizationEvents>(events);
    // The button may be made before it knows its kind: it hears the checks of both, which cost nothing.
    subscriptions_ = {
        events->OnCheckSkinButtonActive.Subscribe([this] { CheckButtonActive(); }),
        events->OnCheckDyeButtonActive.Subscribe([this] { CheckButtonActive(); }),
        events->OnCheckSkinButtonUnlock.Subscribe([this] { CheckButtonState(); }),
        events->OnCheckDyeButtonUnlock.Subscribe([this] { CheckButtonState(); }),
    };
}

void CustomizationButton::OnDisable() {
    if (CustomizationEvents* events = events_.Get()) {
        // Tokens are matched by position, so this order must follow the subscription list in
        // OnEnable.
        events->OnCheckSkinButtonActive.Unsubscribe(subscriptions_[0]);
        events->OnCheckDyeButtonActive.Unsubscribe(subscriptions_[1]);
        events->OnCheckSkinButtonUnlock.Unsubscribe(subscriptions_[2]);
        events->OnCheckDyeButtonUnlock.Unsubscribe(subscriptions_[3]);
    }
    events_ = {};
}

} // namespace vellomir
