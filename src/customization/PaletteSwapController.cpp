/*
 * Finds the material of the object's sprite renderer once, then passes it each new palette.
 */
#include "customization/PaletteSwapController.h"

#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/SpriteRenderer.h"

namespace vellomir {

void PaletteSwapController::OnEnable() {
    if (materialCheckNeeded) {
        material_ = FindMaterial();
        materialCheckNeeded = false;
    }
}

void PaletteSwapController::UpdateSwapPalette(std::shared_ptr<const Texture2D> texture) {
    // Covers a palette that arrives before OnEnable or after a failed lookup.
    if (material_ == nullptr) {
        material_ = FindMaterial();
    }
    if (material_ != nullptr) {
        material_->SetTexture(kPaletteSwapTexture, std::move(texture));
    }
}

Material* PaletteSwapController::FindMaterial() {
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>()) {
        // The address is kept in material_, so this renderer's material must stay alive while
        // palettes are still being set.
        return &renderer->OwnMaterial();
    }
    ErrorLog::Write("No material found");
    return nullptr;
}

} // namespace vellomir
