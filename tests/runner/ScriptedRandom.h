/*
 * Supplies RandomDraws whose results a test fixes in advance: each callback counts the draw, takes
 * the front of its queue, and turns to the generator with its constant seed once that queue is
 * empty.
 */
#pragma once

#include "runner/RandomDraws.h"

#include <deque>
#include <random>
#include <stdexcept>

namespace vellomir {

// Random draws for rule tests: scripted answers first, then a seeded generator.
struct ScriptedRandom {
    std::deque<int> whole;
    std::deque<float> real;
    std::mt19937 generator{12345};
    int wholeTaken = 0;
    int realTaken = 0;

    // Both callbacks capture this, so the object must stay alive and in place while the returned
    // draws are in use.
    RandomDraws Draws() {
        return {[this](int count) {
                    ++wholeTaken;
                    if (!whole.empty()) {
                        const int next = whole.front();
                        whole.pop_front();
                        // For count 3, a scripted 3 throws: the range is 0 to 2.
                        if (next < 0 || next >= count) {
                            throw std::logic_error("scripted draw outside the range");
                        }
                        return next;
                    }
                    return std::uniform_int_distribution<int>(0, count - 1)(generator);
                },
                [this](float min, float max) {
                    ++realTaken;
                    if (!real.empty()) {
                        const float next = real.front();
                        real.pop_front();
                        return next;
                    }
                    return std::uniform_real_distribution<float>(min, max)(generator);
                }};
    }
};

} // namespace vellomir
