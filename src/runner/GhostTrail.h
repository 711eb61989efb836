#pragma once

#include "engine/Color.h"
#include "engine/Component.h"

namespace vellomir {

class SpriteRenderer;

/// One fading after-image of the runner: a copy of a sprite frame that loses its opacity over its
/// lifetime and then goes.
class GhostTrail : public Component {
public:
    SpriteRenderer* spriteRenderer = nullptr;
    float opacityStart = 0;
    float lifetime = 0.5f;
    float timerNow = 0;

    /// Copies the source's picture, place, scale and layer, one order behind it, in this colour and
    /// opacity.
    void Setup(const SpriteRenderer& source, float opacity, Color color, float lifetimeSeconds);
    void Update() override;
};

} // namespace vellomir
