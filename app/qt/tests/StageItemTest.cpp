/*
 * Draws small frames in a window and reads pixels back, to fix how sprites are placed, mirrored,
 * tiled, tinted and dyed. The fixture's Sprite method fills in a sprite from the art, and Draw
 * shows a list of them on black and returns the grabbed image. World y points up while image y
 * points down, so the world point (x, y) is found at pixel (200 + 30x, 150 - 30y). The stage keeps
 * its atlas from one frame to the next, and some tests draw twice to see it take in something new.
 */
#include "stage/StageItem.h"

#include "StageWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// A 400 × 300 stage with the camera at the origin: 30 pixels per world unit, the origin at (200, 150).
class StageItemDrawing : public ::testing::Test {
protected:
    QImage Draw(std::vector<StageSprite> sprites) {
        StageFrame frame;
        frame.camera.background = QColor(Qt::black);
        frame.sprites = std::move(sprites);
        stage_->ShowFrame(std::move(frame));
        // Handles the events that are waiting after ShowFrame before the window is grabbed.
        QCoreApplication::processEvents();
        return window_.grabWindow();
    }

    // Drawn at the art's own size, or 1 × 1 when there is no such art.
    StageSprite Sprite(const char* id, QPointF position) const {
        StageSprite sprite;
        sprite.spriteId = id;
        sprite.position = position;
        // A picture can be missing just because its zone has not been on screen yet. The sprite
        // then keeps its default size.
        if (const SpriteAtlas::Entry* art = stage_->atlas().Find(id)) {
            sprite.size = art->worldSize;
        }
        return sprite;
    }

    // Declared first because the two members below are initialised from it, and members are
    // initialised in order of declaration.
    testing::StageWindow shown_{QSize(400, 300)};
    QQuickWindow& window_ = shown_.window;
    StageItem* stage_ = shown_.stage;
};

TEST_F(StageItemDrawing, DrawsSpritesWhereTheCameraSeesThem) {
    const QImage image = Draw({Sprite("block", {2, 1})});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(260, 120), QColor(Qt::red)) << "two right, one up";
    // The one-unit square reaches 15 pixels from its centre, so 13 lies inside it and 17 outside.
    EXPECT_EQ(image.pixelColor(260 - 13, 120 - 13), QColor(Qt::red)) << "inside its one-unit square";
    EXPECT_EQ(image.pixelColor(260 - 17, 120), QColor(Qt::black)) << "outside it";
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::black));
}

TEST_F(StageItemDrawing, FlippingAndNegativeScaleMirrorThePicture) {
    // The picture is 60 pixels wide, blue on the left and green on the right. The samples 15
    // pixels either side of the centre fall in the middle of each half.
    StageSprite flipped = Sprite("halves", {0, 2});
    flipped.flipX = true;
    StageSprite mirrored = Sprite("halves", {0, -2});
    mirrored.scale = {-1, 1};
    StageSprite twice = Sprite("halves", {0, 0});
    twice.flipX = true;
    twice.scale = {-1, 1}; // flipped and mirrored: back the right way round
    const QImage image = Draw({flipped, mirrored, twice});
    EXPECT_EQ(image.pixelColor(200 - 15, 90), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(200 + 15, 90), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(200 - 15, 210), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(200 - 15, 150), QColor(Qt::blue));
}

TEST_F(StageItemDrawing, LaterSpritesCoverEarlierOnesAndAlphaBlends) {
    // The faded block is centred at pixel 110 and the hidden one at 290, clear of the others.
    // Half-transparent red over black gives 255 times 0.5, about 128.
    StageSprite faded = Sprite("block", {-3, 0});
    faded.alpha = 0.5f;
    StageSprite hidden = Sprite("block", {3, 0});
    hidden.alpha = 0;
    const QImage image = Draw({Sprite("halves", {0, 0}), Sprite("block", {0, 0}), faded, hidden});
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::red));
    // The wide picture spans 170 to 230 and the block on top of it 185 to 215, so pixel 176 shows
    // what lies beneath.
    EXPECT_EQ(image.pixelColor(200 - 24, 150), QColor(Qt::blue)) << "the block covers only its own unit";
    const QColor half = image.pixelColor(200 - 90, 150);
    EXPECT_NEAR(half.red(), 128, 3);
    EXPECT_EQ(half.green(), 0);
    EXPECT_EQ(image.pixelColor(200 + 90, 150), QColor(Qt::black));
}

