/*
 * Fetches the modifier record's holder from the runtime, keeping none here.
 */
#include "progression/Upgrade.h"

#include "engine/Runtime.h"

namespace vellomir {

Upgrade::State& Upgrade::state() {
    return Runtime::State<State>();
}

} // namespace vellomir
