/*
 * Maps each sound to its catalogue clip name through a table indexed by the enum's numeric value,
 * so the table must keep the enum's order.
 */
#include "audio/Sound.h"

#include <array>

namespace vellomir {

namespace {

constexpr auto clipNames = std::to_array<std::string_view>({
    "enemyDestroyed",
    "enemyShield",
    "enemyFirefly",
    "enemyCollide",
    "abilityFootStep0",
    "abilityFootStep1",
    "abilityKatanaSlash",
    "abilityShurikenThrow",
    "abilityShurikenVortex",
    "abilityRopeHookThrow",
    "abilityRopeHookLand",
    "uiButtonDown",
    "uiButtonUp",
    "uiBuildingBuy",
    "uiUpgradeBuy",
    "uiSkillBuy",
    "uiStoreItemBuy",
    "uiAscend",
    "uiAchievementEarn",
    "uiTabChange",
    "uiSideMenuOn",
    "uiSideMenuOff",
    "challengeFinished",
    "challengeStarNewA",
    "challengeStarNewB",
    "challengeStarNewC",
    "challengeStarOldA",
    "challengeStarOldB",
    "challengeStarOldC",
    "starUpgradeBought",
    "",
    "",
});
// This catches a missing or extra row but not two swapped ones: katanaSlash is 6 and must stay the
// seventh row.
static_assert(clipNames.size() == VocabularyNames<Sound>::names.size());

} // namespace

std::string_view SoundClipName(Sound sound) {
    // A negative value turns into a huge index here and so fails the same bounds check.
    const auto index = static_cast<std::size_t>(sound);
    return index < clipNames.size() ? clipNames[index] : std::string_view{};
}

} // namespace vellomir
