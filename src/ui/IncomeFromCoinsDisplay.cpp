/*
 * Shows a running sum of coin income that grows while coins keep coming, then fades and starts
 * again from zero; income arrives through a RunHooks callback, and Update drives the text and its
 * timers.
 */
#include "ui/IncomeFromCoinsDisplay.h"

#include "core/NumberFormatting.h"
#include "core/RunSeams.h"
#include "core/TextFormat.h"
#include "engine/ErrorLog.h"
#include "engine/Time.h"

namespace vellomir {

void IncomeFromCoinsDisplay::Awake() {
    RunHooks::state().newIncome = [](double income) {
        // The instance is looked up on every call rather than captured, so the hook does nothing
        // when no display exists.
        if (instance() != nullptr) {
            instance()->NewIncome(income);
        }
    };
}

void IncomeFromCoinsDisplay::OnDestroy() {
    if (instance() == this) {
        RunHooks::state().newIncome = nullptr;
    }
}

void IncomeFromCoinsDisplay::Start() {
    // The text set beforehand serves as the format, so it is saved before being cleared.
    displayTextBase = displayText;
    if (!HasFirstPlace(displayTextBase)) {
        ErrorLog::Write("displayText missing formatting space");
    }
    displayText.clear();
    ++fadeAnimations;
}

void IncomeFromCoinsDisplay::NewIncome(double income) {
    // Each payment restarts the full display time: 5 and then 7 before the sum is cleared show as
    // 12.
    displayTimerRemaining = displayTimer;
    incomeTotal += income;
    ++popAnimations;
}

void IncomeFromCoinsDisplay::ResetValues() {
    if (displayIncomeRunning) {
        return;
    }
    displayText.clear();
    incomeTotal = 0;
}

void IncomeFromCoinsDisplay::Update() {
    if (displayTimerRemaining > 0) {
        displayIncomeRunning = true;
        fadeRemaining = 0;
        displayText =
            FilledOrAsWritten(displayTextBase, {NumberFormatting::ReturnNumberFormatted(incomeTotal)});
        displayTimerRemaining -= Time::state().deltaTime;
    } else if (displayIncomeRunning) {
        displayIncomeRunning = false;
        fadeRemaining = fadeSeconds;
        ++fadeAnimations;
    } else if (fadeRemaining > 0) {
        // The sum stays readable while it fades; once gone, the next kill starts a new one.
        fadeRemaining -= Time::state().deltaTime;
        // The sum is cleared only here, so fadeSeconds must be above zero for a new sum to begin.
        if (fadeRemaining <= 0) {
            ResetValues();
        }
    }
}

} // namespace vellomir
