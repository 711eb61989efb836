#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace vellomir {

class GameObject;

/// The entrance of a newly unlocked control: it appears at twice its size and shrinks to its own size
/// over two seconds.
class UnlockButtonAnimation : public Component {
public:
    static constexpr float startScale = 2.0f;
    static constexpr float durationSeconds = 2.0f;

    /// Shows `object` and runs its entrance (a routine of this component).
    void UnlockButtonsAnimation(GameObject& object);

private:
    Routine Animate(Handle<GameObject> object);
};

} // namespace vellomir
