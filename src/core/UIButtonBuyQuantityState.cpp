/*
 * Hands out the one buy-quantity state that the live Runtime keeps.
 */
#include "core/UIButtonBuyQuantityState.h"

#include "engine/Runtime.h"

namespace vellomir {

UIButtonBuyQuantityState& UIButtonBuyQuantityState::Live() {
    return Runtime::State<UIButtonBuyQuantityState>();
}

} // namespace vellomir