TEST_F(StageItemDrawing, TiledSpritesRepeatTheirPictureOverTheArea) {
    StageSprite strip = Sprite("halves", {0, 0});
    strip.tiledSize = {5, 0.5}; // two and a half pictures wide
    const QImage image = Draw({strip});
    // From the left edge at x = -2.5: blue, green, blue, green, blue (cut), then nothing.
    const struct {
        double worldX;
        QColor colour;
    } expected[] = {{-2.25, Qt::blue}, {-1.25, Qt::green}, {-0.25, Qt::blue}, {0.75, Qt::green},
                    {1.75, Qt::blue},  {2.25, Qt::blue},   {2.75, Qt::black}};
    for (const auto& point : expected) {
        // For example, -2.25 units becomes pixel 132, just inside the strip's left edge at 125,
        // and 2.75 becomes 282, past its right edge at 275.
        EXPECT_EQ(image.pixelColor(static_cast<int>(200 + point.worldX * 30), 150), point.colour)
            << "at x = " << point.worldX;
    }
}

TEST_F(StageItemDrawing, ASpriteTakesMoreTilesFromOneFrameToTheNext) {
    Draw({Sprite("block", {0, 0})});
    StageSprite strip = Sprite("halves", {0, 0});
    // Three tiles of two units, from -3 to 3. The samples at -2.5 and 2.5 lie in the first tile's
    // blue half and the last tile's green half, so both outer tiles must have been added.
    strip.tiledSize = {6, 0.5};
    const QImage image = Draw({strip}); // the quads it gains join a tree that is already drawn
    EXPECT_EQ(image.pixelColor(200 - 75, 150), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(200 + 75, 150), QColor(Qt::green));
}

TEST_F(StageItemDrawing, ThePositionNamesThePicturesPivotAndTheSizeIsTheGames) {
    StageSprite dot = Sprite("effects/dot", {0, 0}); // held by its top left corner
    // This replaces the art's own 0.2 units, so the picture covers 60 by 60 pixels to the right of
    // and below (200, 150).
    dot.size = {2, 2};
    const QImage image = Draw({dot});
    EXPECT_EQ(image.pixelColor(200 + 30, 150 + 30), QColor(Qt::white))
        << "the dot's middle, 1 right and 1 down";
    EXPECT_EQ(image.pixelColor(200 - 5, 150 + 30), QColor(Qt::black)) << "nothing left of its pivot";
    EXPECT_EQ(image.pixelColor(200 + 30, 150 - 5), QColor(Qt::black)) << "nothing above it";
}

TEST_F(StageItemDrawing, APictureAtItsOwnSizeKeepsItsPixelsAndAScaledOneCoversItsScaledArea) {
    StageSprite offGrid = Sprite("block", {0.5 / 30, 2}); // half a pixel off the grid
    StageSprite doubled = Sprite("block", {0, -2});
    doubled.scale = {2, 2};
    StageSprite narrowed = Sprite("block", {0, 0});
    narrowed.scale = {0.5, 1};
    const QImage image = Draw({offGrid, doubled, narrowed});
    // Counts the columns in a row where red is above half strength. The background is black, so
    // this is the width the picture covers.
    auto redWidth = [&image](int y) {
        int red = 0;
        for (int x = 100; x < 300; ++x) {
            red += image.pixelColor(x, y).red() > 127 ? 1 : 0;
        }
        return red;
    };
    // Exactly 30: lying between two pixels must not add or lose a column. The scaled blocks below
    // may differ by one at their edges.
    EXPECT_EQ(redWidth(90), 30);
    EXPECT_NEAR(redWidth(210), 60, 1);
    EXPECT_NEAR(redWidth(150), 15, 1);
}

