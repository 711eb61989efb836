/*
 * Copies the star upgrade menu's state out of `StarUpgradeManager` into the fields QML reads, and
 * hands the player's presses back to it. A refresh builds each value afresh, sets it against the
 * stored one and emits `changed` at most once, at the end. The presses alter nothing in the view
 * itself, so their effect shows with the next refresh.
 */
#include "hud/StarUpgradeView.h"

#include "core/Data.h"
#include "hud/ChangedField.h"
#include "hud/ViewText.h"
#include "progression/StarUpgradeManager.h"
#include "ui/StarUpgradeMenuTexts.h"

#include <QVariantMap>

namespace vellomir {

void StarUpgradeView::Refresh(bool tabShown) {
    bool differs = false;
    StarUpgradeManager* stars = StarUpgradeManager::instance();
    // Without the manager or the loaded data the fields keep their last values and no signal goes
    // out.
    if (stars == nullptr || Data::data() == nullptr) {
        return;
    }
    // The open flag follows the game even while the tab is hidden. Everything below then stays as
    // it was when the tab last showed.
    SetChanged(open_, stars->windowOpen, differs);
    if (tabShown) {
        const StarUpgradeMenuTexts texts = StarUpgradeMenuTexts::Of(*stars);
        SetChanged(stars_, ViewText(texts.stars), differs);
        QVariantList rows;
        // `r` indexes both the catalogue's rows and `texts.rowLocked`, so the two must keep the
        // same order and length.
        for (std::size_t r = 0; r < stars->catalogue->rows.size(); ++r) {
            const StarUpgradeRowEntry& row = stars->catalogue->rows[r];
            QVariantList buttons;
            for (const StarUpgradeEntry& entry : row.buttons) {
                const StarUpgradeButtonLook look = StarUpgradeButtonLook::Of(stars->StateOf(entry));
                // Row and id are compared together, so a button in another row with the same id is
                // not marked as selected.
                const bool selected = stars->selected == std::pair{entry.row, entry.id};
                buttons.push_back(QVariantMap{
                    {QStringLiteral("row"), entry.row},
                    {QStringLiteral("id"), entry.id},
                    {QStringLiteral("icon"), ViewText(entry.icon + ".svg")},
                    {QStringLiteral("progress"), ViewText(std::to_string(stars->StepsBought(entry)) + "/" +
                                                          std::to_string(entry.maxStep))},
                    {QStringLiteral("state"), static_cast<int>(stars->StateOf(entry))},
                    {QStringLiteral("colour"), ColourName(look.background)},
                    {QStringLiteral("frame"), look.frame},
                    {QStringLiteral("dimmed"), look.iconDimmed},
                    {QStringLiteral("selected"), selected}});
            }
            // `row` is the catalogue's own number for the row, while the locked text is found by
            // position.
            rows.push_back(QVariantMap{{QStringLiteral("row"), row.row},
                                       {QStringLiteral("lockedText"), ViewText(texts.rowLocked[r])},
                                       {QStringLiteral("buttons"), buttons}});
        }
        // The grid is compared as a whole: one button going from "1/3" to "2/3" replaces the
        // entire list.
        SetChanged(rows_, std::move(rows), differs);
        const StarUpgradePanelTexts panel = StarUpgradePanelTexts::Of(*stars);
        SetChanged(panelEmpty_, panel.empty, differs);
        SetChanged(panelTitle_, ViewText(panel.title), differs);
        SetChanged(panelDescription_, ViewText(panel.description), differs);
        SetChanged(panelProgress_, ViewText(panel.progress), differs);
        SetChanged(panelPrice_, ViewText(panel.price), differs);
        SetChanged(panelBuy_, ViewText(panel.buy), differs);
        SetChanged(panelBuyEnabled_, panel.buyEnabled, differs);
        SetChanged(panelBought_, panel.bought, differs);
        SetChanged(resetPrice_, ViewText(texts.resetPrice), differs);
        SetChanged(resetAvailable_, stars->ResetAvailable(), differs);
        SetChanged(resetBody_, ViewText(texts.resetBody), differs);
    }
    if (differs) {
        emit changed();
    }
}

void StarUpgradeView::toggle(bool open) {
    if (StarUpgradeManager* stars = StarUpgradeManager::instance()) {
        stars->ButtonToggleMenu(open);
    }
}

// Expects the `row` and `id` that `Refresh` put into the button's map.
void StarUpgradeView::select(int row, int id) {
    if (StarUpgradeManager* stars = StarUpgradeManager::instance()) {
        stars->ButtonPress(row, id);
    }
}

// Passes no row or id: which upgrade is meant rests with the manager, so `select` has to come
// first.
void StarUpgradeView::buy() {
    if (StarUpgradeManager* stars = StarUpgradeManager::instance()) {
        stars->ButtonBuySkill();
    }
}

void StarUpgradeView::reset() {
    if (StarUpgradeManager* stars = StarUpgradeManager::instance()) {
        stars->ButtonResetStars();
    }
}

} // namespace vellomir
