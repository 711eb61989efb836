/*
 * Checks what a side menu does on its own: when opening and closing is reported and animated,
 * which tab buttons accept a press, and what order of tabs earns the menu order achievement. The
 * fixture subscribes to the hub and records the open flags and tabs it hears, so a test can
 * compare a whole sequence and notice a surplus event as well as a lost one. Open flag, active tab
 * and achievement live in static state shared between tests, so SetUp resets them first.
 */
#include "core/HUDEvents.h"
#include "engine/Runtime.h"
#include "support/QuietLog.h"
#include "ui/HUDSideMenu.h"

#include <gtest/gtest.h>
#include <vector>

namespace vellomir {
namespace {

// A side menu on its own, with the hub it talks through.
class SideMenu : public QuietLog {
protected:
    void SetUp() override {
        QuietLog::SetUp();
        HUDSideMenu::state().menuOpen = false;
        HUDSideMenu::state().menuTabActive = MenuTabs::buildings;
        HUDSideMenu::runState().achOpenMenusInOrderEarned = false;
        hub.OnMenuToggleEventOLD.Subscribe([this](bool open) { toggles.push_back(open); });
        hub.OnTabChangedEvent.Subscribe([this](MenuTabs tab) { changes.push_back(tab); });
        // Buildings is already the active tab, so this call must raise no tab change: the tests
        // compare `changes` from its first element.
        menu.ButtonChangeTab(MenuTabs::buildings);
    }
    void Press(MenuTabs tab) { menu.TabButton(tab).ButtonActivate(); }

    Runtime runtime;
    HUDEvents hub;
    HUDSideMenu menu;
    std::vector<bool> toggles;
    std::vector<MenuTabs> changes;
};

TEST_F(SideMenu, OpeningAnOpenMenuRaisesNothingAndPlaysNoAnimation) {
    menu.ButtonToggleMenu(true);
    menu.ButtonToggleMenu(true);
    EXPECT_EQ(toggles, std::vector<bool>{true});
    EXPECT_EQ(menu.menuOpenAnimations, 1);
    menu.ButtonToggleMenu(false);
    menu.ButtonToggleMenu(false);
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(menu.menuCloseAnimations, 1);
}

TEST_F(SideMenu, ActiveTabsButtonCannotBePressedAgain) {
    Press(MenuTabs::upgrades);
    Press(MenuTabs::upgrades);
    EXPECT_EQ(changes, std::vector<MenuTabs>{MenuTabs::upgrades});
    EXPECT_EQ(HUDSideMenu::state().menuTabActive, MenuTabs::upgrades);
    EXPECT_TRUE(menu.tabs[static_cast<std::size_t>(MenuTabs::upgrades)].canvasEnabled);
    EXPECT_FALSE(menu.tabs[static_cast<std::size_t>(MenuTabs::buildings)].canvasEnabled);
}

TEST_F(SideMenu, HiddenTabButtonIgnoresPresses) {
    menu.TabButton(MenuTabs::ascension).ToggleEnable(false);
    Press(MenuTabs::ascension);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(menu.TabButton(MenuTabs::ascension).canvasGroupAlpha, 0.0f);
}

TEST_F(SideMenu, OpeningTheTabsBottomUpEarnsTheMenuOrderAchievementAndADetourRestartsIt) {
    using enum MenuTabs;
    const std::vector<MenuTabs> inOrder{settings,  amberStore, quests,   achievements,
                                        ascension, upgrades,   buildings};
    // A wrong tab ends the run and the right ones after it do not resume it; only settings begins
    // a new one, as the third case does with its second settings.
    const struct {
        const char* name;
        std::vector<MenuTabs> tabs;
        bool earned;
    } cases[] = {
        {"in order", inOrder, true},
        {"detour",
         {settings, amberStore, upgrades, quests, achievements, ascension, upgrades, buildings},
         false},
        {"restarted after a detour",
         {settings, quests, settings, amberStore, quests, achievements, ascension, upgrades, buildings},
         true},
        {"not from settings", {amberStore, quests, achievements, ascension, upgrades, buildings}, false},
    };
    for (const auto& example : cases) {
        // An earned flag would stay true into the detour case and fail it, and `menu` carries its
        // progress flag from case to case too.
        HUDSideMenu::runState().achOpenMenusInOrderEarned = false;
        menu.achOpenMenusInOrderProgressing = false;
        menu.ButtonChangeTab(buildings);
        for (MenuTabs tab : example.tabs) {
            menu.ButtonChangeTab(tab);
        }
        EXPECT_EQ(HUDSideMenu::runState().achOpenMenusInOrderEarned, example.earned) << example.name;
    }
}

} // namespace
} // namespace vellomir
