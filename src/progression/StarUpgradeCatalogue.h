#pragma once

#include "progression/UpgradeVariables.h"

#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// One button of the star upgrade grid (`StarUpgradeButton`): its bonus a step and its steps.
struct StarUpgradeEntry {
    int row = 0;
    /// Its position in the row, 0..9 (the saved table's column).
    int id = 0;
    std::string debugTitle;
    /// The icon shown on the button (an interface icon's name without ".svg").
    std::string icon;
    /// Steps it can be bought.
    int maxStep = 1;
    /// A disabled button is shown locked and applies nothing.
    bool isEnabled = true;
    UpgradeVariables upgradeVariable;
};

/// One row (`StarUpgradeRow`): it opens once `unlockMilestone` stars have been spent in total.
struct StarUpgradeRowEntry {
    int row = 0;
    int unlockMilestone = 0;
    std::vector<StarUpgradeEntry> buttons;
};

/// The star upgrade grid, read from assets/data/star-upgrades.json (written by
/// tools/stars/make_star_upgrades.py). Problems are logged as "Bad star upgrade (<file>, row R,
/// button B): ..." and the bad button is left out.
struct StarUpgradeCatalogue {
    static constexpr int maxRows = 20;
    static constexpr int maxButtonsPerRow = 10;

    std::vector<StarUpgradeRowEntry> rows;

    const StarUpgradeEntry* Find(int row, int id) const;

    static StarUpgradeCatalogue Parse(std::string_view text, std::string_view fileName);
    static StarUpgradeCatalogue Load(const std::string& path);
    static std::string DefaultPath();
    static const StarUpgradeCatalogue& Shipped();
};

} // namespace vellomir