TEST_F(StageItemDrawing, SpritesWithoutArtAreLeftOut) {
    // The unknown sprite comes first, so the block also shows that skipping it does not stop the
    // rest.
    const QImage image = Draw({Sprite("no-such-sprite", {0, 0}), Sprite("block", {0, 0})});
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::red));
}

TEST_F(StageItemDrawing, AZoneIsDrawnFromTheFirstFrameItAppearsIn) {
    Draw({Sprite("block", {0, 0})});
    EXPECT_EQ(stage_->atlas().Find("zone/meadow/sky"), nullptr) << "no zone on screen, none in the atlas";
    // The atlas does not hold this picture yet, so the sprite gets the default size here. The
    // stage has to add the zone before drawing this same frame, since only one is drawn before the
    // check.
    StageSprite sky = Sprite("zone/meadow/sky", {-3, 0});
    const QImage image = Draw({sky, Sprite("block", {0, 0})});
    EXPECT_EQ(image.pixelColor(200 - 90, 150), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::red));
    EXPECT_EQ(stage_->atlas().Find("zone/dune/sky"), nullptr);
}

TEST_F(StageItemDrawing, ATintMultipliesThePicturesColours) {
    StageSprite pale = Sprite("effects/dot", {0, 0});
    // The dot is white, so the tint itself should appear: 255, 128 and 64. It is 6 pixels wide
    // from its top left corner, which puts its middle 3 right and 3 down.
    pale.tint = QColor::fromRgbF(1, 0.5f, 0.25f);
    StageSprite red = Sprite("block", {4, 0});
    // Red at half strength gives 128. The full green and blue of the tint add nothing, because the
    // picture has none to multiply.
    red.tint = QColor::fromRgbF(0.5f, 1, 1);
    const QImage image = Draw({pale, red});
    const QColor dot = image.pixelColor(200 + 3, 150 + 3);
    EXPECT_NEAR(dot.red(), 255, 2);
    EXPECT_NEAR(dot.green(), 128, 4);
    EXPECT_NEAR(dot.blue(), 64, 4);
    const QColor block = image.pixelColor(200 + 120, 150);
    EXPECT_NEAR(block.red(), 128, 4);
    EXPECT_EQ(block.green(), 0);
}

TEST_F(StageItemDrawing, ADyedSpriteWearsTheDyesColoursAndOtherArtIgnoresTheDye) {
    const DyePalette dye{0xffc04020, 0xffad3a1d, 0xff9a331a, 0xff862d16};
    StageSprite cloth = Sprite("cloth", {0, 2});
    cloth.palette = dye;
    StageSprite block = Sprite("block", {0, -2});
    block.palette = dye;
    // The same cloth is drawn dyed and undyed in one frame, so the dyed picture must not take the
    // place of the plain one.
    const QImage image = Draw({cloth, block, Sprite("cloth", {0, 0})});
    EXPECT_EQ(image.pixelColor(200 - 15, 90), QColor(dye[0])) << "key A became the dye's colour A";
    EXPECT_EQ(image.pixelColor(200 + 15, 90), QColor(dye[3])) << "key D became colour D";
    EXPECT_EQ(image.pixelColor(200 - 15, 150), QColor(testing::kFixtureDyeKeys[0])) << "undyed: the keys";
    EXPECT_EQ(image.pixelColor(200, 210), QColor(Qt::red)) << "art without keys does not change";
}

TEST_F(StageItemDrawing, FollowsTheCamera) {
    StageFrame frame;
    frame.camera.position = {10, 0};
    frame.camera.background = QColor(Qt::black);
    // With the camera at x = 10 the first block lands in the centre at pixel 200, and the second
    // at -100, beyond the left edge.
    frame.sprites = {Sprite("block", {10, 0}), Sprite("block", {0, 0})};
    stage_->ShowFrame(frame);
    QCoreApplication::processEvents();
    const QImage image = window_.grabWindow();
    EXPECT_EQ(image.pixelColor(200, 150), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(5, 150), QColor(Qt::black)) << "the block at x = 0 is out of sight";
}

} // namespace
} // namespace vellomir
