/*
 * Keeps the chosen buy quantity in class-wide state, copies it to and from the game-state record,
 * and sets the flags the selector's buttons are drawn from. Setup and ButtonChangeBuyQuantity are
 * static and also work with no selector instance; when there is one, they refresh its buttons.
 * While enabled, the instance listens to the hub for tab changes and for the unlock. A new choice
 * raises incomeRecalculateForce so that the buildings' figures follow it.
 */
#include "ui/UIButtonBuyQuantity.h"

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "progression/BuildingManager.h"

namespace vellomir {

namespace {

// The record holds a plain int, so it is checked before the cast: -1, or a number past the last
// known quantity, becomes x1.
BuyQuantity KnownOrFirst(int id) {
    return id >= 0 && id < VocabularySize<BuyQuantity>() ? static_cast<BuyQuantity>(id) : BuyQuantity::x1;
}

} // namespace

void UIButtonBuyQuantity::Setup() {
    state().buyQuantity = Data::data() ? KnownOrFirst(Data::data()->buyQuantityActive) : BuyQuantity::x1;
    if (instance() != nullptr) {
        if (!state().unlocked) {
            instance()->parentsShown.fill(false);
        }
        instance()->ShowSelection();
    }
}

void UIButtonBuyQuantity::ButtonChangeBuyQuantity(int id) {
    state().buyQuantity = KnownOrFirst(id);
    if (instance() != nullptr) {
        // Passing the buildings tab gets the call past the tab check, whichever tab is open.
        instance()->RecheckBuyQuantity(MenuTabs::buildings);
    }
    if (Data::data()) {
        Data::data()->buyQuantityActive = static_cast<int>(state().buyQuantity);
    }
    // Raised here as well because RecheckBuyQuantity returns early while locked and is not called
    // at all without an instance.
    BuildingManager::state().incomeRecalculateForce = true;
}

void UIButtonBuyQuantity::ShowUnlocked(bool firstUnlock) {
    // The staggered reveal needs both a first unlock and an object active in the hierarchy;
    // otherwise all the buttons show at once.
    if (firstUnlock && gameObject().activeInHierarchy()) {
        StartRoutine(RevealOneByOne());
    } else {
        parentsShown.fill(true);
    }
    RecheckBuyQuantity(MenuTabs::buildings);
}

// The fifth button follows the first by four waits, about 0.8 s.
Routine UIButtonBuyQuantity::RevealOneByOne() {
    for (int button = 0; button < buttonCount; ++button) {
        parentsShown[static_cast<std::size_t>(button)] = true;
        ++unlockAnimationsPlayed[static_cast<std::size_t>(button)];
        co_await WaitForSeconds{revealStepSeconds};
    }
}

void UIButtonBuyQuantity::ShowSelection() {
    for (int button = 0; button < buttonCount; ++button) {
        // The enum value doubles as the button index, so the buttons must stay in the order of
        // BuyQuantity.
        const bool selected = button == static_cast<int>(state().buyQuantity);
        buttonDown[static_cast<std::size_t>(button)] = selected;
        buttonAlpha[static_cast<std::size_t>(button)] = selected ? selectedAlpha : 1.0f;
    }
}

void UIButtonBuyQuantity::RecheckBuyQuantity(MenuTabs tab) {
    if (tab != MenuTabs::buildings || !state().unlocked) {
        return;
    }
    ShowSelection();
    BuildingManager::state().incomeRecalculateForce = true;
}

void UIButtonBuyQuantity::OnEnable() {
    // Drops any earlier subscriptions first, so enabling twice does not leave a handler subscribed
    // twice.
    OnDisable();
    hub_ = HUDEvents::instance();
    if (hub_ != nullptr) {
        tabToken_ = hub_->OnTabChangedEvent.Subscribe([this](MenuTabs tab) { RecheckBuyQuantity(tab); });
        unlockToken_ =
            hub_->OnBuyQuantityUnlock.Subscribe([this](bool firstUnlock) { ShowUnlocked(firstUnlock); });
    }
    // Unlocked while it was switched off: it shows at once.
    if (state().unlocked && !parentsShown.front()) {
        parentsShown.fill(true);
    }
}

void UIButtonBuyQuantity::OnDisable() {
    // The stored hub is compared before it is used: if another one is live by now, or none, the
    // old pointer is only forgotten.
    if (hub_ != nullptr && hub_ == HUDEvents::instance()) {
        hub_->OnTabChangedEvent.Unsubscribe(tabToken_);
        hub_->OnBuyQuantityUnlock.Unsubscribe(unlockToken_);
    }
    hub_ = nullptr;
}

} // namespace vellomir
