#pragma once

#include "core/BuyQuantity.h"
#include "core/MenuTabs.h"
#include "core/UIButtonBuyQuantityState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <array>

namespace vellomir {

class HUDEvents;

/// The buy-quantity selector above the building list: x1, x10, x25, next milestone, max. It stays
/// hidden until the player owns enough building levels (or has ever ascended); the choice is kept in
/// the game-state record. The selection is class-wide: the building rows quote with it even where no
/// selector is on screen (the headless driver); the selector's buttons are its instance.
class UIButtonBuyQuantity : public Component, public SingleInstance<UIButtonBuyQuantity> {
public:
    using BuyQuantity = vellomir::BuyQuantity;
    static constexpr int buttonCount = 5;
    /// Seconds between two buttons of the first reveal.
    static constexpr float revealStepSeconds = 0.2f;
    /// Transparency of the selected button (drawn pressed down).
    static constexpr float selectedAlpha = 0.5f;

    /// Class-wide state; it sits in core so that the buildings read the selection without including the
    /// interface.
    using State = UIButtonBuyQuantityState;
    static State& state() { return UIButtonBuyQuantityState::Live(); }

    /// Each button's holder is shown.
    std::array<bool, buttonCount> parentsShown{};
    /// Each button is drawn pressed (the selected one) or raised, and its transparency.
    std::array<bool, buttonCount> buttonDown{};
    std::array<float, buttonCount> buttonAlpha{1, 1, 1, 1, 1};
    /// Times each button's reveal ("unlock") was started.
    std::array<int, buttonCount> unlockAnimationsPlayed{};

    /// Run set-up: selects the stored choice (an unknown stored value selects x1) and hides the
    /// buttons while the selector is locked.
    static void Setup();
    /// A selector button: selects `id`, stores it and has the rows re-quoted at once.
    static void ButtonChangeBuyQuantity(int id);
    /// Shows the unlocked selector; `firstUnlock` reveals the buttons one after the other.
    void ShowUnlocked(bool firstUnlock);
    /// The buildings tab was opened: the selection is shown and the rows re-quoted.
    void RecheckBuyQuantity(MenuTabs tab);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSelection();
    Routine RevealOneByOne();

    HUDEvents* hub_ = nullptr;
    SubscriptionToken tabToken_ = 0;
    SubscriptionToken unlockToken_ = 0;
};

} // namespace vellomir
