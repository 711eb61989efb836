/*
 * Makes the palette strip of a dye and the name keys that dyes and skins share. The shades are
 * derived once and kept in the Dye, while each GetTexture call fills a new texture from them.
 */
#include "customization/Dye.h"

#include "engine/ErrorLog.h"
#include "localization/LanguageManager.h"

namespace vellomir {

namespace {
Color Shade(Color colour, float share) {
    // Alpha becomes 1 whatever the source had; only the colour channels darken.
    return {colour.r * share, colour.g * share, colour.b * share, 1};
}
} // namespace

std::shared_ptr<const Texture2D> Dye::GetTexture() {
    if (!setupDone) {
        setupDone = true;
        colorB = Shade(colorA, 0.9f);
        colorC = Shade(colorA, 0.8f);
        colorD = Shade(colorA, 0.7f);
    }
    auto texture = std::make_shared<Texture2D>(4, 1);
    // Point filtering keeps the four neighbouring colours from blending into each other.
    texture->filterMode = Texture2D::FilterMode::point;
    const Color colours[] = {colorA, colorB, colorC, colorD};
    for (int x = 0; x < 4; ++x) {
        texture->SetPixel(x, 0, colours[x]);
    }
    return texture;
}

std::string Dye::GetName() const {
    return LanguageManager::GetTranslation(CustomizationNameKey("CUSTOMIZATION.DYE.NAME.", index));
}

std::string CustomizationNameKey(const char* prefix, int index) {
    if (index >= 100) {
        ErrorLog::Write("index too high for translaton string!");
        return prefix;
    }
    return std::string(prefix) + (index < 10 ? "0" : "") + std::to_string(index);
}

} // namespace vellomir
