/*
 * Draws an index, redraws while it is among the remembered ones, and records the result in the
 * caller's queue, so the memory of past picks belongs to the caller.
 */
#include "runner/RecentSectionPick.h"

#include <algorithm>

namespace vellomir {

int RecentSectionPick::Pick(int poolSize, std::deque<int>& recent, const RandomDraws& random) {
    int index = random.below(poolSize);
    // `draw` starts at 1 for the draw already made, so the loop adds at most four more.
    for (int draw = 1; draw < drawsMax && std::find(recent.begin(), recent.end(), index) != recent.end();
         ++draw) {
        index = random.below(poolSize);
    }
    recent.push_back(index);
    if (recent.size() > recentKept) {
        recent.pop_front();
    }
    return index;
}

} // namespace vellomir
