#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Vector2.h"

#include <memory>
#include <string>

namespace vellomir {

/// What the front end draws for an object: a sprite by id, at the object's transform. Plain state: game
/// code writes it, the front end reads it every frame. Drawn while `visible`, the component enabled and
/// the object active.
class SpriteRenderer : public Component {
public:
    /// The art's id ("runner/body_run_0"); empty draws nothing.
    std::string sprite;
    /// Multiplies the art's colours; alpha 0 is fully transparent.
    Color color = Color::white();
    /// World units before the transform's scale.
    Vector2 size = Vector2::one();
    bool flipX = false;
    bool flipY = false;
    /// Layers draw in the order the front end lists them ("Background", "Default", "Foreground", "UI");
    /// within a layer, higher orders draw on top, then later-created objects.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool visible = true;
    /// The renderer's own material, made on first use by `OwnMaterial`; none draws the art as it is.
    std::shared_ptr<Material> material;

    Material& OwnMaterial() {
        if (material == nullptr) {
            material = std::make_shared<Material>();
        }
        return *material;
    }

    bool IsDrawn() const { return visible && isActiveAndEnabled() && !sprite.empty(); }
};

} // namespace vellomir
