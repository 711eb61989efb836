#pragma once

#include "ui/BuyQuantity.h"

namespace vellomir {

/// The buy-quantity selector above the building list: x1, x10, x25, next milestone, max. It stays
/// hidden until the player owns enough building levels (or has ever ascended); the choice is kept in
/// the game-state record.
class UIButtonBuyQuantity {
public:
    using BuyQuantity = vellomir::BuyQuantity;

    static inline bool unlocked = false;
    /// The selection every building row quotes with.
    static inline BuyQuantity buyQuantity = BuyQuantity::x1;
    /// The selector was revealed with its first-time animation (button after button).
    static inline bool unlockAnimated = false;

    /// Run set-up: selects the stored choice (an unknown stored value selects x1).
    static void Setup();
    /// A selector button: selects `id`, stores it and has the rows re-quoted at once.
    static void ButtonChangeBuyQuantity(int id);
    /// Shows the selector; `firstUnlock` plays the reveal animation.
    static void UnlockBuyQuantityButtons(bool firstUnlock);
};

} // namespace vellomir
