#pragma once

#include "engine/Texture2D.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vellomir {

/// The texture of the sprite look that swaps the art's four dye key colours for the first four pixels of
/// its bottom row (colour A, B, C, D): how a dye recolours the runner.
inline constexpr std::string_view kPaletteSwapTexture = "_SwapTex";

/// How a renderer draws beyond its sprite and colour: textures by the name the drawing reads them under.
/// A renderer's own material belongs to it alone, so changing it changes no other sprite.
class Material {
public:
    void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture) {
        textures_[std::string(name)] = std::move(texture);
    }
    /// The texture under that name, or nullptr.
    const Texture2D* GetTexture(std::string_view name) const {
        const auto found = textures_.find(name);
        return found == textures_.end() ? nullptr : found->second.get();
    }

private:
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
};

} // namespace vellomir
