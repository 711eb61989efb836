#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

namespace vellomir {

class SkillButton;
class ElementUpgrade;
class StarUpgradeButton;

/// The hub for upgrades, skills and ascension.
class UpgradeEvents : public Component, public SingleInstance<UpgradeEvents> {
public:
    /// recompute all modifiers from the bought upgrades
    Event<> OnRecheckUpgradeManager;
    /// modifiers have changed; refresh what depends on them
    Event<> OnUpgradeModifierRecalculate;
    Event<> OnAscending;
    /// one of the two is given
    Event<SkillButton*, ElementUpgrade*> OnAscensionUpgradeButtonPress;
    Event<StarUpgradeButton*> OnStarUpgradeButtonPress;

    void RecheckUpgradeManager() { OnRecheckUpgradeManager.Raise(); }
    void UpgradeModifierRecalculate() { OnUpgradeModifierRecalculate.Raise(); }
    void Ascending() { OnAscending.Raise(); }
    void AscensionUpgradeButtonPress(SkillButton* ascensionButton, ElementUpgrade* elementUpgrade) {
        OnAscensionUpgradeButtonPress.Raise(ascensionButton, elementUpgrade);
    }
    void StarUpgradeButtonPress(StarUpgradeButton* starUpgradeButton) {
        OnStarUpgradeButtonPress.Raise(starUpgradeButton);
    }
};

} // namespace vellomir
