#pragma once

#include "stage/SpriteArt.h"

#include <QImage>
#include <QRectF>
#include <map>
#include <string>
#include <vector>

namespace vellomir {

/// The sprite art rasterised at one drawing scale and packed into a few large pictures, so the whole
/// stage draws from a handful of textures.
class SpriteAtlas {
public:
    struct Entry {
        int page = 0;
        QRectF pixels;    ///< where the sprite sits in its page, in page pixels
        QSizeF worldSize; ///< the picture's own size, in world units
        QPointF pivot;    ///< as fractions of the picture from its top left
    };

    /// Rasterises every picture at `pixelsPerUnit` device pixels per world unit. A picture that would
    /// not fit a page of `maxPageSide` is drawn smaller so that it does.
    static SpriteAtlas Build(const SpriteArt& art, double pixelsPerUnit, int maxPageSide = 4096);

    /// The sprite, or nullptr when no art of that id exists.
    const Entry* Find(const std::string& spriteId) const;
    const std::vector<QImage>& pages() const { return pages_; }
    const std::map<std::string, Entry>& entries() const { return entries_; }
    double pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::vector<QImage> pages_;
    std::map<std::string, Entry> entries_;
    double pixelsPerUnit_ = 0;
};

} // namespace vellomir
