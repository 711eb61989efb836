/*
 * Carries skin and dye notices between parts that need not know each other. A listener subscribes
 * to one of the public events, and a sender calls the method named like it without the "On", which
 * raises that event with the same arguments. The hub keeps no skin or dye state of its own.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <string>

namespace vellomir {

struct AchievementGoal;

/// The hub for skins and dyes.
class CustomizationEvents : public Component, public SingleInstance<CustomizationEvents> {
public:
    Event<> OnReset;
    // The events without arguments carry no state, so a listener has to look up the current one
    // itself.
    Event<> OnCheckDyeButtonUnlock;
    Event<> OnCheckDyeButtonActive;
    Event<> OnDyeChange;
    Event<> OnCheckSkinButtonUnlock;
    Event<> OnCheckSkinButtonActive;
    Event<> OnSkinChange;
    /// the item's name and its unlock goal
    Event<const std::string&, AchievementGoal*> OnChangeDescription;
    /// true: the dye tab, false: the skin tab
    Event<bool> OnForceCustomizationTab;

    void Reset() { OnReset.Raise(); }
    void CheckDyeButtonUnlock() { OnCheckDyeButtonUnlock.Raise(); }
    void CheckDyeButtonActive() { OnCheckDyeButtonActive.Raise(); }
    void DyeChange() { OnDyeChange.Raise(); }
    void CheckSkinButtonUnlock() { OnCheckSkinButtonUnlock.Raise(); }
    void CheckSkinButtonActive() { OnCheckSkinButtonActive.Raise(); }
    void SkinChange() { OnSkinChange.Raise(); }
    // The goal is handed on as a plain pointer; the hub takes no ownership of it.
    void ChangeDescription(const std::string& name, AchievementGoal* goal) {
        OnChangeDescription.Raise(name, goal);
    }
    void ForceCustomizationTab(bool dyeTab) { OnForceCustomizationTab.Raise(dyeTab); }
};

} // namespace vellomir
