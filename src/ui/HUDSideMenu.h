#pragma once

#include "core/MenuTabs.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "ui/ButtonCustom.h"

#include <array>

namespace vellomir {

class BuildingManager;
class HUDEvents;
class HUDSideMenu;

/// One page of the side menu; its canvas shows only while its tab is active.
struct MenuTab {
    MenuTabs menuTab = MenuTabs::buildings;
    bool canvasEnabled = false;
    /// The page object itself exists in the scene (every page is shown on the first tab change).
    bool shown = false;
};

/// A tab button of the side menu.
class MenuTabButton {
public:
    MenuTabs menuTabButton = MenuTabs::buildings;
    /// The button's transparency group: alpha and whether it receives input.
    float canvasGroupAlpha = 1;
    bool canvasGroupInteractable = true;
    /// The button's object is shown (the upgrades button waits for the first building).
    bool shown = true;
    /// Times its reveal animation ("unlock") was started.
    int unlockAnimationsPlayed = 0;
    HUDSideMenu* menuUI = nullptr;
    ButtonCustom button;

    /// The player pressed the tab button: tells every listener the tab changed, then switches to it.
    void ButtonActivate();
    /// Enabled: fully visible and pressable; disabled: invisible and ignored.
    void ToggleEnable(bool enable);
};

/// The side menu with its seven tabs: opening and closing it, switching tabs, and the hidden
/// achievement for opening the tabs from the bottom up in one go.
class HUDSideMenu : public Component, public SingleInstance<HUDSideMenu> {
public:
    static constexpr int tabCount = 7;

    /// Class-wide state of the menu, owned by the live runtime (`state()`); every scene starts afresh.
    struct State {
        MenuTabs menuTabActive = MenuTabs::buildings;
        bool menuOpen = false;
    };
    static State& state();
    /// What lasts the whole run of the game (`runState()`).
    struct RunState {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// Opening the tabs in the order settings → amber store → quests → achievements → ascension →
        /// upgrades → buildings was done (read by the achievements).
        bool achOpenMenusInOrderEarned = false;
    };
    static RunState& runState();

    std::array<MenuTab, tabCount> tabs{};
    std::array<MenuTabButton, tabCount> tabButtons{};
    BuildingManager* buildingManager = nullptr;
    bool achOpenMenusInOrderProgressing = false;
    bool firstTabChangeDone = false;
    /// Times the menu's open and close animations were started.
    int menuOpenAnimations = 0;
    int menuCloseAnimations = 0;

    HUDSideMenu();

    /// The menu button, the Escape key and `HUDEvents.MenuToggleEvent`: nothing when already so.
    void ButtonToggleMenu(bool open);
    /// Switches the shown page; the active tab's button cannot be pressed again.
    void ButtonChangeTab(MenuTabs tab);

    MenuTabButton& TabButton(MenuTabs tab) { return tabButtons[static_cast<std::size_t>(tab)]; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AdvanceMenuOrder(MenuTabs tab);

    HUDEvents* hub_ = nullptr;
    SubscriptionToken toggleToken_ = 0;
    SubscriptionToken changeToken_ = 0;
};

} // namespace vellomir
