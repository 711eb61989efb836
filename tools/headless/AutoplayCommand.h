#pragma once

#include "headless/HeadlessOptions.h"

#include <array>
#include <ostream>

namespace vellomir {

/// Hours of the day at which the sessions of a day of mixed play begin.
inline constexpr std::array<double, 6> kMixedPlaySessionHours{8.0, 10.5, 13.0, 15.5, 18.0, 20.5};

/// `--autoplay POLICY`: the autoplayer plays one session of `options.seconds`, or with `--mixed-days`
/// several days of short sessions, each a start of the game from its saves (so the time away is paid
/// as away income). It prints the last session's figures with the pacing marks as one line of JSON and,
/// with `--report`, writes the pacing report. Returns the exit status: 1 when a save on the way out
/// failed, 2 when the report cannot be written.
int RunAutoplayCommand(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

} // namespace vellomir
