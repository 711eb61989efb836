#pragma once

namespace vellomir {

/// Makes the first-start character choice as a player would: presses the first-choice button of that
/// skin and of that dye, then confirms. Play begins on the next late frame.
void StartupButtonSelectCharacter(int skin, int dye);

} // namespace vellomir
