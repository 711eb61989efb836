#pragma once

#include "engine/Color.h"

#include <vector>

namespace vellomir {

/// A small picture the game makes itself rather than loads (a dye's palette strip). Pixels run left to
/// right, row 0 first; the front end reads them, nothing samples them in the core.
struct Texture2D {
    enum class FilterMode { point, bilinear };

    Texture2D(int width, int height) : width(width), height(height), pixels(Count(width, height)) {}

    int width;
    int height;
    FilterMode filterMode = FilterMode::bilinear;
    std::vector<Color> pixels;

    /// The pixel at (x, y), or clear outside the picture.
    Color GetPixel(int x, int y) const {
        return Inside(x, y) ? pixels[static_cast<std::size_t>(y * width + x)] : Color::clear();
    }
    void SetPixel(int x, int y, Color colour) {
        if (Inside(x, y)) {
            pixels[static_cast<std::size_t>(y * width + x)] = colour;
        }
    }

private:
    static std::size_t Count(int width, int height) {
        return width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
                                       : 0;
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

} // namespace vellomir
