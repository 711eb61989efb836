#pragma once

#include "core/StateColour.h"

#include <QColor>
#include <QVariantMap>

namespace vellomir {

/// The state colours of the screens. The usual palette tells "can buy" by green; the colour-blind-safe one
/// uses blue against orange and greys apart in lightness, which stay apart for red-, green- and
/// blue-blind eyes alike. Where a colour alone would carry the meaning, the screens add a shape as well.
struct StatePalette {
    static QColor Of(StateColour role, bool colourBlindSafe);
    /// Every role by name, as the screens bind them.
    static QVariantMap Map(bool colourBlindSafe);
};

} // namespace vellomir
