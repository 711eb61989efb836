#pragma once

#include "headless/PacingTimeline.h"

namespace vellomir {

class Ascending;

/// The autoplayer in the ascension tab: after each shop visit it buys the cheapest skill it can (and the
/// elements it can pay for), and it ascends when the elixir waiting has grown well past its last yield
/// or when its run has stalled with something worth taking. It presses the tab's own buttons.
class AutoplayAscender {
public:
    /// The first ascension waits for at least this much elixir.
    static constexpr double firstYield = 1000;
    /// A later one waits for this many times the previous yield...
    static constexpr double growth = 2.0;
    /// ...unless nothing new has come for this long of active play and the yield beats the last one.
    static constexpr double stallSeconds = 480;
    static constexpr double stalledGrowth = 1.25;
    /// A player gives a growing run at least this long of active play before starting it again (a stalled
    /// one is started again at once).
    static constexpr double shortestRunSeconds = 1200;

    /// One visit; notes what it did on the timeline. True when it ascended.
    static bool Visit(Ascending& ascending, PacingTimeline& timeline, PacingTime now);

private:
    static void BuySkills(Ascending& ascending, PacingTimeline& timeline, PacingTime now);
};

} // namespace vellomir
