#include "stage/StageProjection.h"

#include "stage/StageItem.h"

#include <cmath>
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
    sprite.scale = {2, 1};
    // The sprite's own right (+x) points to the world's up after a quarter turn: up the screen.
    const QPointF right = projection.SpriteTransform(sprite).map(QPointF(0.5, 0));
    EXPECT_NEAR(right.x(), 600, 1e-9);
    EXPECT_NEAR(right.y(), 500 - 100, 1e-9);
}

TEST(StageItem, AtlasScaleStepsByQuarterOctavesAndNeverFallsShort) {
    double previous = 0;
    for (double height = 160; height <= 4000; height += 37) {
        const double wanted = height / 10;
        const double scale = StageItem::AtlasScaleFor(height, 5, 1);
        EXPECT_GE(scale, wanted - 1e-9);
        EXPECT_LT(scale, wanted * std::pow(2.0, 0.25) + 1e-9);
        EXPECT_GE(scale, previous);
        previous = scale;
    }
    EXPECT_EQ(StageItem::AtlasScaleFor(720, 5, 1), StageItem::AtlasScaleFor(710, 5, 1))
        << "small resizes keep it";
    EXPECT_GE(StageItem::AtlasScaleFor(720, 5, 2), 144) << "a high-density display gets sharper art";
}

} // namespace
} // namespace vellomir
