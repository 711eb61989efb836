#include "hud/RunCuesView.h"

#include "hud/ChangedField.h"
#include "runner/PlayerController.h"
#include "ui/FirstRunHints.h"

namespace vellomir {

void RunCuesView::Refresh() {
    bool differs = false;
    const FirstRunHints* hints = FirstRunHints::instance();
    const std::optional<FirstRunHint> shown = hints != nullptr ? hints->Shown() : std::nullopt;
    SetChanged(hint_, shown ? QString::fromUtf8(HintName(*shown)) : QString(), differs);
    const PlayerController::State& runner = PlayerController::state();
    // A game started again (an imported save, a restored snapshot) counts its runner's losses from nothing
    // under the same HUD: only a count that grew is a new loss.
    if (runner.speedLosses > runnerLosses_) {
        speedLostFrom_ = runner.speedStepBeforeLoss;
        speedLostTo_ = runner.speedStepNow;
        ++speedLosses_;
        differs = true;
    }
    runnerLosses_ = runner.speedLosses;
    if (differs) {
        emit changed();
    }
}

void RunCuesView::skipHints() {
    if (FirstRunHints* hints = FirstRunHints::instance()) {
        hints->Skip();
    }
    Refresh();
}

} // namespace vellomir
