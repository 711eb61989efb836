#pragma once

#include "stage/StageFrame.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace vellomir {

/// The SVG text with each of the four key colours (a "#RRGGBB" text, in any case) replaced by the dye's
/// colour of the same letter, in one pass, so a dye colour that happens to equal another key stays put.
/// Replacing the colours before rasterising keeps every anti-aliased edge right.
QByteArray DyedSvg(const QByteArray& svg, const DyePalette& keys, const DyePalette& dye);

/// The SVG drawn to fill a transparent picture of `pixels`, premultiplied; a null image when the text is
/// not a drawing.
QImage RasteriseSvg(const QByteArray& svg, QSize pixels);

/// Multiplies every pixel's colour by `tint` (its alpha is left alone), as a sprite's colour does.
void MultiplyColours(QImage& picture, QRgb tint);

} // namespace vellomir
