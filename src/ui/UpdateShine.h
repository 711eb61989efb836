#pragma once

#include "core/MenuTabs.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

namespace vellomir {

class GameObject;
class HUDEvents;
class HUDSideMenu;

/// The highlights that draw the player to a tab where something new happened: the tab buttons shine
/// until the tab is seen, the menu button shines while the menu is closed, and a pointing hand shows a
/// new player the first building to buy. Each `...Shine` flag says whether that shine plays.
class UpdateShine : public Component, public SingleInstance<UpdateShine> {
public:
    /// More buildings than this must be discovered before the end of the list is pointed at.
    static constexpr int bottomShineBuildingsDiscovered = 6;

    HUDSideMenu* sideMenu = nullptr;
    bool menuButtonShine = false;
    bool buildingBottomShine = false;
    bool buildingButtonShine = false;
    bool buildingFirstBuyButtonShine = false;
    /// How far the buildings list is scrolled (written by the list as it moves).
    float buildingContentY = 0;
    float buildingYPosition = 0;
    bool buildingShineActivate = false;
    bool buildingFirstBuyShineActive = false;
    bool upgradeButtonShine = false;
    GameObject* tutorialHand = nullptr;
    bool upgradeShineActivate = false;
    bool ascensionToAscendButtonShine = false;
    bool ascensionSideButtonShine = false;
    bool ascensionShineActivate = false;
    bool storeButtonShine = false;
    bool shopFreeAmberShine = false;
    bool shopFreeKeyShine = false;
    bool shopShineActivate = false;
    bool achievementButtonShine = false;
    bool achievementShineActivate = false;
    bool questsButtonShine = false;
    bool questsShineActivate = false;
    bool buildingShineSeen = false;
    bool ascensionShineSeen = false;
    bool shopShineSeen = false;
    /// Class-wide state, owned by the live runtime (`state()`).
    struct State {
        bool questsButtonPressed = false;
        /// Set by the store's daily buttons.
        bool shopFreeAmberButtonPressed = false;
        bool shopFreeKeyButtonPressed = false;
    };
    static State& state();

    /// Run set-up: every highlight still running ends.
    void Setup();
    /// Something new can be seen on `tab`; with `useRevealAnimation` its tab button makes its entrance.
    void UpdateShineForTab(MenuTabs tab, bool useRevealAnimation);
    /// The side menu opened or closed: the pointing hand goes.
    void MenuToggle(bool open);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateBuildings(MenuTabs active);
    void UpdateAscension(MenuTabs active);
    void UpdateStore(MenuTabs active);
    /// A highlight that only waits for its tab to be seen.
    static void UntilSeen(MenuTabs tab, MenuTabs active, bool& activate, bool& shine);

    HUDEvents* hub_ = nullptr;
    SubscriptionToken shineToken_ = 0;
    SubscriptionToken toggleToken_ = 0;
};

} // namespace vellomir
