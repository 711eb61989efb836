/*
 * Holds shared lookup strings and colours as compile-time constants, so no instance is needed. The
 * strings are views of literals, which stay valid for the whole run and can be copied freely.
 * Colours are given as red, green, blue and alpha, each from 0 to 1.
 */
#pragma once

#include "engine/Color.h"

#include <string_view>

namespace vellomir {

/// The names and colours the whole game shares: object tags, the animator parameters the menus fire,
/// and the button colours (`buttonGreen` affordable, `buttonGrey` not affordable or done).
struct TagReferences {
    // Object tags.
    static constexpr std::string_view player = "Player";
    // Starts with the same word as the player's own tag, so a tag check has to compare the whole
    // string; a prefix test would take a projectile for the player.
    static constexpr std::string_view playerProjectile = "Player projectile";
    static constexpr std::string_view enemy = "Enemy";
    static constexpr std::string_view enemyProjectile = "Enemy projectile";
    static constexpr std::string_view ground = "Ground";
    // The spelling counts, capitals and spaces included: "rope hook collider" would compare
    // unequal.
    static constexpr std::string_view ropeHookCollider = "Rope Hook collider";

    // Animator parameters.
    static constexpr std::string_view animationToastClose = "close";
    static constexpr std::string_view animationX2Boost = "x2";
    static constexpr std::string_view animationUnlock = "unlock";
    static constexpr std::string_view animationPop = "pop";
    static constexpr std::string_view animationFade = "fade";
    static constexpr std::string_view animationUp = "up";
    static constexpr std::string_view animationDown = "down";
    static constexpr std::string_view animationLock = "lock";
    // One letter longer than the next name, yet a separate value: swapping the two still compiles.
    static constexpr std::string_view animationMenuClosed = "menu_closed";
    static constexpr std::string_view animationMenuClose = "menu_close";
    static constexpr std::string_view animationMenuOpen = "menu_open";
    static constexpr std::string_view animationShine = "shine";
    static constexpr std::string_view animationReady = "ready";
    static constexpr std::string_view animationTakeDamage = "take_damage";
    // Unlike the names above, this one and the next begin with a capital, and this one contains a
    // space; string comparison is case-sensitive.
    static constexpr std::string_view animationStarOld = "Star old";
    static constexpr std::string_view animationStar = "Star";
    static constexpr std::string_view animationMobile = "mobile";

    // Colours.
    static constexpr Color buttonPurple{0.627f, 0.125f, 0.94f, 1};
    /// Jade (#2f7a52): it sits in the game's palette, and white text on it reads at better than 4.5:1.
    static constexpr Color buttonGreen{0x2f / 255.0f, 0x7a / 255.0f, 0x52 / 255.0f, 1};
    // Translucent at alpha 0.55, so what lies behind shows through; ascensionButtonNotEnoughElixir
    // has the same grey but is opaque.
    static constexpr Color buttonGrey{0.5f, 0.5f, 0.5f, 0.55f};
    static constexpr Color ascensionButtonLocked{0.2f, 0.2f, 0.2f, 1};
    static constexpr Color ascensionButtonBought{0.73f, 0.12f, 0.83f, 1};
    static constexpr Color ascensionButtonEnoughElixir{0.05f, 0.75f, 0, 1};
    static constexpr Color ascensionButtonNotEnoughElixir{0.5f, 0.5f, 0.5f, 1};
    // A duller green than ascensionButtonEnoughElixir: its green drops from 0.75 to 0.5 and its
    // red and blue rise to 0.25, which keeps the two states apart.
    static constexpr Color ascensionButtonEnoughElixirIfAscend{0.25f, 0.5f, 0.25f, 1};
    static constexpr Color starButtonBrown{0.44f, 0.29f, 0.157f, 1};
    static constexpr Color starButtonBeige{0.79f, 0.62f, 0.31f, 1};
    static constexpr Color starButtonGold{1, 0.58f, 0, 1};
    // Equals a byte value divided by 255: 157 / 255 gives 0.6156863.
    static constexpr Color rarityGrey{0.6156863f, 0.6156863f, 0.6156863f, 1};
    static constexpr Color rarityWhite{1, 1, 1, 1};
    static constexpr Color rarityGreen{0.3568628f, 0.5372549f, 0.1882353f, 1};
    static constexpr Color rarityBlue{0, 0.4392157f, 0.8666667f, 1};
    static constexpr Color rarityPurple{0.6392157f, 0.2078432f, 0.9333334f, 1};
    static constexpr Color rarityOrange{1, 0.6431373f, 0, 1};
    static constexpr Color rarityRed{1, 0.2249288f, 0, 1};
    static constexpr Color achievBelt1Orange{1, 0.5508903f, 0.08018869f, 1};
    static constexpr Color achievBelt2Yellow{0.9811321f, 0.8878152f, 0, 1};
    static constexpr Color achievBelt3Green{0.03203986f, 0.754717f, 0.2152371f, 1};
    static constexpr Color achievBelt4Blue{0.08235294f, 0.3882353f, 0.7490196f, 1};
    static constexpr Color achievBelt5Brown{0.5566038f, 0.2388305f, 0.04988429f, 1};
    // A dark grey, about 70 of 255 per channel, not pure black.
    static constexpr Color achievBelt6Black{0.2735849f, 0.2735849f, 0.2735849f, 1};
    static constexpr Color achieveCategoryGreen{0.3098039f, 0.7254902f, 0.4745098f, 1};
    static constexpr Color achieveCategoryBlue{0.1960784f, 0.6509804f, 0.7372549f, 1};
    static constexpr Color achieveCategoryOrange{0.8431373f, 0.6f, 0.2431373f, 1};
    static constexpr Color criticalTint{0.8f, 0.3f, 0.2f, 0.9f};
};

} // namespace vellomir
