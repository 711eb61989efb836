/*
 * Checks how stage units become view pixels, how a sprite is placed through the same mapping, and
 * how sharp its art is drawn. The projection cases run a world point to the view and back, so a
 * wrong inverse fails as well as a wrong forward mapping. Each projection is built from a camera
 * and a view size; the atlas scale needs neither and is tested as a plain function of numbers.
 */
#include "stage/StageProjection.h"

#include "stage/StageItem.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

struct ProjectionCase {
    QSizeF view;
    QPointF camera;
    QPointF world;
    QPointF expectedView;
};

TEST(StageProjection, OrthographicSizeIsHalfTheViewHeightAndWorldYPointsUp) {
    const ProjectionCase cases[] = {
        {{1280, 720}, {0, 0}, {0, 0}, {640, 360}},
        {{1280, 720}, {0, 0}, {0, 5}, {640, 0}},     // the top edge is five units up
        {{1280, 720}, {0, 0}, {1, -1}, {712, 432}},  // 72 pixels per unit
        {{1280, 720}, {10, 2}, {10, 2}, {640, 360}}, // the camera's centre is the view's centre
        {{720, 1280}, {0, 0}, {0, -5}, {360, 1280}}, // portrait: 128 pixels per unit
        {{720, 1280}, {3, 0}, {0, 0}, {360 - 3 * 128.0, 640}},
    };
    for (const ProjectionCase& projectionCase : cases) {
        StageCamera camera;
        camera.position = projectionCase.camera;
        const StageProjection projection(camera, projectionCase.view);
        const QPointF view = projection.WorldToView(projectionCase.world);
        EXPECT_NEAR(view.x(), projectionCase.expectedView.x(), 1e-9);
        EXPECT_NEAR(view.y(), projectionCase.expectedView.y(), 1e-9);
        const QPointF back = projection.ViewToWorld(view);
        EXPECT_NEAR(back.x(), projectionCase.world.x(), 1e-9);
        EXPECT_NEAR(back.y(), projectionCase.world.y(), 1e-9);
    }
}

TEST(StageProjection, SpritesTurnCounterClockwiseOnScreen) {
    const StageProjection projection(StageCamera{}, {1000, 1000}); // 100 pixels per unit
    StageSprite sprite;
    sprite.position = {1, 0};
    sprite.rotationDegrees = 90;
    // Uneven scale shows the order of the steps: 0.5 is first stretched to 1 unit along the
    // sprite's own x, then turned. Turning first would give 50 pixels up instead of 100.
    sprite.scale = {2, 1};
    // The sprite's own right (+x) points to the world's up after a quarter turn: up the screen.
    const QPointF right = projection.SpriteTransform(sprite).map(QPointF(0.5, 0));
    EXPECT_NEAR(right.x(), 600, 1e-9);
    EXPECT_NEAR(right.y(), 500 - 100, 1e-9);
}

TEST(StageItem, TheAtlasIsDrawnAtTheViewsOwnScale) {
    EXPECT_DOUBLE_EQ(StageItem::AtlasScaleFor(720, 5, 1), 72) << "720 pixels for 10 units";
    EXPECT_DOUBLE_EQ(StageItem::AtlasScaleFor(1280, 7.5, 1), 1280 / 15.0) << "portrait";
    EXPECT_DOUBLE_EQ(StageItem::AtlasScaleFor(720, 5, 2), 144) << "a high-density display gets sharper art";
    EXPECT_DOUBLE_EQ(StageItem::AtlasScaleFor(720, 5, 0.5), 72) << "never below one pixel a pixel";
    // 40 / 10 would be 4 pixels per unit, so the lower limit of 16 applies; it also covers a view
    // with no height yet.
    EXPECT_DOUBLE_EQ(StageItem::AtlasScaleFor(40, 5, 1), 16) << "a tiny view keeps readable art";
    EXPECT_DOUBLE_EQ(StageItem::AtlasScaleFor(0, 5, 1), 16);
}

} // namespace
} // namespace vellomir
