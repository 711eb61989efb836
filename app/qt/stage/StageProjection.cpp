/*
 * Converts points between the world and item pixels and builds sprite transforms, all from one
 * scale worked out from the view's height when the projection is made.
 */
#include "stage/StageProjection.h"

namespace vellomir {

// A height of 600 with an orthographic size of 5 gives 60 pixels per unit; a size of zero or less
// gives 0 instead of a division.
StageProjection::StageProjection(const StageCamera& camera, QSizeF viewSize, double lift)
    : cameraPosition_(camera.position), viewSize_(viewSize), lift_(lift),
      pixelsPerUnit_(camera.orthographicSize > 0 ? viewSize.height() / (2 * camera.orthographicSize) : 0) {}

QPointF StageProjection::WorldToView(QPointF world) const {
    return {viewSize_.width() / 2 + (world.x() - cameraPosition_.x()) * pixelsPerUnit_,
            viewSize_.height() / 2 - lift_ - (world.y() - cameraPosition_.y()) * pixelsPerUnit_};
}

QPointF StageProjection::ViewToWorld(QPointF view) const {
    // Without a positive scale there is nothing to divide by, so the camera's position is the
    // answer.
    if (pixelsPerUnit_ <= 0) {
        return cameraPosition_;
    }
    return {cameraPosition_.x() + (view.x() - viewSize_.width() / 2) / pixelsPerUnit_,
            cameraPosition_.y() - (view.y() + lift_ - viewSize_.height() / 2) / pixelsPerUnit_};
}

QTransform StageProjection::SpriteTransform(const StageSprite& sprite) const {
    const QPointF centre = WorldToView(sprite.position);
    // QTransform applies the call made last first: the sprite is scaled and mirrored about its own
    // centre, then turned, then moved.
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(-sprite.rotationDegrees); // the world turns counter-clockwise, the view's y is down
    // Flipping mirrors around the sprite's centre, like a negative scale; a flipped mirror is unmirrored.
    const double mirrorX = sprite.flipX ? -1 : 1;
    const double mirrorY = sprite.flipY ? -1 : 1;
    transform.scale(pixelsPerUnit_ * sprite.scale.width() * mirrorX,
                    pixelsPerUnit_ * sprite.scale.height() * mirrorY);
    return transform;
}

} // namespace vellomir
