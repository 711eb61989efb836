/*
 * Tests how pictures are loaded from an art folder and packed into atlas pages. SpriteArt::Load
 * gives each picture a name, a size in world units, a pivot and a mark for dyeable art.
 * SpriteAtlas::Build then rasterises those pictures at a given number of pixels per world unit and
 * leaves out scenery whose group was not asked for. An atlas entry holds the page number and the
 * pixel rectangle of its sprite, and the colour checks read the pages through these. Everything
 * runs on the small fixture folder, so the expected counts and sizes depend on its contents.
 */
#include "stage/SpriteAtlas.h"

#include "Fixtures.h"
#include "stage/SpriteArt.h"

#include <QColor>
#include <QDir>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The fractions run from the sprite's top left corner. For a 128 by 32 entry, 0.25 and 0.5 give
// the pixel 32 to the right and 16 down. A fraction of 1 would land just past the sprite.
QColor PixelAt(const SpriteAtlas& atlas, const SpriteAtlas::Entry& entry, double fractionX,
               double fractionY) {
    const QImage& page = atlas.pages()[static_cast<std::size_t>(entry.page)];
    const QPointF point =
        entry.pixels.topLeft() + QPointF(entry.pixels.width() * fractionX, entry.pixels.height() * fractionY);
    return page.pixelColor(point.toPoint());
}

TEST(SpriteArt, NamesPicturesByTheirPathAndSizesThemInWorldUnits) {
    const SpriteArt art = SpriteArt::Load(testing::FixtureArtFolder());
    ASSERT_EQ(art.pictures().size(), 6u) << "the unreadable file and the rig are left out";
    ASSERT_NE(art.Find("block"), nullptr);
    ASSERT_NE(art.Find("halves"), nullptr);
    ASSERT_NE(art.Find("effects/dot"), nullptr);
    EXPECT_EQ(art.Find("broken"), nullptr);
    EXPECT_EQ(art.Find("figure/rig"), nullptr) << "a rig is what frames are posed from, not a sprite";
    // The view box does not count: the document's own width and height do, at 100 per world unit.
    EXPECT_EQ(art.Find("block")->worldSize, QSizeF(1, 1));
    // At 100 per unit, the document of halves is 200 by 50 and that of the dot 20 by 20.
    EXPECT_EQ(art.Find("halves")->worldSize, QSizeF(2, 0.5));
    EXPECT_EQ(art.Find("effects/dot")->worldSize, QSizeF(0.2, 0.2));
}

TEST(SpriteArt, HoldsEachPictureByTheLongestPivotPrefixThatNamesIt) {
    const SpriteArt art = SpriteArt::Load(testing::FixtureArtFolder());
    EXPECT_EQ(art.Find("block")->pivot, QPointF(0.5, 0.5)) << "no prefix: the centre";
    EXPECT_EQ(art.Find("effects/dot")->pivot, QPointF(0, 0)) << "the longer of two prefixes";
    EXPECT_EQ(art.Find("halves")->pivot, QPointF(0.5, 0.5)) << "a pivot that is not a point is ignored";
}

TEST(SpriteArt, KnowsTheDyeKeysAndWhichPicturesWearThem) {
    const SpriteArt art = SpriteArt::Load(testing::FixtureArtFolder());
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(art.dyeKeys().has_value());
    EXPECT_EQ(*art.dyeKeys(), testing::kFixtureDyeKeys);
    EXPECT_TRUE(art.Find("cloth")->dyeable);
    EXPECT_FALSE(art.Find("block")->dyeable);
}

TEST(SpriteArt, NamesPicturesTheSameWhenTheFolderIsGivenRelatively) {
    // Names are relative to the art folder, so they must not change when the folder itself is
    // given relative to the current directory.
    const SpriteArt art = SpriteArt::Load(QDir::current().relativeFilePath(testing::FixtureArtFolder()));
    EXPECT_NE(art.Find("block"), nullptr);
    EXPECT_NE(art.Find("effects/dot"), nullptr);
}

