#pragma once

namespace vellomir {

/// The popout menus opened over the stage (`Popout::PopoutMenu`).
enum class PopoutMenu {
    ascension = 0,
    language = 1,
    statistics = 2,
    achievement = 3,
    info = 4,
    credits = 5,
    amberStore = 6,
    amberShopConfirmation = 7,
    vipBenefits = 8,
    discord = 9,
    reddit = 10,
    challengeKeyWarning = 11,
    challengeNoKey = 12,
    characterChange = 13,
    starResetPrompt = 14,
};

} // namespace vellomir
