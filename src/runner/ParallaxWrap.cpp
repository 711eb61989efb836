/*
 * Brings a background layer that is a texture or more from its anchor back within one.
 */
#include "runner/ParallaxWrap.h"

#include <cmath>

namespace vellomir {

float ParallaxWrap::Wrap(float layer, float anchor, float textureSize) {
    if (!(textureSize > 0) || std::fabs(anchor - layer) < textureSize) {
        return layer;
    }
    return anchor + std::fmod(anchor - layer, textureSize);
}

} // namespace vellomir
