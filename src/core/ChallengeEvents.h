#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

namespace vellomir {

/// The hub for challenges.
class ChallengeEvents : public Component, public SingleInstance<ChallengeEvents> {
public:
    /// start the chosen challenge level; whether gold is earned in it
    Event<bool> OnChallengeStart;

    void ChallengeStart(bool incomeEnabled) { OnChallengeStart.Raise(incomeEnabled); }
};

} // namespace vellomir
