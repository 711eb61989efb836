#pragma once

#include "stage/SpriteArt.h"

#include <QImage>
#include <QRectF>
#include <map>
#include <set>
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

    /// Rasterises the pictures at `pixelsPerUnit` device pixels per world unit: every picture outside the
    /// scenery groups, and the pictures of the scenery groups in `groups` (see `SceneryGroupOf`). A
    /// picture that would not fit a page of `maxPageSide` is drawn smaller so that it does.
    static SpriteAtlas Build(const SpriteArt& art, double pixelsPerUnit, const std::set<std::string>& groups,
                             int maxPageSide = 4096);

    /// The scenery a sprite belongs to: "zone/<zone>" or "weather/<kind>", whose large pictures are only
    /// rasterised while that zone or weather is on screen; empty for the characters, pickups and effects,
    /// which every stage draws.
    static std::string SceneryGroupOf(const std::string& spriteId);

    /// The sprite, or nullptr when no art of that id exists.
    const Entry* Find(const std::string& spriteId) const;
    const std::vector<QImage>& pages() const { return pages_; }
    const std::map<std::string, Entry>& entries() const { return entries_; }
    double pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::set<std::string>& groups() const { return groups_; }

private:
    std::vector<QImage> pages_;
    std::map<std::string, Entry> entries_;
    double pixelsPerUnit_ = 0;
    std::set<std::string> groups_;
};

} // namespace vellomir
