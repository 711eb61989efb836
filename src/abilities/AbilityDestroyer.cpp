/*
 * Removes an ability's object on request or once its summed frame time passes the safety limit; a
 * parent, if set, is destroyed instead.
 */
#include "abilities/AbilityDestroyer.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

namespace vellomir {

void AbilityDestroyer::DestroyThisAbility() {
    Destroy(parentObjectToDestroy != nullptr ? *parentObjectToDestroy : gameObject());
}

void AbilityDestroyer::Update() {
    if (ignoreTimer) {
        return;
    }
    timerNow += Time::state().deltaTime;
    if (timerNow > safetyLifetime) {
        DestroyThisAbility();
    }
}

} // namespace vellomir
