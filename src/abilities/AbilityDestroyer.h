#pragma once

#include "engine/Component.h"

namespace vellomir {

class GameObject;

/// On every ability object: removes it when its animation says so, and in any case once it has
/// existed for more than fifteen seconds (unless told to wait).
class AbilityDestroyer : public Component {
public:
    static constexpr float safetyLifetime = 15.0f;

    GameObject* parentObjectToDestroy = nullptr;
    bool ignoreTimer = false;
    float timerNow = 0;

    void DestroyThisAbility();
    void Update() override;
};

} // namespace vellomir
