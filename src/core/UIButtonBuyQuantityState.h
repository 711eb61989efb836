#pragma once

#include "core/BuyQuantity.h"

namespace vellomir {

/// The buy-quantity selector's class-wide state (`UIButtonBuyQuantity::state()`): below the subsystems, so
/// that the buildings quote with the selection without including the interface. Every scene starts afresh.
struct UIButtonBuyQuantityState {
    /// The live runtime's copy.
    static UIButtonBuyQuantityState& Live();

    bool unlocked = false;
    /// The selection every building row quotes with.
    BuyQuantity buyQuantity = BuyQuantity::x1;
    /// The selector was revealed with its first-time animation (button after button).
    bool unlockAnimated = false;
};

} // namespace vellomir
