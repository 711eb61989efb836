/*
 * Builds points, boxes and effects from fields of a catalogue entry. Boxes and effects are nested
 * objects, read through a second reader whose place text extends the outer one. That reader has
 * its own problem flag, so a failure inside must be passed to the outer reader for the whole entry
 * to count as bad.
 */
#include "core/CatalogueShapes.h"

namespace vellomir {

Vector2 ReadPoint(CatalogueEntryReader& reader, std::string_view key, Vector2 fallback, bool required) {
    float values[2] = {fallback.x, fallback.y};
    if (!reader.Numbers(key, values, 2, required)) {
        // The array may be half overwritten after a failure, so the untouched fallback is returned
        // instead.
        return fallback;
    }
    return {values[0], values[1]};
}

BoxShape ReadBox(CatalogueEntryReader& reader, std::string_view key) {
    BoxShape box;
    const CatalogueEntryReader::json* found = reader.Require(key);
    if (found == nullptr) {
        return box;
    }
    CatalogueEntryReader field(*found, "box", reader.where() + ", " + std::string(key));
    field.OnlyKeys({"size", "offset"});
    box.size = ReadPoint(field, "size", box.size, true);
    box.offset = ReadPoint(field, "offset", box.offset, false);
    // Checks the size only if the fields were read cleanly, so one fault is not logged twice.
    if (field.Ok() && (box.size.x <= 0 || box.size.y <= 0)) {
        field.Problem("'size' must be above 0 on both axes");
    }
    if (!field.Ok()) {
        reader.Problem("has a bad '" + std::string(key) + "'");
    }
    return box;
}

EffectTemplate ReadEffect(CatalogueEntryReader& reader, std::string_view key) {
    EffectTemplate effect;
    const CatalogueEntryReader::json* found = reader.Require(key);
    if (found == nullptr) {
        return effect;
    }
    CatalogueEntryReader field(*found, "effect", reader.where() + ", " + std::string(key));
    field.OnlyKeys({"sprite", "lifetime", "frames", "framesPerSecond"});
    effect.sprite = field.RequiredString("sprite");
    effect.lifetime = static_cast<float>(field.NumberAbove("lifetime", effect.lifetime, 0.0));
    effect.frames = field.Int("frames", effect.frames, 1, 64, false);
    effect.framesPerSecond = static_cast<float>(field.Number("framesPerSecond", 0.0, 0.0));
    // With 4 frames, "hit/0" passes and "hit" is refused; a single frame may have any non-empty
    // name.
    if (effect.frames > 1 && !effect.sprite.ends_with("/0")) {
        field.Problem("an effect of several 'frames' names its first picture, '.../0'");
    }
    if (!field.Ok()) {
        reader.Problem("has a bad '" + std::string(key) + "'");
    }
    return effect;
}

} // namespace vellomir
