#pragma once

#include "core/CharacterState.h"
#include "core/PlayerEvents.h"

namespace vellomir {

/// Tells everyone listening that the runner is now in `state` (an ability takes it over or gives it
/// back); nothing happens without the event hub.
inline void ChangeRunnerState(CharacterState state) {
    if (PlayerEvents::instance() != nullptr) {
        PlayerEvents::instance()->PlayerStateChange(state);
    }
}

} // namespace vellomir
