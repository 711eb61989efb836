/*
 * Gives callers a reference to the runtime's single shared copy.
 */
#include "core/MainControllerState.h"

#include "engine/Runtime.h"

namespace vellomir {

MainControllerState& MainControllerState::Live() {
    return Runtime::State<MainControllerState>();
}

} // namespace vellomir
