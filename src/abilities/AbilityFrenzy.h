#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace vellomir {

/// Frenzy: a timed state the ability controller starts; it has no control and no effect of its own
/// yet, only its clock (kills made with it get no bonus).
class AbilityFrenzy : public Component {
public:
    static constexpr float frenzyDuration = 10.0f;

    float frenzyTime = frenzyDuration;
    bool frenzyEnabled = false;

    /// Runs the frenzy's ten seconds, then ends it; every frenzy gets its full time.
    Routine FrenzyStart();

private:
    Routine Timer();
};

} // namespace vellomir
