#pragma once

namespace vellomir {

/// Connects the sound seams of the run, the HUD and the economy to the `AudioManager`, so that the
/// game scene's components play their sounds by name. Run when the game scene is built.
void InstallGameSounds();

} // namespace vellomir
