/*
 * Packs lists of picture sizes and checks the result by rules instead of exact positions: pictures
 * stay inside their page and do not overlap. Only the number of pages is fixed for each case, so
 * the packer may arrange a page differently and still pass.
 */
#include "stage/AtlasPacker.h"

#include <QRect>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

struct PackCase {
    const char* name;
    std::vector<QSize> sizes;
    int maxPageSide;
    int expectedPages;
};

class AtlasPackerCases : public ::testing::TestWithParam<PackCase> {};

TEST_P(AtlasPackerCases, PicturesNeitherOverlapNorLeaveTheirPage) {
    const PackCase& packCase = GetParam();
    constexpr int padding = 2;
    AtlasPacker packer(packCase.maxPageSide, padding);
    const std::vector<AtlasPlacement> placements = packer.Pack(packCase.sizes);
    // The loops below index sizes and placements alike, so a difference in length must stop the
    // test here.
    ASSERT_EQ(placements.size(), packCase.sizes.size());
    EXPECT_EQ(static_cast<int>(packer.pageSizes().size()), packCase.expectedPages);

    for (std::size_t a = 0; a < placements.size(); ++a) {
        const QRect rectA(placements[a].topLeft, packCase.sizes[a]);
        const QSize page = packer.pageSizes()[static_cast<std::size_t>(placements[a].page)];
        EXPECT_GE(rectA.left(), padding);
        EXPECT_GE(rectA.top(), padding);
        // QRect's right() is the last column inside the rectangle, hence the + 1.
        EXPECT_LE(rectA.right() + 1, page.width());
        EXPECT_LE(rectA.bottom() + 1, page.height());
        // A picture wider than the limit less both paddings is exempt: with 64 and 2 that means
        // wider than 60.
        if (packCase.sizes[a].width() <= packCase.maxPageSide - 2 * padding) {
            EXPECT_LE(page.width(), packCase.maxPageSide);
            EXPECT_LE(page.height(), packCase.maxPageSide);
        }
        for (std::size_t b = a + 1; b < placements.size(); ++b) {
            if (placements[a].page != placements[b].page) {
                continue;
            }
            // Grown by the padding, two pictures still may not touch.
            const QRect rectB(placements[b].topLeft, packCase.sizes[b]);
            EXPECT_FALSE(rectA.adjusted(0, 0, padding - 1, padding - 1).intersects(rectB))
                << "pictures " << a << " and " << b;
        }
    }
}

// Two pictures of 30 with their paddings take 2 + 30 + 2 + 30 + 2 = 66 of 70, so four fit on a
// page and ten need three pages.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasPackerCases,
    ::testing::Values(PackCase{"nothing", {}, 64, 0}, PackCase{"one", {{10, 10}}, 64, 1},
                      PackCase{
                          "mixedHeightsOnePage", {{10, 30}, {20, 10}, {30, 20}, {5, 5}, {40, 8}}, 128, 1},
                      PackCase{"overflowOpensPages", std::vector<QSize>(10, QSize(30, 30)), 70, 3},
                      PackCase{"tooLargeAlone", {{100, 100}, {10, 10}}, 64, 2}),
    [](const ::testing::TestParamInfo<PackCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellomir
