/*
 * Rasterises SVG art into shared pages in three passes: choose the pictures and their pixel sizes,
 * let the packer assign each size a page and corner, then paint each picture into its place. The
 * chosen pictures, their sizes and the placements are parallel lists matched by index, so a
 * picture skipped in one must be skipped in all. Lookup afterwards goes by sprite id alone.
 */
#include "stage/SpriteAtlas.h"

#include "stage/AtlasPacker.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {
// Two clear pixels between sprites: enough that linear filtering never picks up a neighbour.
constexpr int kPadding = 2;

// Both sides shrink by one factor, so the proportions hold: with a limit of 4092, 8184 by 4096
// pixels becomes 4092 by 2048. Rounding up, with a floor of 1, keeps even a sliver of a picture
// from vanishing.
QSize RasterSize(QSizeF worldSize, double pixelsPerUnit, int maxSide) {
    QSizeF pixels = worldSize * pixelsPerUnit;
    const double largest = std::max(pixels.width(), pixels.height());
    if (largest > maxSide) {
        pixels *= maxSide / largest;
    }
    return {std::max(1, static_cast<int>(std::ceil(pixels.width()))),
            std::max(1, static_cast<int>(std::ceil(pixels.height())))};
}
} // namespace

// The second slash ends the group: "zone/forest/sky" gives "zone/forest". An id with no second
// slash, such as "zone/forest", gives an empty group and so is rasterised in every atlas.
std::string SpriteAtlas::SceneryGroupOf(const std::string& spriteId) {
    for (const char* scenery : {"zone/", "weather/"}) {
        if (spriteId.rfind(scenery, 0) == 0) {
            const std::size_t end = spriteId.find('/', std::char_traits<char>::length(scenery));
            return end == std::string::npos ? std::string() : spriteId.substr(0, end);
        }
    }
    return {};
}

SpriteAtlas SpriteAtlas::Build(const SpriteArt& art, double pixelsPerUnit,
                               const std::set<std::string>& groups, int maxPageSide) {
    SpriteAtlas atlas;
    atlas.pixelsPerUnit_ = pixelsPerUnit;
    atlas.groups_ = groups;

    std::vector<const std::pair<const std::string, SpriteArt::Picture>*> pictures;
    std::vector<QSize> sizes;
    for (const auto& picture : art.pictures()) {
        const std::string group = SceneryGroupOf(picture.first);
        if (!group.empty() && !groups.contains(group)) {
            continue;
        }
        pictures.push_back(&picture);
        sizes.push_back(RasterSize(picture.second.worldSize, pixelsPerUnit, maxPageSide - 2 * kPadding));
    }

    AtlasPacker packer(maxPageSide, kPadding);
    const std::vector<AtlasPlacement> placements = packer.Pack(sizes);
    for (const QSize& pageSize : packer.pageSizes()) {
        QImage page(pageSize, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::transparent);
        atlas.pages_.push_back(std::move(page));
    }

    // Painters start only once the page list is complete, because each holds a pointer to its page
    // and a growing vector would move the pages.
    std::vector<QPainter> painters(atlas.pages_.size());
    for (std::size_t page = 0; page < atlas.pages_.size(); ++page) {
        painters[page].begin(&atlas.pages_[page]);
        painters[page].setRenderHint(QPainter::Antialiasing);
    }
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto& [id, picture] = *pictures[index];
        const AtlasPlacement& placement = placements[index];
        const QRectF bounds(placement.topLeft, sizes[index]);
        QPainter& painter = painters[static_cast<std::size_t>(placement.page)];
        // The save and restore pair keeps this sprite's clip from hiding the next one painted on
        // the same page.
        painter.save();
        painter.setClipRect(bounds); // art that strays outside its own frame must not mark its neighbours
        QSvgRenderer renderer(picture.file);
        renderer.render(&painter, bounds);
        painter.restore();
        // The world size stays the art's own even where the raster was shrunk to fit a page.
        atlas.entries_[id] = {placement.page, bounds, picture.worldSize, picture.pivot};
    }
    return atlas;
}

const SpriteAtlas::Entry* SpriteAtlas::Find(const std::string& spriteId) const {
    const auto found = entries_.find(spriteId);
    return found == entries_.end() ? nullptr : &found->second;
}

} // namespace vellomir
