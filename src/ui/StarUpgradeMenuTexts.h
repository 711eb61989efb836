#pragma once

#include "engine/Color.h"
#include "progression/StarUpgradeManager.h"

#include <string>
#include <vector>

namespace vellomir {

/// How a star upgrade button looks in its state: gold with a frame once fully bought, green while a
/// step can be bought, beige when some steps are bought but the stars are short, brown when none are,
/// dark and dimmed while its row is closed.
struct StarUpgradeButtonLook {
    Color background;
    bool frame = false;
    bool iconDimmed = false;

    static StarUpgradeButtonLook Of(StarUpgradeManager::ButtonState state);
};

/// The texts of the star upgrade window, in the game's rich text, from the translation tables.
struct StarUpgradeMenuTexts {
    /// "<sprite=12>12/40": stars to spend and every star earned.
    std::string stars;
    /// Per row, in order: "Spend 12 <sprite=12> more to open this row", empty once it is open.
    std::vector<std::string> rowLocked;
    /// The reset button: "30 <sprite=8>", orange when the reset can be bought, grey otherwise.
    std::string resetPrice;
    /// The reset prompt's question.
    std::string resetBody;

    static StarUpgradeMenuTexts Of(const StarUpgradeManager& stars);
};

/// What the selection panel shows for the selected button.
struct StarUpgradePanelTexts {
    std::string title;
    /// Its bonus and the total of every step ("+10%/+20%/+30% gold per second").
    std::string description;
    /// "3/5" steps bought.
    std::string progress;
    /// The step's price with its star, orange when it can be bought now, red otherwise; empty once all
    /// steps are bought.
    std::string price;
    std::string buy;
    bool buyEnabled = false;
    bool bought = false;
    /// Nothing is selected: the panel shows its hint.
    bool empty = true;

    static StarUpgradePanelTexts Of(const StarUpgradeManager& stars);
};

} // namespace vellomir
