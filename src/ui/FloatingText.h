#pragma once

#include "engine/Component.h"

#include <string>

namespace vellomir {

/// A text that floats up over the stage and fades (the challenge's star gains and the like). It rises
/// `riseUnits` over `lifeSeconds` and then removes itself.
class FloatingText : public Component {
public:
    std::string text;
    float lifeSeconds = 1.2f;
    float riseUnits = 1.0f;
    /// Seconds since it appeared.
    float age = 0;

    void Setup(const std::string& textImport) { text = textImport; }
    /// 1 when it appears, 0 when it is gone.
    float Opacity() const;

    void Update() override;
};

} // namespace vellomir
