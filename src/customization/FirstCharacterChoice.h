#pragma once

namespace vellomir {

/// Confirms the first-start character choice: the chosen skin and dye become active and play can
/// begin (the session controller starts the run on the next late frame).
void StartupButtonSelectCharacter(int skin, int dye);

} // namespace vellomir
