#pragma once

#include <QHash>
#include <QImage>
#include <algorithm>

namespace vellomir::testing {

/// The share of a picture taken by its most common colour, from every second pixel of every second row:
/// near 1 means nothing is drawn but a background.
inline double DominantColourShare(const QImage& image) {
    QHash<QRgb, int> counts;
    int largest = 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); y += 2) {
        for (int x = 0; x < pixels.width(); x += 2) {
            largest = std::max(largest, ++counts[pixels.pixel(x, y)]);
        }
    }
    const int sampled = ((pixels.width() + 1) / 2) * ((pixels.height() + 1) / 2);
    return sampled == 0 ? 1.0 : static_cast<double>(largest) / sampled;
}

/// A frame a player would call empty: no picture, or one colour over nine tenths of it.
inline bool LooksEmpty(const QImage& image) {
    return image.isNull() || DominantColourShare(image) >= 0.9;
}

} // namespace vellomir::testing
