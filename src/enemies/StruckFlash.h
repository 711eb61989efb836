#pragma once

#include "engine/Component.h"

namespace vellomir {

class GameObject;
class SpriteRenderer;

/// A hit that does not kill: the enemy's picture flashes the struck red for a moment. Display only; with
/// reduced motion there is no flash.
class StruckFlash : public Component {
public:
    SpriteRenderer* sprite = nullptr;

    /// Flashes the picture `enemy` draws (again from the start when it is still flashing).
    static void Strike(GameObject& enemy);

    void Update() override;

private:
    float left_ = 0;
};

} // namespace vellomir
