#pragma once

#include "engine/Component.h"
#include "engine/SingleInstance.h"

namespace vellomir {

/// The running ninja. Its speed steps are class-wide: the modifiers, the challenges, the away income
/// and the HUD all read them.
class PlayerController : public Component, public SingleInstance<PlayerController> {
public:
    /// Highest reachable speed step; 4 once the runner exists, then set by the modifiers (and by a
    /// challenge while one runs).
    static inline int speedStepMaxEffective = 0;
    /// Current speed step, within 1..speedStepMaxEffective.
    static inline int speedStepNow = 1;

    /// The body is drawn; false until the first-start character choice is made.
    bool bodyShown = false;

    void Awake() override;
    /// Shows the runner once boot-up completes.
    void ActivatePlayer();
};

} // namespace vellomir