TEST(SpriteAtlas, RasterisesEveryPictureAtTheScaleItIsDrawnAt) {
    const SpriteArt art = SpriteArt::Load(testing::FixtureArtFolder());
    const SpriteAtlas atlas = SpriteAtlas::Build(art, 64, {});
    // Six pictures were loaded from this folder, but only four enter the atlas when the list of
    // groups is empty.
    ASSERT_EQ(atlas.entries().size(), 4u) << "no zone asked for";
    ASSERT_EQ(atlas.pages().size(), 1u);

    const SpriteAtlas::Entry* block = atlas.Find("block");
    const SpriteAtlas::Entry* halves = atlas.Find("halves");
    ASSERT_NE(block, nullptr);
    ASSERT_NE(halves, nullptr);
    // World size times 64: the 1 by 1 block becomes 64 by 64, and the 2 by 0.5 halves becomes 128
    // by 32.
    EXPECT_EQ(block->pixels.size(), QSizeF(64, 64));
    EXPECT_EQ(halves->pixels.size(), QSizeF(128, 32));
    EXPECT_EQ(halves->worldSize, QSizeF(2, 0.5));

    EXPECT_EQ(PixelAt(atlas, *block, 0.5, 0.5), QColor(Qt::red));
    // A quarter and three quarters of the width are the middles of the two halves, well away from
    // the seam where the colours could blend.
    EXPECT_EQ(PixelAt(atlas, *halves, 0.25, 0.5), QColor(Qt::blue));
    EXPECT_EQ(PixelAt(atlas, *halves, 0.75, 0.5), QColor(Qt::green));
    EXPECT_EQ(atlas.Find("missing"), nullptr);
}

TEST(SpriteAtlas, HoldsTheSceneryOfTheZonesOnScreenOnly) {
    // The art is a temporary that is gone after this statement, so the entries and pages read
    // below must belong to the atlas itself.
    const SpriteAtlas atlas =
        SpriteAtlas::Build(SpriteArt::Load(testing::FixtureArtFolder()), 50, {"zone/meadow"});
    ASSERT_NE(atlas.Find("zone/meadow/sky"), nullptr);
    EXPECT_EQ(PixelAt(atlas, *atlas.Find("zone/meadow/sky"), 0.5, 0.5), QColor(Qt::green));
    EXPECT_EQ(atlas.Find("zone/dune/sky"), nullptr);
    EXPECT_NE(atlas.Find("block"), nullptr) << "what every stage draws is always there";
}

TEST(SpriteAtlas, NamesTheSceneryGroupOfASprite) {
    // A group is the first two parts of the name, and only if the first is exactly zone or weather
    // and a third part follows. So zone/loose has no group, and zonefish/x merely begins with the
    // same letters.
    const struct {
        const char* sprite;
        const char* group;
    } cases[] = {
        {"zone/bamboo/layer0", "zone/bamboo"},
        {"weather/snow/2", "weather/snow"},
        {"ninja/kage/body/run/0", ""},
        {"effect/slash/0", ""},
        {"zone/loose", ""},
        {"zonefish/x", ""},
    };
    for (const auto& sprite : cases) {
        EXPECT_EQ(SpriteAtlas::SceneryGroupOf(sprite.sprite), sprite.group) << sprite.sprite;
    }
}

TEST(SpriteAtlas, KeepsClearSpaceAroundEachSprite) {
    const SpriteAtlas atlas = SpriteAtlas::Build(SpriteArt::Load(testing::FixtureArtFolder()), 50, {});
    const QImage& page = atlas.pages().front();
    for (const auto& [id, entry] : atlas.entries()) {
        // The rectangle is widened to whole pixels and then by one more on each side. The loop
        // walks the rows just above and below the sprite, which must be fully transparent so that
        // smooth sampling at the edge picks up no neighbour's colour.
        const QRect outer = entry.pixels.toAlignedRect().adjusted(-1, -1, 1, 1);
        for (int x = outer.left(); x <= outer.right(); ++x) {
            EXPECT_EQ(page.pixelColor(x, outer.top()).alpha(), 0) << id;
            EXPECT_EQ(page.pixelColor(x, outer.bottom()).alpha(), 0) << id;
        }
    }
}

TEST(SpriteAtlas, ShrinksAPictureTooLargeForAPage) {
    const SpriteArt art = SpriteArt::Load(testing::FixtureArtFolder());
    // At 400 pixels per unit halves would be 800 by 200, too wide for a page of 256. It has to
    // shrink to at most 252 wide, and at that width the 4 to 1 shape gives a height of about 63.
    const SpriteAtlas atlas = SpriteAtlas::Build(art, 400, {}, 256);
    const SpriteAtlas::Entry* halves = atlas.Find("halves");
    ASSERT_NE(halves, nullptr);
    EXPECT_LE(halves->pixels.width(), 252);
    EXPECT_NEAR(halves->pixels.width() / halves->pixels.height(), 4.0, 0.1) << "keeps its shape";
    EXPECT_EQ(halves->worldSize, QSizeF(2, 0.5)) << "and its size on the stage";
    for (const QImage& page : atlas.pages()) {
        EXPECT_LE(page.width(), 256);
        EXPECT_LE(page.height(), 256);
    }
}

} // namespace
} // namespace vellomir
