#pragma once

namespace vellomir {

class GameObject;

/// What the runner asks of its abilities: the ability controller answers. The runner knows only this, so
/// the abilities, which read the runner, stay above it.
class AbilityActions {
public:
    virtual ~AbilityActions() = default;

    /// The basic attack; `skipCD` slashes regardless of the cooldown (a rush, automation).
    virtual void ActionKatanaSlashAttack(bool skipCD) = 0;
    /// A shuriken at `target` (a firefly's centre); nothing to follow throws it straight ahead.
    virtual void ActionShurikenThrow(GameObject* target, bool skipCD) = 0;
    virtual void ActionShurikenVortex() = 0;
    virtual void ActionRopeHook() = 0;
};

} // namespace vellomir
