/*
 * Hands out the energy state that the live runtime keeps.
 */
#include "abilities/AbilityEnergy.h"

#include "engine/Runtime.h"

namespace vellomir {

AbilityEnergy::State& AbilityEnergy::state() {
    return Runtime::State<State>();
}

} // namespace vellomir
