/*
 * Builds and caches sprite pictures whose dye or tint differs from the atlas. A sprite is first
 * reduced to its look, and that look together with the id is the cache key. Each lookup stamps the
 * entry with the caller's frame number, which later decides what is dropped.
 */
#include "stage/SpriteVariants.h"

#include "stage/SpriteRaster.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {
constexpr int kTintSteps = 32;

int TintChannel(float value) {
    const float step = std::round(std::clamp(value, 0.0f, 1.0f) * kTintSteps) / kTintSteps;
    return static_cast<int>(std::lround(step * 255));
}

QImage PictureInLook(const std::string& spriteId, const SpriteLook& look, const SpriteArt& art,
                     const SpriteAtlas& atlas) {
    const SpriteAtlas::Entry* entry = atlas.Find(spriteId);
    const SpriteArt::Picture* source = art.Find(spriteId);
    if (entry == nullptr || source == nullptr) {
        return {};
    }
    QImage picture;
    if (look.palette && art.dyeKeys()) {
        QFile file(source->file);
        // An unreadable file becomes empty text, which rasterises to a null image, so the sprite
        // falls back to its undyed atlas picture below.
        const QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        picture = RasteriseSvg(DyedSvg(svg, *art.dyeKeys(), *look.palette), entry->pixels.size().toSize());
    }
    if (picture.isNull()) {
        const QImage& page = atlas.pages()[static_cast<std::size_t>(entry->page)];
        // The copy has its own pixels, so tinting it leaves the atlas page as it was.
        picture = page.copy(entry->pixels.toRect());
    }
    if (look.tint != 0xffffffff) {
        MultiplyColours(picture, look.tint);
    }
    return picture;
}
} // namespace

SpriteLook SpriteLook::Of(const StageSprite& sprite, const SpriteArt::Picture& picture) {
    SpriteLook look;
    if (picture.dyeable) {
        look.palette = sprite.palette;
    }
    look.tint = qRgb(TintChannel(sprite.tint.redF()), TintChannel(sprite.tint.greenF()),
                     TintChannel(sprite.tint.blueF()));
    return look;
}

SpriteVariants::Variant* SpriteVariants::Get(const std::string& spriteId, const SpriteLook& look,
                                             const SpriteArt& art, const SpriteAtlas& atlas,
                                             long long frame) {
    auto key = std::make_pair(spriteId, look);
    auto found = variants_.find(key);
    if (found == variants_.end()) {
        QImage picture = PictureInLook(spriteId, look, art, atlas);
        // Failures are not cached, so the next call tries again.
        if (picture.isNull()) {
            return nullptr;
        }
        found = variants_.emplace(std::move(key), Variant{std::move(picture), nullptr, frame}).first;
    }
    found->second.lastUsed = frame;
    // Map entries do not move when others are added, so the pointer holds until this entry is
    // forgotten or the cache is cleared.
    return &found->second;
}

void SpriteVariants::ForgetUnusedBefore(long long frame) {
    // An entry last used exactly at `frame` stays; one from the frame before goes.
    std::erase_if(variants_, [frame](const auto& variant) { return variant.second.lastUsed < frame; });
}

} // namespace vellomir
