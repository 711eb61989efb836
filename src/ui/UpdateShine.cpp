/*
 * Turns the news that a tab has something new into flags for the shines that play.
 * UpdateShineForTab arms a tab by setting its Activate flag; while the menu is open, Update
 * compares the armed tabs with the active one, sets their Shine flags and disarms them once they
 * have been seen. Buildings, ascension and the store have update methods of their own because they
 * also shine inside the tab, and they use a Seen flag to tell "not visited yet" from "visited and
 * left". The menu button's shine is set on arming and cleared by the first Update with the menu
 * open.
 */
#include "ui/UpdateShine.h"

#include "core/Data.h"
#include "core/HUDEvents.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "progression/BuildingManager.h"
#include "ui/HUDSideMenu.h"

namespace vellomir {

namespace {

bool EverAscended() {
    return Data::data() != nullptr && Data::data()->ascendedTimesLifetime > 0;
}

} // namespace

UpdateShine::State& UpdateShine::state() {
    return Runtime::State<State>();
}

void UpdateShine::OnEnable() {
    // Ends any earlier subscriptions first, so a repeated enable does not handle each event twice.
    OnDisable();
    hub_ = HUDEvents::instance();
    if (hub_ != nullptr) {
        shineToken_ = hub_->OnUpdateShineForTab.Subscribe(
            [this](MenuTabs tab, bool reveal) { UpdateShineForTab(tab, reveal); });
        toggleToken_ = hub_->OnMenuToggleEventOLD.Subscribe([this](bool open) { MenuToggle(open); });
    }
}

void UpdateShine::OnDisable() {
    // The tokens belong to the stored hub, so they are handed back only if that hub is still the
    // live one.
    if (hub_ != nullptr && hub_ == HUDEvents::instance()) {
        hub_->OnUpdateShineForTab.Unsubscribe(shineToken_);
        hub_->OnMenuToggleEventOLD.Unsubscribe(toggleToken_);
    }
    hub_ = nullptr;
}

void UpdateShine::Setup() {
    buildingShineActivate = buildingFirstBuyShineActive = false;
    buildingButtonShine = buildingBottomShine = buildingFirstBuyButtonShine = false;
    upgradeShineActivate = upgradeButtonShine = false;
    ascensionShineActivate = ascensionSideButtonShine = ascensionToAscendButtonShine = false;
    shopShineActivate = storeButtonShine = shopFreeAmberShine = shopFreeKeyShine = false;
    achievementShineActivate = achievementButtonShine = false;
    questsShineActivate = questsButtonShine = false;
    SetShown(tutorialHand, false);
}

// Apart from the menu button, the tutorial hand and the entrance, nothing changes on screen here:
// the tab's own shines follow from the next Update with the menu open.
void UpdateShine::UpdateShineForTab(MenuTabs tab, bool useRevealAnimation) {
    // Plays a tab button's entrance and, with enable set, switches the button on first. Upgrades
    // passes false, so its button's enabled state is left alone.
    auto reveal = [this, useRevealAnimation](MenuTabs revealed, bool enable) {
        if (!useRevealAnimation || sideMenu == nullptr) {
            return;
        }
        MenuTabButton& button = sideMenu->TabButton(revealed);
        if (enable) {
            button.ToggleEnable(true);
        }
        ++button.unlockAnimationsPlayed;
    };
    switch (tab) {
    case MenuTabs::buildings:
        // Remembers where the list stands now; UpdateBuildings ends the bottom shine as soon as
        // the list has moved from there.
        buildingYPosition = buildingContentY;
        buildingShineSeen = false;
        buildingShineActivate = true;
        // Only a player who has never ascended and owns no building gets the hand and the
        // first-buy shine.
        if (!EverAscended() && BuildingManager::state().buildingsTotal == 0) {
            buildingFirstBuyShineActive = true;
            SetShown(tutorialHand, true);
        }
        break;
    case MenuTabs::upgrades:
        upgradeShineActivate = true;
        reveal(tab, false);
        break;
    case MenuTabs::ascension:
        ascensionShineActivate = true;
        reveal(tab, true);
        break;
    case MenuTabs::achievements:
        achievementShineActivate = true;
        reveal(tab, true);
        break;
    case MenuTabs::quests:
        questsShineActivate = true;
        state().questsButtonPressed = false;
        reveal(tab, true);
        break;
    case MenuTabs::amberStore:
        shopShineActivate = true;
        // Presses from an earlier arming must not count, or the store's shines would end as soon
        // as the tab is opened.
        state().shopFreeAmberButtonPressed = false;
        state().shopFreeKeyButtonPressed = false;
        reveal(tab, true);
        break;
    case MenuTabs::settings:
        break;
    }
    // Reached for every tab, settings included, although settings arms no shine of its own.
    menuButtonShine = true;
}

void UpdateShine::MenuToggle(bool /*open*/) {
    SetShown(tutorialHand, false);
}

void UpdateShine::Update() {
    // With the menu closed all flags keep their values, so armed tabs wait for the next opening.
    if (!HUDSideMenu::state().menuOpen) {
        return;
    }
    const MenuTabs active = HUDSideMenu::state().menuTabActive;
    UpdateBuildings(active);
    // Runs after UpdateBuildings, which may clear the same button shine, and so has the last word:
    // the shine stays set until a first building is owned or the player has ascended.
    if (buildingFirstBuyShineActive) {
        if (EverAscended() || BuildingManager::state().buildingsTotal > 0) {
            buildingFirstBuyShineActive = false;
            buildingFirstBuyButtonShine = false;
        } else {
            buildingFirstBuyButtonShine = true;
        }
    }
    UntilSeen(MenuTabs::upgrades, active, upgradeShineActivate, upgradeButtonShine);
    UntilSeen(MenuTabs::achievements, active, achievementShineActivate, achievementButtonShine);
    UntilSeen(MenuTabs::quests, active, questsShineActivate, questsButtonShine);
    UpdateAscension(active);
    UpdateStore(active);
    menuButtonShine = false;
}

// Both flags end up equal. With quests armed while upgrades is open, both are true; once quests is
// the active tab both turn false, and leaving it again does not relight the button.
void UpdateShine::UntilSeen(MenuTabs tab, MenuTabs active, bool& activate, bool& shine) {
    if (!activate) {
        return;
    }
    shine = active != tab;
    activate = shine;
}

void UpdateShine::UpdateBuildings(MenuTabs active) {
    if (!buildingShineActivate) {
        return;
    }
    if (active != MenuTabs::buildings) {
        // Before the first visit the tab button shines; after a visit, being on another tab ends
        // every buildings shine.
        if (!buildingShineSeen) {
            buildingButtonShine = true;
            return;
        }
        buildingShineActivate = false;
        buildingButtonShine = buildingBottomShine = buildingFirstBuyButtonShine = false;
        return;
    }
    buildingShineSeen = true;
    buildingButtonShine = false;
    // The exact float comparison works because buildingYPosition is a copy of buildingContentY.
    // Armed at 120 and scrolled to 80, the two differ and the shine ends.
    buildingBottomShine = buildingContentY == buildingYPosition && buildingContentY >= 0.1f &&
                          BuildingManager::state().buildingsDiscovered > bottomShineBuildingsDiscovered;
    if (!buildingBottomShine) {
        // One failed check disarms the tab, so scrolling back does not bring the bottom shine
        // back. With only six buildings discovered this happens in the first frame on the tab.
        buildingShineActivate = false;
    }
}

// The side button shines until the tab is opened, then the ascend button shines while the tab
// stays open; leaving it ends both.
void UpdateShine::UpdateAscension(MenuTabs active) {
    if (!ascensionShineActivate) {
        return;
    }
    if (active == MenuTabs::ascension) {
        ascensionShineSeen = true;
        ascensionSideButtonShine = false;
        ascensionToAscendButtonShine = true;
    } else if (ascensionShineSeen) {
        ascensionToAscendButtonShine = false;
        ascensionShineActivate = false;
    } else {
        ascensionSideButtonShine = true;
    }
}

void UpdateShine::UpdateStore(MenuTabs active) {
    if (!shopShineActivate) {
        return;
    }
    if (active == MenuTabs::amberStore) {
        shopShineSeen = true;
        storeButtonShine = false;
        shopFreeAmberShine = !state().shopFreeAmberButtonPressed;
        shopFreeKeyShine = !state().shopFreeKeyButtonPressed;
        if (state().shopFreeAmberButtonPressed || state().shopFreeKeyButtonPressed) {
            shopShineActivate = false;
        }
    } else if (shopShineSeen) {
        // Leaving the store after a visit ends all its shines, even if neither free item was
        // taken.
        storeButtonShine = shopFreeAmberShine = shopFreeKeyShine = false;
        shopShineActivate = false;
    } else {
        storeButtonShine = true;
    }
}

} // namespace vellomir
