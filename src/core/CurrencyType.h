#pragma once

#include "core/Vocabulary.h"

namespace vellomir {

/// What a dropped coin turns out to be (`Coin::CurrencyType`); the order is the order of value.
enum class CurrencyType : int {
    coin = 0,
    emerald = 1,
    sapphire = 2,
    ruby = 3,
    diamond = 4,
};

VELLOMIR_VOCABULARY(CurrencyType, "coin", "emerald", "sapphire", "ruby", "diamond");

} // namespace vellomir
