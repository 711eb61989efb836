#pragma once

#include "core/AchieveCategory.h"
#include "core/MenuTabs.h"
#include "core/PopoutMenu.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <string>

namespace vellomir {

class Achievement;
struct Skin;
struct Dye;

/// The hub for what the menus, toasts and counters on screen must hear.
class HUDEvents : public Component, public SingleInstance<HUDEvents> {
public:
    /// toast rich text, error (an error toast stays until the player closes it)
    Event<const std::string&, bool> OnToastEvent;
    Event<const std::string&, Achievement*> OnAchievementEarn;
    /// one of the two is given
    Event<Skin*, Dye*> OnCustomizationUnlock;
    /// request to open or close the side menu
    Event<bool> OnMenuToggleEvent;
    /// the side menu has been opened or closed
    Event<bool> OnMenuToggleEventOLD;
    Event<PopoutMenu> OnCallPopoutMenu;
    Event<PopoutMenu> OnPopoutCloseOne;
    Event<> OnPopoutCloseAll;
    Event<> OnAmberCountUpdate;
    Event<> OnKeyCountUpdate;
    Event<> OnStarCountUpdate;
    /// request to switch the side menu to this tab
    Event<MenuTabs> OnTabChangeEvent;
    /// this tab is now shown
    Event<MenuTabs> OnTabChangedEvent;
    Event<> OnUpgradeTabSort;
    /// something new can be seen on this tab; with the reveal animation or not
    Event<MenuTabs, bool> OnUpdateShineForTab;
    Event<int, int> OnAchievementButtonPress;
    Event<AchieveCategory> OnAchievementCategoryOpen;
    /// the player did something
    Event<> OnAnyAction;
    Event<> OnOrientationChange;
    /// The buildings unlocked the buy-quantity selector; with `true` for the first time in this game.
    Event<bool> OnBuyQuantityUnlock;
    Event<> OnCloudStatusUpdate;

    void ToastEvent(const std::string& toast, bool error) { OnToastEvent.Raise(toast, error); }
    void ToastAchievement(const std::string& title, Achievement* achievement) {
        OnAchievementEarn.Raise(title, achievement);
    }
    void ToastCustomizationUnlock(Skin* skin, Dye* dye) { OnCustomizationUnlock.Raise(skin, dye); }
    void MenuToggleEvent(bool open) { OnMenuToggleEvent.Raise(open); }
    void MenuToggleEventOLD(bool open) { OnMenuToggleEventOLD.Raise(open); }
    void CallPopoutMenu(PopoutMenu calledMenu) { OnCallPopoutMenu.Raise(calledMenu); }
    void PopoutCloseOne(PopoutMenu closeMenu) { OnPopoutCloseOne.Raise(closeMenu); }
    void PopoutCloseAll() { OnPopoutCloseAll.Raise(); }
    void AmberCountUpdate() { OnAmberCountUpdate.Raise(); }
    void KeyCountUpdate() { OnKeyCountUpdate.Raise(); }
    void StarCountUpdate() { OnStarCountUpdate.Raise(); }
    void TabChangeEvent(MenuTabs tabNowActive) { OnTabChangeEvent.Raise(tabNowActive); }
    void TabChangedEvent(MenuTabs tabNowActive) { OnTabChangedEvent.Raise(tabNowActive); }
    void UpgradeTabSort() { OnUpgradeTabSort.Raise(); }
    void UpdateShineForTab(MenuTabs tabUpdated, bool useRevealAnimation) {
        OnUpdateShineForTab.Raise(tabUpdated, useRevealAnimation);
    }
    void AchievementButtonPress(int listID, int ID) { OnAchievementButtonPress.Raise(listID, ID); }
    void AchievementCategoryOpen(AchieveCategory category) { OnAchievementCategoryOpen.Raise(category); }
    void AnyAction() { OnAnyAction.Raise(); }
    void OrientationChange() { OnOrientationChange.Raise(); }
    void BuyQuantityUnlock(bool firstUnlock) { OnBuyQuantityUnlock.Raise(firstUnlock); }
    void CloudStatusUpdate() { OnCloudStatusUpdate.Raise(); }
};

} // namespace vellomir
