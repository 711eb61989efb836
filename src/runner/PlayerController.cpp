#include "runner/PlayerController.h"

#include "core/Data.h"
#include "core/PlayerEvents.h"
#include "engine/Runtime.h"

namespace vellomir {

namespace {

const bool kStaticsReset = Runtime::RegisterStaticReset(
    [] {
        PlayerController::speedStepMaxEffective = 0;
        PlayerController::speedStepNow = 1;
    },
    Runtime::ResetOn::newRuntime);

} // namespace

void PlayerController::Awake() {
    (void)kStaticsReset;
    if (speedStepMaxEffective == 0) {
        speedStepMaxEffective = 4;
    }
    speedStepNow = 1;
    if (PlayerEvents::instance != nullptr) {
        PlayerEvents::instance->PlayerStateChange(CharacterState::normal);
    }
    bodyShown = Data::data != nullptr && Data::data->skinFirstChoiceDoneNew;
}

void PlayerController::ActivatePlayer() {
    bodyShown = true;
}

} // namespace vellomir
