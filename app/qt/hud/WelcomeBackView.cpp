/*
 * Mirrors the HUD's welcome-back state into fields for QML and passes the closing press back to
 * `HUDManager`.
 */
#include "hud/WelcomeBackView.h"

#include "core/Data.h"
#include "core/NumberFormatting.h"
#include "hud/ChangedField.h"
#include "hud/ViewText.h"
#include "ui/HUDManager.h"

namespace vellomir {

void WelcomeBackView::Refresh() {
    bool differs = false;
    const HUDManager* hud = HUDManager::instance();
    // True only with a HUD present, which is why the block below can use `hud` without another
    // check.
    const bool open = hud != nullptr && hud->welcomeBack.open;
    SetChanged(open_, open, differs);
    // While closed, the amounts and the time keep their last values.
    if (open) {
        SetChanged(timeAway_, ViewText(hud->welcomeBack.timeAway), differs);
        SetChanged(goldEarned_,
                   ViewText("+" + NumberFormatting::ReturnNumberFormatted(hud->welcomeBack.goldEarned) +
                            " <sprite=9>"),
                   differs);
        const double banked = Data::data() != nullptr ? Data::data()->awayIncomeBanked : 0;
        SetChanged(bankShown_, hud->DoubleIncomeAvailable(), differs);
        SetChanged(bank_, ViewText("+" + NumberFormatting::ReturnNumberFormatted(banked) + " <sprite=9>"),
                   differs);
    }
    if (differs) {
        emit changed();
    }
}

void WelcomeBackView::close() {
    if (HUDManager* hud = HUDManager::instance()) {
        hud->ButtonCloseWelcomeBack();
    }
    // Takes over the closed state at once instead of at the next frame.
    Refresh();
}

} // namespace vellomir
