/*
 * Combines activity and background state into focus and pause, and calls the game only when one of
 * those results changes.
 */
#include "host/ApplicationLifecycle.h"

namespace vellomir {

void ApplicationLifecycle::SetActive(bool active) {
    active_ = active;
    Apply();
}

void ApplicationLifecycle::SetInBackground(bool inBackground) {
    inBackground_ = inBackground;
    Apply();
}

void ApplicationLifecycle::Quit() {
    // The window's Close event and the application's aboutToQuit both lead here, so the second
    // call must do nothing.
    if (quit_) {
        return;
    }
    quit_ = true;
    game_.ApplicationQuit();
}

void ApplicationLifecycle::Apply() {
    if (quit_) {
        return;
    }
    // Active but minimised gives true && !true, so a minimised window has no focus even while its
    // application is active.
    const bool hasFocus = active_ && !inBackground_;
    // Going away, focus goes first; coming back, the game resumes before it takes focus again.
    if (!hasFocus && hasFocus_) {
        hasFocus_ = false;
        game_.ApplicationFocus(false);
    }
    if (inBackground_ != paused_) {
        paused_ = inBackground_;
        game_.ApplicationPause(paused_);
    }
    if (hasFocus && !hasFocus_) {
        hasFocus_ = true;
        game_.ApplicationFocus(true);
    }
}

} // namespace vellomir
