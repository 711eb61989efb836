/*
 * Passes the frame's game and real time to the save manager late in the frame, if one exists.
 */
#include "persistence/SaveTimer.h"

#include "engine/Time.h"
#include "persistence/SaveLoadManager.h"

namespace vellomir {

void SaveTimer::LateUpdate() {
    if (SaveLoadManager::instance() != nullptr) {
        SaveLoadManager::instance()->Update(Time::state().deltaTime, Time::state().unscaledDeltaTime);
    }
}

} // namespace vellomir
