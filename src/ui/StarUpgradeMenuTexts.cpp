/*
 * Builds what the star upgrade window shows from the current `StarUpgradeManager`: the look of a
 * button, the texts of the whole window and those of the selection panel. Each `Of` returns a
 * fresh snapshot and changes nothing in the manager, so it has to be called again after a
 * purchase, a reset or a new selection.
 */
#include "ui/StarUpgradeMenuTexts.h"

#include "core/Data.h"
#include "core/TagReferences.h"
#include "core/TextFormat.h"
#include "localization/LanguageManager.h"

namespace vellomir {

namespace {

std::string Translated(std::string_view key, const std::vector<std::string>& arguments = {}) {
    return FilledOrAsWritten(LanguageManager::GetTranslation(key), arguments);
}

std::string Coloured(std::string_view colour, const std::string& text) {
    return "<color=" + std::string(colour) + ">" + text + "</color>";
}

} // namespace

StarUpgradeButtonLook StarUpgradeButtonLook::Of(StarUpgradeManager::ButtonState state) {
    using State = StarUpgradeManager::ButtonState;
    switch (state) {
    case State::boughtFull:
        // The values follow the order of the struct's fields: background, frame, dimmed icon.
        return {TagReferences::starButtonGold, true, false};
    case State::enoughStars:
        return {TagReferences::ascensionButtonEnoughElixir, false, false};
    case State::boughtPartially:
        return {TagReferences::starButtonBeige, false, false};
    case State::notEnoughStars:
        return {TagReferences::starButtonBrown, false, false};
    case State::locked:
        break;
    }
    return {TagReferences::ascensionButtonLocked, false, true};
}

StarUpgradeMenuTexts StarUpgradeMenuTexts::Of(const StarUpgradeManager& stars) {
    StarUpgradeMenuTexts texts;
    texts.stars = stars.StarDisplayText();
    for (const StarUpgradeRowEntry& row : stars.catalogue->rows) {
        const int missing = stars.StarsToOpen(row);
        // Open rows get an empty string instead of being left out, so that an index in `rowLocked`
        // is also the row's index in the catalogue.
        texts.rowLocked.push_back(
            missing > 0 ? Translated("GENERAL.STAR.ROWLOCKED", {std::to_string(missing)}) : std::string());
    }
    texts.resetPrice = Coloured(stars.ResetAvailable() ? "orange" : "grey",
                                std::to_string(StarUpgradeManager::starResetCost) + " <sprite=8>");
    texts.resetBody =
        Translated("GENERAL.STAR.RESET.BODY", {std::to_string(StarUpgradeManager::starResetCost)});
    return texts;
}

StarUpgradePanelTexts StarUpgradePanelTexts::Of(const StarUpgradeManager& stars) {
    StarUpgradePanelTexts panel;
    // `empty` starts as true, so both early returns, for no selection and for one the catalogue
    // does not know, leave the panel on its hint.
    if (!stars.selected) {
        return panel;
    }
    const StarUpgradeEntry* entry = stars.catalogue->Find(stars.selected->first, stars.selected->second);
    if (entry == nullptr) {
        return panel;
    }
    panel.empty = false;
    panel.title = stars.Title(*entry);
    panel.description = stars.Description(*entry);
    const int bought = stars.StepsBought(*entry);
    panel.progress = std::to_string(bought) + "/" + std::to_string(entry->maxStep);
    // With 5 steps, "3/5" goes on to the price below; "5/5" leaves price and buy text empty and
    // `buyEnabled` false.
    panel.bought = bought >= entry->maxStep;
    if (!panel.bought) {
        panel.buyEnabled = stars.Buyable(*entry);
        const std::string_view colour = panel.buyEnabled ? "orange" : "red";
        // The price is the manager's own `upgradePrice`, not one worked out from `entry`, so it
        // has to be up to date for the selected upgrade.
        panel.price = Coloured(colour, std::to_string(stars.upgradePrice) + " <sprite=12>");
        panel.buy = Coloured(colour, LanguageManager::GetTranslation("GENERAL.BUY"));
    }
    return panel;
}

} // namespace vellomir
