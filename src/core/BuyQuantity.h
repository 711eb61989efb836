#pragma once

#include "core/Vocabulary.h"

namespace vellomir {

/// How many building levels one press of a buy button buys (`UIButtonBuyQuantity::BuyQuantity`).
enum class BuyQuantity : int {
    x1 = 0,
    x10 = 1,
    x25 = 2,
    /// Up to the building's next milestone (10 levels for a building not owned yet).
    xNext = 3,
    /// As many as the gold pays for, at least 1 and at most 500.
    xMax = 4,
};

VELLOMIR_VOCABULARY(BuyQuantity, "x1", "x10", "x25", "xNext", "xMax");

} // namespace vellomir
