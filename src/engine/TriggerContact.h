#pragma once

#include "engine/Handle.h"

#include <string>

namespace vellomir {

class GameObject;

/// What a trigger area reports about the collider that entered or stays in it.
struct TriggerContact {
    Handle<GameObject> other; ///< the object owning the other collider
    std::string tag;          ///< that object's tag when the contact was found ("Enemy", "Player", ...)
};

} // namespace vellomir
