/*
 * Maps a spawning mode to the pool, gap and follow-up mode of the next section, and works out
 * where that section is due.
 */
#include "runner/WaveSetup.h"

namespace vellomir {

WaveSetup WaveSetup::For(SpawningMode mode, float normalGap) {
    WaveSetup setup;
    setup.modeAfterwards = mode;
    switch (mode) {
    case SpawningMode::tutorialWave:
        setup = {Pool::tutorialWave, false, normalGap, 0.0f, false, SpawningMode::normal, false};
        break;
    case SpawningMode::samuraiHorde:
        // The horde marches in without gaps until the event ends.
        setup = {Pool::samuraiHorde, false, 0.0f, 0.0f, true, SpawningMode::samuraiHorde, false};
        break;
    case SpawningMode::normal:
        setup = {
            Pool::tierPool,       false, normalGap, distanceToSpawnNextClusterRandomnessPercentNormal, true,
            SpawningMode::normal, false};
        break;
    default:
        // The other fields keep their defaults, so the previous pool and gap stay in force,
        // without thinning.
        setup.badMode = true;
        break;
    }
    return setup;
}

float WaveSetup::NextSpawnPoint(float endX, float gap, float spread, const RandomDraws& random) {
    // The spread is a share of the gap: an end at 100, a gap of 35 and a spread of 0.2 give a
    // point between 128 and 142.
    return endX + gap + gap * random.range(-spread, spread);
}

} // namespace vellomir
