#pragma once

#include "customization/WardrobeCatalogue.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"

#include <string>
#include <vector>

namespace vellomir {

struct AchievementGoal;
class CustomizationButton;
class CustomizationEvents;
class DyeManager;
class SkinManager;

/// The runner's looks: owns the wardrobe's skins and dyes, dresses the runner at start and runs the
/// first-start choice, whose skin and dye buttons try the items on before play begins.
class CharacterCustomization : public Component, public SingleInstance<CharacterCustomization> {
public:
    static constexpr int skinsTotal = 25;
    static constexpr int dyesTotal = 50;
    /// The skins and dyes every player owns from the start, the ones the first choice offers.
    static constexpr int starterSkins = 2;
    static constexpr int starterDyes = 3;

    WardrobeCatalogue wardrobe;
    SkinManager* skinManager = nullptr;
    DyeManager* dyeManager = nullptr;
    /// The buttons of the first-choice menu, one for each owned starter item.
    std::vector<CustomizationButton*> startupSkinButtons;
    std::vector<CustomizationButton*> startupDyeButtons;
    /// The name of the item last tried.
    std::string textName;
    /// The tried skin or dye is not owned: the confirm control shows a cross instead of a check.
    bool selectionLocked = false;

    /// Starter items owned; the worn dye and skin put on the runner; the first-choice buttons set up.
    void Setup();
    /// Confirms the first choice: the worn skin and dye are the player's and play can begin (the session
    /// controller starts the run on the next late frame).
    void StartupButtonSelectCharacter();
    void CheckSelectionLocked();

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<CustomizationEvents> events_;
    SubscriptionToken descriptionSubscription_ = 0;
};

} // namespace vellomir
