#pragma once

#include "stage/SpriteArt.h"
#include "stage/SpriteAtlas.h"
#include "stage/StageFrame.h"

#include <QImage>
#include <QSGTexture>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace vellomir {

/// How a sprite is drawn otherwise than its art shows it: in a dye, tinted, or both.
struct SpriteLook {
    std::optional<DyePalette> palette;
    QRgb tint = 0xffffffff;

    /// The look of a sprite this frame. The tint is rounded to steps of 1/32 a channel, so that a colour
    /// that moves a little every frame (a fading after-image) does not ask for a new picture each time;
    /// the dye counts only for art that has the key colours.
    static SpriteLook Of(const StageSprite& sprite, const SpriteArt::Picture& picture);

    bool IsPlain() const { return !palette && tint == 0xffffffff; }
    friend bool operator<(const SpriteLook& a, const SpriteLook& b) {
        return std::tie(a.palette, a.tint) < std::tie(b.palette, b.tint);
    }
};

/// The pictures of sprites in looks other than their art's, made when first drawn and forgotten when no
/// longer drawn. A texture of its own for each keeps the atlas untouched; the few looks in use at a time
/// (the worn dye, the slash and smoke tints, the after-images of the current speed) cost little.
/// The software renderer cannot tint or recolour a texture, so the pictures carry their look in them.
class SpriteVariants {
public:
    struct Variant {
        QImage picture;                      ///< premultiplied, at the atlas's scale
        std::unique_ptr<QSGTexture> texture; ///< made by the stage the first time it draws it
        long long lastUsed = 0;
    };

    /// The sprite in that look at the atlas's scale: a dye is drawn from the SVG text with the dye's
    /// colours, a tint multiplies the picture. Nullptr when the sprite has no art.
    Variant* Get(const std::string& spriteId, const SpriteLook& look, const SpriteArt& art,
                 const SpriteAtlas& atlas, long long frame);
    /// Forgets the pictures not drawn since `frame` (their textures go with them).
    void ForgetUnusedBefore(long long frame);
    /// Forgets everything: the atlas was drawn at another scale.
    void Clear() { variants_.clear(); }

private:
    std::map<std::pair<std::string, SpriteLook>, Variant> variants_;
};

} // namespace vellomir
