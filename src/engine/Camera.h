#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace vellomir {

/// An orthographic 2D camera centred on its object's world position (its rotation and scale are not
/// used). The front end draws what it sees;
/// the game converts taps to world points with it.
class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5;

    /// Half the view's height in world units.
    float orthographicSize = kDefaultOrthographicSize;
    Color backgroundColor = Color::black();

    /// Width over height of the screen it draws to.
    float aspect() const;
    /// Half the view's width in world units.
    float HalfWidth() const { return orthographicSize * aspect(); }

    /// A screen pixel (top-left origin, y down) as a world point, and back.
    Vector2 ScreenToWorldPoint(Vector2 screenPoint) const;
    Vector2 WorldToScreenPoint(Vector2 worldPoint) const;

    /// The first active, enabled camera on an object tagged "MainCamera", else the first active camera;
    /// nullptr when there is none.
    static Camera* main();
};

} // namespace vellomir
