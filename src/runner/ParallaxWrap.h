#pragma once

namespace vellomir {

/// The endless backgrounds: a layer follows the one it is tied to (the runner for zones, the
/// camera for weather) by a parallax factor and, once it has fallen a whole texture behind, is
/// put back so that its picture continues seamlessly.
struct ParallaxWrap {
    /// The layer's new coordinate after its anchor moved by `anchorDelta`.
    static float Follow(float layer, float anchorDelta, float factor) { return layer + anchorDelta * factor; }

    /// The coordinate once wrapped: unchanged while the layer is less than a texture away from the
    /// anchor, else anchor + ((anchor - layer) mod textureSize). A layer without size never wraps.
    static float Wrap(float layer, float anchor, float textureSize);
};

} // namespace vellomir
