#pragma once

#include "engine/Component.h"

namespace vellomir {

/// Late in every frame, lets the save manager write a requested save once it is due. Lives on the
/// object that survives scene loads, like the save manager itself.
class SaveTimer : public Component {
public:
    void LateUpdate() override;
};

} // namespace vellomir
