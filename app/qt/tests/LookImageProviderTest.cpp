/*
 * Loads the fixture art and asks LookImageProvider for one sprite, dyed and undyed. The dye
 * travels inside the address as four hex colours, so the test checks both the text Source writes
 * and the pixels drawn from it.
 */
#include "menus/LookImageProvider.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Source leaves out the ff alpha byte: 0xff3e8c7a becomes 3e8c7a in the address.
constexpr DyePalette kJade{0xff3e8c7a, 0xff387e6e, 0xff327062, 0xff2b6255};

TEST(LookImageProvider, DrawsASpriteInTheDyeItsAddressNames) {
    LookImageProvider provider(SpriteArt::Load(testing::FixtureArtFolder()));
    const QString source = LookImageProvider::Source("cloth", kJade);
    EXPECT_EQ(source, "image://look/cloth?3e8c7a,387e6e,327062,2b6255");

    QSize size;
    const QImage picture =
        provider.requestImage(source.mid(QStringLiteral("image://look/").size()), &size, QSize(80, 80));
    // The sprite is twice as wide as high, so an 80 by 80 request gives 80 by 40.
    ASSERT_EQ(picture.size(), QSize(80, 40)) << "fits the size asked for, keeping its shape";
    EXPECT_EQ(size, picture.size());
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(kJade[0])) << "key A wears colour A";
    EXPECT_EQ(picture.pixelColor(60, 20), QColor(kJade[3])) << "key D wears colour D";

    const QImage undyed = provider.requestImage("cloth", &size, QSize());
    EXPECT_EQ(undyed.pixelColor(10, 10), QColor(testing::kFixtureDyeKeys[0])) << "no dye: the art's own";
    EXPECT_TRUE(provider.requestImage("no-such-sprite?3e8c7a,387e6e,327062,2b6255", &size, {}).isNull());
}

} // namespace
} // namespace vellomir
