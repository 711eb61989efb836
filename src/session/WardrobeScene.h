#pragma once

#include "core/CatalogueShapes.h"

#include <vector>

namespace vellomir {

class PaletteSwapController;
class PlayerController;
class Scene;

/// Adds the runner's looks to the run: the wardrobe with its skin and dye managers and the buttons of the
/// first-start choice (one for each starter item), dressing `player` and dyeing `runnerPalettes`.
void BuildWardrobe(Scene& scene, PlayerController& player, std::vector<PaletteSwapController*> runnerPalettes,
                   const EffectTemplate& smokePuff);

} // namespace vellomir
