/*
 * Tests the steps that turn SVG text into a coloured picture. DyedSvg works on the text alone,
 * swapping key colours for dye colours before anything is drawn, while MultiplyColours changes the
 * pixels of a finished image. RasteriseSvg draws the text at a requested pixel size.
 */
#include "stage/SpriteRaster.h"

#include "Fixtures.h"

#include <QColor>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Colours match the fixture keys by position. The leading ff is the alpha byte and does not appear
// in the SVG text.
constexpr DyePalette kTeal{0xff3e8c7a, 0xff387e6e, 0xff327062, 0xff2b6255};

TEST(DyedSvg, PutsEachDyeColourInPlaceOfItsKey) {
    // The last two rows must come back unchanged: their colours are not keys, although #10203A
    // shares its first five digits with the key #102030.
    const struct {
        const char* svg;
        const char* dyed;
    } cases[] = {
        {R"(<rect fill="#102030"/><rect fill="#405060"/>)",
         R"(<rect fill="#3e8c7a"/><rect fill="#2b6255"/>)"},
        {R"(<path stroke="#203040" fill="#304050"/>)", R"(<path stroke="#387e6e" fill="#327062"/>)"},
        {R"(<rect fill="#1D1A2E" style="fill:#a0b0c0"/>)", R"(<rect fill="#1D1A2E" style="fill:#a0b0c0"/>)"},
        {R"(<rect fill="#10203A"/>)", R"(<rect fill="#10203A"/>)"},
    };
    for (const auto& dyeCase : cases) {
        EXPECT_EQ(DyedSvg(dyeCase.svg, testing::kFixtureDyeKeys, kTeal).toStdString(), dyeCase.dyed);
    }
}

TEST(DyedSvg, ReadsKeysInEitherCase) {
    EXPECT_EQ(
        DyedSvg(R"(fill="#4e609c" stroke="#4E609C")", {0xff4e609c, 0xff46568c, 0xff3e4d7d, 0xff37436d}, kTeal)
            .toStdString(),
        R"(fill="#3e8c7a" stroke="#3e8c7a")");
}

TEST(DyedSvg, ADyeColourThatEqualsAnotherKeyIsNotReplacedAgain) {
    // Colour A of this dye is key B: a replacement key by key would turn A's cloth into B's dye colour.
    const DyePalette dye{0xff203040, 0xff111111, 0xff222222, 0xff333333};
    EXPECT_EQ(
        DyedSvg(R"(<a fill="#102030"/><b fill="#203040"/>)", testing::kFixtureDyeKeys, dye).toStdString(),
        R"(<a fill="#203040"/><b fill="#111111"/>)");
}

TEST(MultiplyColours, ScalesEachChannelAndKeepsAlpha) {
    // A premultiplied image stores colours already scaled by alpha: 204 at alpha 128 is held as
    // about 102. Reading it back rounds, hence the tolerance of 2 for the half-transparent pixel.
    QImage picture(2, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixelColor(0, 0, QColor(255, 255, 255));
    picture.setPixelColor(1, 0, QColor(255, 255, 255, 128));
    MultiplyColours(picture, qRgb(255, 204, 26)); // (1, 0.8, 0.1)
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 204, 26));
    const QColor faded = picture.pixelColor(1, 0);
    EXPECT_EQ(faded.alpha(), 128);
    EXPECT_NEAR(faded.red(), 255, 2);
    EXPECT_NEAR(faded.green(), 204, 2);
    EXPECT_NEAR(faded.blue(), 26, 2);
}

TEST(RasteriseSvg, DrawsTheWholeDrawingIntoThePictureSize) {
    // The 20 by 10 drawing is doubled, so its red left half covers x from 0 to 20. The pixel at 30
    // lies in the empty half and stays transparent.
    const QImage picture =
        RasteriseSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="10" )"
                     R"(height="10" fill="#ff0000"/></svg>)",
                     QSize(40, 20));
    ASSERT_EQ(picture.size(), QSize(40, 20));
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(30, 10).alpha(), 0);
    EXPECT_TRUE(RasteriseSvg("not a drawing", QSize(4, 4)).isNull());
}

} // namespace
} // namespace vellomir
