#pragma once

#include "core/Vocabulary.h"

#include <string_view>

namespace vellomir {

/// Every sound the game plays by name (`AudioManager::Sound`). The last two name the music of the two
/// game modes, which is never played as an effect.
enum class Sound : int {
    destroyed = 0,
    shieldbearer = 1,
    firefly = 2,
    collided = 3,
    footStep0 = 4,
    footStep1 = 5,
    katanaSlash = 6,
    shurikenThrow = 7,
    shurikenVortex = 8,
    ropeHookThrow = 9,
    ropeHookLand = 10,
    buttonDown = 11,
    buttonUp = 12,
    buildingBuy = 13,
    upgradeBuy = 14,
    skillBuy = 15,
    storeItemBuy = 16,
    ascend = 17,
    achievementEarn = 18,
    tabChange = 19,
    sideMenuOn = 20,
    sideMenuOff = 21,
    challengeFinished = 22,
    starNewA = 23,
    starNewB = 24,
    starNewC = 25,
    starOldA = 26,
    starOldB = 27,
    starOldC = 28,
    starUpgradeBought = 29,
    musicMain = 30,
    musicChallenge = 31,
};

VELLOMIR_VOCABULARY(Sound, "destroyed", "shieldbearer", "firefly", "collided", "footStep0", "footStep1",
                    "katanaSlash", "shurikenThrow", "shurikenVortex", "ropeHookThrow", "ropeHookLand",
                    "buttonDown", "buttonUp", "buildingBuy", "upgradeBuy", "skillBuy", "storeItemBuy",
                    "ascend", "achievementEarn", "tabChange", "sideMenuOn", "sideMenuOff",
                    "challengeFinished", "starNewA", "starNewB", "starNewC", "starOldA", "starOldB",
                    "starOldC", "starUpgradeBought", "musicMain", "musicChallenge");

/// The clip of a sound in the audio catalogue ("katanaSlash" → "abilityKatanaSlash"); empty for the
/// two music names, which have no effect clip.
std::string_view SoundClipName(Sound sound);

} // namespace vellomir
