#pragma once

#include "engine/Component.h"

namespace vellomir {

/// The runner's detection area: every physics step in which an enemy that energy may target is inside
/// it, the runner hears `PlayerEvents.EnemyInRange`.
class EnemyDetector : public Component {
public:
    void OnTriggerEnter(const TriggerContact& contact) override { Report(contact); }
    void OnTriggerStay(const TriggerContact& contact) override { Report(contact); }

private:
    void Report(const TriggerContact& contact);
};

} // namespace vellomir
