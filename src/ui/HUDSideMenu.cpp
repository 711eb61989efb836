/*
 * Runs the side menu: which page is shown, whether the menu is open, and how far the player has
 * come in the menu-order achievement. Requests arrive by direct calls or through the HUDEvents
 * subscriptions made in OnEnable, and both end in ButtonToggleMenu or ButtonChangeTab. The active
 * tab and the open flag live in the shared state, while the pages and buttons belong to the
 * component and are brought in line on each tab change.
 */
#include "ui/HUDSideMenu.h"

#include "core/HUDEvents.h"
#include "engine/Runtime.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"

namespace vellomir {

namespace {

// The tab that must follow `tab` in the menu-order achievement: the list bottom up.
MenuTabs NextInMenuOrder(MenuTabs tab) {
    switch (tab) {
    case MenuTabs::settings:
        return MenuTabs::amberStore;
    case MenuTabs::amberStore:
        return MenuTabs::quests;
    case MenuTabs::quests:
        return MenuTabs::achievements;
    case MenuTabs::achievements:
        return MenuTabs::ascension;
    case MenuTabs::ascension:
        return MenuTabs::upgrades;
    // The upgrades tab leads to buildings, the last step of the order; buildings has no successor
    // and simply yields itself.
    case MenuTabs::upgrades:
    case MenuTabs::buildings:
        break;
    }
    return MenuTabs::buildings;
}

} // namespace

void MenuTabButton::ButtonActivate() {
    if (!canvasGroupInteractable || button.locked) {
        return;
    }
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->TabChangedEvent(menuTabButton);
    }
    if (menuUI != nullptr) {
        menuUI->ButtonChangeTab(menuTabButton);
    }
}

// Leaves the button's own lock and its shown flag alone. A press needs both this group to be
// interactable and the button to be unlocked.
void MenuTabButton::ToggleEnable(bool enable) {
    canvasGroupAlpha = enable ? 1.0f : 0.0f;
    canvasGroupInteractable = enable;
}

HUDSideMenu::HUDSideMenu() {
    // TabButton uses the enum value as an array index, so the MenuTabs values must run from 0 to 6
    // without gaps. Each button also keeps a pointer to this menu, which a copied menu would not
    // update.
    for (int index = 0; index < tabCount; ++index) {
        const auto tab = static_cast<MenuTabs>(index);
        tabs[static_cast<std::size_t>(index)].menuTab = tab;
        tabButtons[static_cast<std::size_t>(index)].menuTabButton = tab;
        tabButtons[static_cast<std::size_t>(index)].menuUI = this;
    }
}

HUDSideMenu::State& HUDSideMenu::state() {
    return Runtime::State<State>();
}

HUDSideMenu::RunState& HUDSideMenu::runState() {
    return Runtime::State<RunState>();
}

void HUDSideMenu::ButtonToggleMenu(bool open) {
    if (state().menuOpen == open) {
        return;
    }
    // The event is raised before menuOpen changes, so a handler that reads the flag at this moment
    // still sees the old value.
    if (HUDEvents::instance() != nullptr) {
        HUDEvents::instance()->MenuToggleEventOLD(open);
    }
    ++(open ? menuOpenAnimations : menuCloseAnimations);
    state().menuOpen = open;
}

void HUDSideMenu::AdvanceMenuOrder(MenuTabs tab) {
    if (runState().achOpenMenusInOrderEarned) {
        return;
    }
    if (!achOpenMenusInOrderProgressing) {
        achOpenMenusInOrderProgressing = tab == MenuTabs::settings;
        return;
    }
    if (tab != NextInMenuOrder(state().menuTabActive)) {
        // A detour ends the run; the next visit to settings starts a new one.
        achOpenMenusInOrderProgressing = false;
        return;
    }
    if (tab == MenuTabs::buildings) {
        runState().achOpenMenusInOrderEarned = true;
        achOpenMenusInOrderProgressing = false;
    }
}

void HUDSideMenu::ButtonChangeTab(MenuTabs tab) {
    if (!firstTabChangeDone) {
        firstTabChangeDone = true;
        for (MenuTab& page : tabs) {
            page.shown = true;
        }
    }
    // The order check compares the new tab with the one being left, so it has to run before
    // menuTabActive is overwritten.
    AdvanceMenuOrder(tab);
    state().menuTabActive = tab;
    EconomyInputs::state().activeMenuTab = tab;
    for (MenuTab& page : tabs) {
        page.canvasEnabled = page.menuTab == tab;
    }
    for (MenuTabButton& tabButton : tabButtons) {
        tabButton.button.ButtonLockInteraction(tabButton.menuTabButton != tab);
    }
}

void HUDSideMenu::OnEnable() {
    // Dropping earlier subscriptions first keeps a repeated enable from handling each event twice.
    OnDisable();
    hub_ = HUDEvents::instance();
    if (hub_ != nullptr) {
        toggleToken_ = hub_->OnMenuToggleEvent.Subscribe([this](bool open) { ButtonToggleMenu(open); });
        changeToken_ = hub_->OnTabChangeEvent.Subscribe([this](MenuTabs tab) { ButtonChangeTab(tab); });
    }
}

void HUDSideMenu::OnDisable() {
    // The tokens are given back only if the hub subscribed to is still the live one; otherwise
    // hub_ may point to a destroyed object and must not be touched.
    if (hub_ != nullptr && hub_ == HUDEvents::instance()) {
        hub_->OnMenuToggleEvent.Unsubscribe(toggleToken_);
        hub_->OnTabChangeEvent.Unsubscribe(changeToken_);
    }
    hub_ = nullptr;
}

void HUDSideMenu::Update() {
    // The upgrades tab button appears with the first building (the building manager decides).
    if (buildingManager != nullptr) {
        TabButton(MenuTabs::upgrades).shown = buildingManager->buttonUpgradesShown;
    }
}

} // namespace vellomir
