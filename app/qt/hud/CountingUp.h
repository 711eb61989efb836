#pragma once

namespace vellomir {

/// The amount a counter shows while it climbs to a sudden gain: a kill's or an event's gold counts up
/// in a moment instead of jumping, while the buildings' steady trickle and any spending show at once.
/// The shown amount only ever moves towards the real one, so the digits never flicker back.
class CountingUp {
public:
    /// How long a gain takes to count up: about as long as a kill's coins take to reach the gold.
    static constexpr double countSeconds = 0.6;

    /// The amount to show for `amount` after `seconds` of play. A rise beyond what `steadyPerSecond`
    /// pays in that time counts up; with `calm` (reduced motion) every amount shows at once.
    double Next(double amount, double steadyPerSecond, double seconds, bool calm);

private:
    bool started_ = false;
    bool counting_ = false;
    double shown_ = 0;
    double last_ = 0;    // the real amount a frame ago
    double from_ = 0;    // where the running count started
    double elapsed_ = 0; // seconds of the running count
};

} // namespace vellomir
