/*
 * Binds both draws to `Random::Range`, where the lambdas' parameter types select the int or the
 * float overload.
 */
#include "runner/RandomDraws.h"

#include "engine/Random.h"

namespace vellomir {

RandomDraws RandomDraws::Game() {
    return {[](int count) { return Random::Range(0, count); },
            [](float min, float max) { return Random::Range(min, max); }};
}

} // namespace vellomir
