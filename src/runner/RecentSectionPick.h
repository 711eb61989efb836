#pragma once

#include "runner/RandomDraws.h"

#include <deque>

namespace vellomir {

/// Picks the next section of a pool so that the last few do not repeat: the draw is repeated
/// while it hits one of the recent picks, at most five draws in all (the fifth is taken as it
/// falls, so a pool of four or fewer still works).
struct RecentSectionPick {
    static constexpr int drawsMax = 5;
    static constexpr std::size_t recentKept = 4;

    /// The index into a pool of `poolSize` (at least 1) sections; it joins `recent`, whose oldest
    /// entry goes once more than four are kept.
    static int Pick(int poolSize, std::deque<int>& recent, const RandomDraws& random);
};

} // namespace vellomir
