/*
 * Lays pictures out left to right in rows, opening a new row when the width runs out and a new
 * page when the height does. Results are written back under each picture's original index, while
 * pageSizes_ grows to the area used.
 */
#include "stage/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace vellomir {

std::vector<AtlasPlacement> AtlasPacker::Pack(const std::vector<QSize>& sizes) {
    std::vector<AtlasPlacement> placements(sizes.size());
    pageSizes_.clear();

    // Tallest first keeps the shelves tight.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so pictures of equal height keep their given order and the same input packs the same
    // way.
    std::stable_sort(order.begin(), order.end(), [&sizes](std::size_t a, std::size_t b) {
        return sizes[a].height() > sizes[b].height();
    });

    int page = -1;
    int shelfTop = 0;
    int shelfHeight = 0;
    int cursorX = 0;
    auto openPage = [&] {
        ++page;
        pageSizes_.emplace_back(0, 0);
        shelfTop = padding_;
        shelfHeight = 0;
        cursorX = padding_;
    };

    for (std::size_t index : order) {
        const QSize size = sizes[index];
        const int width = size.width() + padding_;
        const int height = size.height() + padding_;
        if (page < 0) {
            openPage();
        }
        // With side 100 and padding 2, a second picture 50 wide stands at 54 and needs 106, so it
        // wraps. An empty shelf takes its picture whatever the width, as a fresh one would be no
        // wider.
        if (cursorX + width > maxPageSide_ && cursorX > padding_) {
            shelfTop += shelfHeight;
            shelfHeight = 0;
            cursorX = padding_;
        }
        if (shelfTop + height > maxPageSide_ && shelfTop > padding_) {
            openPage();
        }
        placements[index] = {page, QPoint(cursorX, shelfTop)};
        cursorX += width;
        shelfHeight = std::max(shelfHeight, height);
        QSize& pageSize = pageSizes_[static_cast<std::size_t>(page)];
        // Includes the padding after the last picture and below the shelf.
        pageSize = pageSize.expandedTo(QSize(cursorX, shelfTop + shelfHeight));
    }
    return placements;
}

} // namespace vellomir
