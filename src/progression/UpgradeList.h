#pragma once

namespace vellomir {

/// One contribution to a multiplicative list of the modifier record. A contribution is
/// identified by (`tier`, `index`) alone, so a second step of the same bonus adds to it.
struct UpgradeList {
    /// Where a bonus comes from; only research steps count towards opening tiers.
    enum class Source : int {
        upgrade = 0,
        skill = 1,
        shop = 2,
        star = 3,
    };

    /// Research tier; −1 for skills, −2 for element upgrades, the row for star upgrades, 0 for store items.
    int tier = 0;
    /// Place within the tier (or the skill, element or star position).
    int index = 0;
    float modifierFloat = 0.0f;
    /// Kept with the contribution, never read.
    int modifierInt = 0;
    /// Kept with the contribution, never read.
    bool modifierBool = false;
    Source source = Source::upgrade;

    friend bool operator==(const UpgradeList&, const UpgradeList&) = default;
};

} // namespace vellomir
