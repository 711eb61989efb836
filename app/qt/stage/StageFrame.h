#pragma once

#include <QColor>
#include <QPointF>
#include <QRgb>
#include <QSizeF>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vellomir {

/// The four colours a dye wears in place of the art's key colours A, B, C and D, in that order.
using DyePalette = std::array<QRgb, 4>;

/// One sprite as the stage draws it this frame, read from the game's sprite renderer and its object.
struct StageSprite {
    std::string spriteId;
    QPointF position;          ///< world position of the picture's pivot (see the art's pivots)
    QSizeF size{1, 1};         ///< world units before the scale
    QSizeF scale{1, 1};        ///< world scale; a negative side mirrors the picture
    float rotationDegrees = 0; ///< counter-clockwise, as the world turns
    bool flipX = false;
    bool flipY = false;
    float alpha = 1;        ///< 0 invisible … 1 opaque (zone cross-fades and fading effects)
    QSizeF tiledSize;       ///< empty: drawn once; otherwise pictures of `size` repeat over this area
    QColor tint{Qt::white}; ///< multiplies the picture's colours: slashes, smoke, after-images
    std::optional<DyePalette> palette; ///< the dye the picture wears, if its art has the key colours

    bool operator==(const StageSprite&) const = default;
};

/// What the camera sees: its centre and its half height, both in world units.
struct StageCamera {
    QPointF position;
    double orthographicSize = 5;
    QColor background{QColor(0x1b, 0x1f, 0x33)};

    bool operator==(const StageCamera&) const = default;
};

/// Everything the stage draws in one frame, back to front.
struct StageFrame {
    StageCamera camera;
    std::vector<StageSprite> sprites;

    bool operator==(const StageFrame&) const = default;
};

} // namespace vellomir
