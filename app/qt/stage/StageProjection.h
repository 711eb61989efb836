#pragma once

#include "stage/StageFrame.h"

#include <QPointF>
#include <QSizeF>
#include <QTransform>

namespace vellomir {

/// Maps the camera's view of the world onto the stage item: the camera's orthographic size is half the
/// item's height, world y points up and item y down. The same view serves landscape and portrait; a
/// portrait window simply sees less of the world's width.
class StageProjection {
public:
    /// `lift`: pixels the picture is drawn higher than the camera frames it.
    StageProjection(const StageCamera& camera, QSizeF viewSize, double lift = 0);

    double pixelsPerUnit() const { return pixelsPerUnit_; }
    QPointF WorldToView(QPointF world) const;
    QPointF ViewToWorld(QPointF view) const;
    /// Places a sprite: from its own units (world units around its centre, y down) to item pixels, with its
    /// rotation, scale and flips.
    QTransform SpriteTransform(const StageSprite& sprite) const;

private:
    QPointF cameraPosition_;
    QSizeF viewSize_;
    double lift_;
    double pixelsPerUnit_;
};

} // namespace vellomir
