#include "hud/CountingUp.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

double CountingUp::Next(double amount, double steadyPerSecond, double seconds, bool calm) {
    // The trickle of a frame, with room for an uneven frame; a gain above it is a sudden one.
    const double trickle = 2 * std::max(0.0, steadyPerSecond) * std::max(0.0, seconds);
    const bool gain = amount - last_ > trickle + 1e-9 * std::abs(amount);
    const bool fresh = !started_;
    started_ = true;
    last_ = amount;
    if (fresh || calm || amount < shown_ || !std::isfinite(amount)) {
        // The first amount, spending, a new run or a calm screen: the real amount at once.
        counting_ = false;
        shown_ = amount;
        return shown_;
    }
    if (gain) {
        counting_ = true;
        from_ = shown_;
        elapsed_ = 0;
    }
    if (!counting_) {
        shown_ = amount;
        return shown_;
    }
    elapsed_ += std::max(0.0, seconds);
    const double progress = std::min(1.0, elapsed_ / countSeconds);
    // Slow at first and quicker towards the end, as the coins of a kill arrive.
    const double eased = progress * progress;
    shown_ = std::max(shown_, from_ + (amount - from_) * eased);
    if (progress >= 1) {
        counting_ = false;
        shown_ = amount;
    }
    return shown_;
}

} // namespace vellomir
