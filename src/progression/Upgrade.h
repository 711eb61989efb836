#pragma once

#include "engine/ClassStates.h"
#include "progression/Upgrades.h"

namespace vellomir {

/// Holder of the one live modifier record. The run set-up assigns a fresh `Upgrades` here
/// before replaying the bonuses; until then every reader sees the defaults.
struct Upgrade {
    /// Class-wide state, owned by the live runtime (`state()`).
    struct State {
        Upgrades upgrade;
    };
    static State& state();
};

} // namespace vellomir
