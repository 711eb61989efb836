#pragma once

#include "progression/Upgrades.h"

namespace vellomir {

/// Holder of the one live modifier record. The run set-up assigns a fresh `Upgrades` here
/// before replaying the bonuses; until then every reader sees the defaults.
struct Upgrade {
    static inline Upgrades upgrade;
};

} // namespace vellomir
