#pragma once

#include "engine/Color.h"
#include "engine/Texture2D.h"

#include <memory>
#include <string>

namespace vellomir {

/// One of the runner's colourings: four shades of cloth that take the place of the art's four key colours.
struct Dye {
    int index = 0;
    Color colorA = Color::white();
    Color colorB = Color::white();
    Color colorC = Color::white();
    Color colorD = Color::white();
    /// The shades B to D have been derived from A.
    bool setupDone = false;

    /// A new 4×1 palette strip, A to D from left to right. The first call derives B, C and D as 90 %, 80 %
    /// and 70 % of A, so every dye shades its cloth the same way.
    std::shared_ptr<const Texture2D> GetTexture();
    /// The translated name ("CUSTOMIZATION.DYE.NAME.07").
    std::string GetName() const;
};

/// The translation key of a wardrobe item: `prefix` and the index in two digits; an index of 100 or more
/// has no key of its own and logs that.
std::string CustomizationNameKey(const char* prefix, int index);

} // namespace vellomir
