/*
 * Runs a press-and-hold buy button: ButtonActive opens and closes a press, and AdvanceHold counts
 * down its waits each frame. A short tap buys on release, while a longer hold buys repeatedly
 * until it is released, slides away or MayContinue refuses.
 */
#include "progression/HoldToBuy.h"

#include <cmath>

namespace vellomir {

void HoldToBuy::ButtonActive(bool activeImport, float y) {
    if (activeImport) {
        held_ = true;
        if (running_ || !MayContinue()) {
            return;
        }
        running_ = true;
        sliding_ = false;
        firstWait_ = true;
        yCoordinate_ = y;
        waitLeft_ = firstWaitSeconds;
        return;
    }
    held_ = false;
    if (!running_) {
        return;
    }
    // Read before Stop, which clears the first-wait flag.
    const bool tapped = firstWait_ && !sliding_;
    Stop();
    if (tapped && MayContinue() && buy) {
        buy();
    }
}

void HoldToBuy::AdvanceHold(float deltaTime, float y) {
    if (held_ && std::fabs(y - yCoordinate_) > slideDistance) {
        sliding_ = true;
    }
    if (!held_ || sliding_) {
        // A slide during the first wait freezes the press, and its release then buys nothing.
        if (!firstWait_) {
            Stop();
        }
        return;
    }
    waitLeft_ -= deltaTime;
    if (waitLeft_ > 0.0f) {
        return;
    }
    if (firstWait_) {
        // The end of the first wait buys once, and the repeating part buys again at once.
        firstWait_ = false;
        if (MayContinue() && buy) {
            buy();
        }
    }
    // Sliding is measured from the latest repeat, so slow drift does not end the hold.
    yCoordinate_ = y;
    if (!MayContinue()) {
        Stop();
        return;
    }
    if (buy) {
        buy();
    }
    waitLeft_ = repeatSeconds;
}

void HoldToBuy::Slide() {
    if (held_) {
        sliding_ = true;
    }
}

void HoldToBuy::Stop() {
    running_ = false;
    firstWait_ = false;
}

} // namespace vellomir
