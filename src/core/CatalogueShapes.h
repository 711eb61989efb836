#pragma once

#include "core/CatalogueEntryReader.h"
#include "engine/Vector2.h"

namespace vellomir {

/// A box as authored: its size and the offset of its centre from the owner's origin, world units.
struct BoxShape {
    Vector2 size{1, 1};
    Vector2 offset;
};

/// An [x, y] field; missing optional fields keep `fallback`.
Vector2 ReadPoint(CatalogueEntryReader& reader, std::string_view key, Vector2 fallback, bool required);

/// A {"size": [w, h], "offset": [x, y]} field with a size above zero on both axes.
BoxShape ReadBox(CatalogueEntryReader& reader, std::string_view key);

/// A {"sprite", "lifetime"} effect: what is shown and for how many seconds.
struct EffectTemplate {
    std::string sprite;
    float lifetime = 1;
    /// Pictures it plays beside `sprite` (".../0", ".../1", ...): 1 is a still picture. They play once
    /// over the lifetime, or round and round at `framesPerSecond` when that is given.
    int frames = 1;
    float framesPerSecond = 0;
};
EffectTemplate ReadEffect(CatalogueEntryReader& reader, std::string_view key);

} // namespace vellomir
