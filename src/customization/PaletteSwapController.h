#pragma once

#include "engine/Component.h"
#include "engine/Texture2D.h"

#include <memory>

namespace vellomir {

class Material;

/// Dyes one picture of the runner: hands a dye's palette strip to its renderer's own material, which the
/// drawing reads under "_SwapTex".
class PaletteSwapController : public Component {
public:
    /// Looked up again by the next palette change while the object has no renderer.
    bool materialCheckNeeded = true;

    void OnEnable() override;
    void UpdateSwapPalette(std::shared_ptr<const Texture2D> texture);

private:
    /// The renderer's own material, or nullptr after logging "No material found".
    Material* FindMaterial();

    Material* material_ = nullptr;
};

} // namespace vellomir
