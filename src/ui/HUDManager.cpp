/*
 * Runs the main HUD: it shows or hides controls by game mode and unlocks, writes the money, energy
 * and event texts, and shows toasts one after another. Events subscribed in OnEnable bring in
 * unlocks, tab changes and toasts. Update then advances the research list scroll and the toast
 * queue, and LateUpdate writes the money texts. Start must run before LateUpdate, because it keeps
 * the authored texts as templates. Sorting and laying out the research list is coordinated through
 * flags in EconomyOutputs.
 */
#include "ui/HUDManager.h"

#include "abilities/AbilityController.h"
#include "core/AbilityEnergy.h"
#include "core/Data.h"
#include "core/HUDEvents.h"
#include "core/MainControllerState.h"
#include "core/NumberFormatting.h"
#include "core/PlayerEvents.h"
#include "core/TagReferences.h"
#include "core/TextFormat.h"
#include "core/UpgradeEvents.h"
#include "engine/Animator.h"
#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "fireflies/FireflyEvents.h"
#include "localization/LanguageManager.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "runner/PlayerController.h"
#include "ui/HUDHooks.h"
#include "ui/HUDSideMenu.h"
#include "ui/UnlockButtonAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vellomir {

namespace {

bool NormalMode() {
    return MainControllerState::Live().gameMode == GameMode::normal;
}

} // namespace

void HUDManager::Start() {
    SetShown(doubleIncomeButton, false);
    // LateUpdate overwrites moneyText, so the authored text with its place for the number is
    // copied first. A text without that place is only logged; play goes on.
    moneyTextBase = moneyText;
    if (!HasFirstPlace(moneyTextBase)) {
        ErrorLog::Write("moneyText missing formatting space");
    }
    moneyPerSecondTextBase = moneyPerSecondText;
    if (!HasFirstPlace(moneyPerSecondTextBase)) {
        ErrorLog::Write("moneyPerSecondText missing formatting space");
    }
}

void HUDManager::OnEnable() {
    OnDisable();
    hudEvents_ = HUDEvents::instance();
    playerEvents_ = PlayerEvents::instance();
    upgradeEvents_ = UpgradeEvents::instance();
    if (playerEvents_ != nullptr) {
        // The order in this list matters: OnDisable finds each token by its index and expects
        // exactly two.
        playerTokens_ = {playerEvents_->OnSpeedUp.Subscribe([this](int) { WriteSpeedStepTexts(); }),
                         playerEvents_->OnSpeedReset.Subscribe([this](bool) { WriteSpeedStepTexts(); })};
    }
    if (upgradeEvents_ != nullptr) {
        upgradeTokens_ = {
            upgradeEvents_->OnUpgradeModifierRecalculate.Subscribe([this] { RecheckUpgrades(); }),
            upgradeEvents_->OnAscending.Subscribe([this] { Ascended(); })};
    }
    if (hudEvents_ != nullptr) {
        // As above, the order here is the order of the six indices in OnDisable; a new
        // subscription needs a matching Unsubscribe there and a new size check, or none of these
        // tokens would be returned.
        hudTokens_ = {
            hudEvents_->OnToastEvent.Subscribe(
                [this](const std::string& text, bool error) { InstantiateToastEvent(text, error); }),
            hudEvents_->OnAchievementEarn.Subscribe(
                [this](const std::string& title, Achievement* achievement) {
                    InstantiateAchievement(title, achievement);
                }),
            hudEvents_->OnCustomizationUnlock.Subscribe(
                [this](Skin* skin, Dye* dye) { InstantiateCustomizationUnlock(skin, dye); }),
            hudEvents_->OnMenuToggleEventOLD.Subscribe([this](bool open) { MenuToggle(open); }),
            hudEvents_->OnTabChangedEvent.Subscribe([this](MenuTabs tab) { TabChanged(tab); }),
            // A key from a firefly shows on the daily key display at once.
            hudEvents_->OnKeyCountUpdate.Subscribe([this] { CheckDailyFlyingKey(); }),
        };
    }
}

void HUDManager::OnDisable() {
    // Only the hubs still live are told; a rebuilt scene's hubs never knew these tokens.
    if (playerEvents_ != nullptr && playerEvents_ == PlayerEvents::instance() && playerTokens_.size() == 2) {
        playerEvents_->OnSpeedUp.Unsubscribe(playerTokens_[0]);
        playerEvents_->OnSpeedReset.Unsubscribe(playerTokens_[1]);
    }
    if (upgradeEvents_ != nullptr && upgradeEvents_ == UpgradeEvents::instance() &&
        upgradeTokens_.size() == 2) {
        upgradeEvents_->OnUpgradeModifierRecalculate.Unsubscribe(upgradeTokens_[0]);
        upgradeEvents_->OnAscending.Unsubscribe(upgradeTokens_[1]);
    }
    if (hudEvents_ != nullptr && hudEvents_ == HUDEvents::instance() && hudTokens_.size() == 6) {
        hudEvents_->OnToastEvent.Unsubscribe(hudTokens_[0]);
        hudEvents_->OnAchievementEarn.Unsubscribe(hudTokens_[1]);
        hudEvents_->OnCustomizationUnlock.Unsubscribe(hudTokens_[2]);
        hudEvents_->OnMenuToggleEventOLD.Unsubscribe(hudTokens_[3]);
        hudEvents_->OnTabChangedEvent.Unsubscribe(hudTokens_[4]);
        hudEvents_->OnKeyCountUpdate.Unsubscribe(hudTokens_[5]);
    }
    // Cleared even when nothing was unsubscribed, so a repeated call finds null pointers and does
    // nothing.
    hudEvents_ = nullptr;
    playerEvents_ = nullptr;
    upgradeEvents_ = nullptr;
    hudTokens_.clear();
    playerTokens_.clear();
    upgradeTokens_.clear();
}

void HUDManager::Setup() {
    UpdateGameModeDisplay();
    // An unsorted tab makes Update lay out and scroll the research list the next time that tab is
    // active.
    EconomyOutputs::state().upgradeTabSorted = false;
    CheckDailyFlyingKey();
}

void HUDManager::UpdateGameModeDisplay() {
    const Upgrades& unlocks = Upgrade::state().upgrade;
    if (!NormalMode()) {
        // Outside the normal game both speed step displays show whatever the unlocks say, and the
        // menu tabs and element menu keep the state they had.
        SetShown(shurikenVortexButton, false);
        SetShown(ropeHookButton, false);
        SetShown(energyButton, false);
        SetShown(goldIncomeHud, false);
        SetShown(speedStepCounterHUD, true);
        SetShown(speedStepCoinMultiplierHUD, true);
    } else {
        if (hudSideMenu != nullptr) {
            hudSideMenu->TabButton(MenuTabs::achievements).ToggleEnable(unlocks.achievementsUnlocked);
            hudSideMenu->TabButton(MenuTabs::ascension).ToggleEnable(unlocks.ascensionUnlocked);
            hudSideMenu->TabButton(MenuTabs::amberStore).ToggleEnable(unlocks.dragonShopUnlocked);
            hudSideMenu->TabButton(MenuTabs::quests).ToggleEnable(unlocks.challengesUnlocked);
        }
        // Unlike RecheckUpgrades, this sets each control both ways and without animation, so an
        // unlock that is no longer set hides its control here.
        SetShown(shurikenVortexButton, unlocks.shurikenVortexUnlocked);
        SetShown(ropeHookButton, unlocks.ropeHookUnlocked);
        SetShown(energyButton, unlocks.energyUnlocked);
        SetShown(elementUpgradeMenu, unlocks.elementUnlocked);
        SetShown(speedStepCounterHUD, unlocks.speedStepUnlocked);
        SetShown(speedStepCoinMultiplierHUD, unlocks.speedStepCoinMultiplierUnlocked);
        SetShown(goldIncomeHud, true);
    }
    DoubleIncomeAvailableCheck();
    WriteSpeedStepTexts();
    CheckDailyFlyingKey();
}

void HUDManager::WriteSpeedStepTexts() {
    textSpeedStepMax = std::to_string(SpeedStepMax::state().speedStepMaxEffective);
    textSpeedStepNow = std::to_string(PlayerController::state().speedStepNow);
}

// Only turns a control on. The activeSelf test keeps the unlock animation to the moment the
// control appears, although RecheckUpgrades runs on every recalculation; afterwards the control is
// already active and is skipped.
void HUDManager::RevealUnlocked(GameObject* control, bool unlocked, bool animateWithTrigger) {
    if (control == nullptr || !unlocked || control->activeSelf()) {
        return;
    }
    control->SetActive(true);
    if (animateWithTrigger) {
        if (Animator* animator = control->GetComponent<Animator>()) {
            animator->SetTrigger(TagReferences::animationUnlock);
        }
    } else if (unlockButtonAnimation != nullptr) {
        unlockButtonAnimation->UnlockButtonsAnimation(*control);
    }
}

void HUDManager::RecheckUpgrades() {
    if (!NormalMode()) {
        return;
    }
    const Upgrades& unlocks = Upgrade::state().upgrade;
    RevealUnlocked(shurikenVortexButton, unlocks.shurikenVortexUnlocked, true);
    RevealUnlocked(ropeHookButton, unlocks.ropeHookUnlocked, true);
    RevealUnlocked(energyButton, unlocks.energyUnlocked, false);
    // Not done through RevealUnlocked because the object shown and the one animated differ: the
    // menu appears, its button plays the animation.
    if (unlocks.elementUnlocked && elementUpgradeMenu != nullptr && !elementUpgradeMenu->activeSelf()) {
        elementUpgradeMenu->SetActive(true);
        if (elementUpgradeMenuButton != nullptr && unlockButtonAnimation != nullptr) {
            unlockButtonAnimation->UnlockButtonsAnimation(*elementUpgradeMenuButton);
        }
    }
    RevealUnlocked(speedStepCounterHUD, unlocks.speedStepUnlocked, false);
    RevealUnlocked(speedStepCoinMultiplierHUD, unlocks.speedStepCoinMultiplierUnlocked, false);
    WriteSpeedStepTexts();
    CheckDailyFlyingKey();
}

void HUDManager::Ascended() {
    EconomyOutputs::state().upgradeTabSorted = false;
    DoubleIncomeAvailableCheck();
}

bool HUDManager::DoubleIncomeAvailable() {
    const PlayerData* record = Data::data().get();
    // Strictly more than twice gpsRaw must be banked: with gpsRaw 50, a bank of 100 is not enough
    // and 101 is. Without a record nothing is offered.
    return NormalMode() && record != nullptr && record->awayIncomeBanked > 2 * record->gpsRaw;
}

void HUDManager::DoubleIncomeAvailableCheck() {
    const bool available = DoubleIncomeAvailable();
    SetShown(doubleIncomeButton, available);
    if (available) {
        // The advertisement mark only where pressing it really plays one; otherwise it says what it is.
        const PlayerData& record = *Data::data();
        // ButtonDoubleIdleIncome tests the same two things, so the mark and the press must change
        // together.
        const bool advertised = !record.vipStatus && HUDHooks::state().requestDoubleIncomeAdvertisement;
        doubleIncomeText =
            (advertised ? std::string("<sprite=7>") : LanguageManager::GetTranslation("HUD.AWAYBANK")) +
            " +" + NumberFormatting::ReturnNumberFormatted(record.awayIncomeBanked) + " <sprite=9>";
    }
}

void HUDManager::ShowWelcomeBack(std::string timeAway, double goldEarned) {
    welcomeBack = {true, std::move(timeAway), goldEarned};
}

void HUDManager::ButtonCloseWelcomeBack() {
    welcomeBack.open = false;
}

void HUDManager::ButtonDoubleIdleIncome() {
    const PlayerData* record = Data::data().get();
    if (record == nullptr) {
        return;
    }
    // A VIP, or a game with no advertisement hook, goes straight on; otherwise this only asks, and
    // the button stays until IdleIncomeSuccesful is called.
    if (record->vipStatus || !HUDHooks::state().requestDoubleIncomeAdvertisement) {
        IdleIncomeSuccesful();
        return;
    }
    HUDHooks::state().requestDoubleIncomeAdvertisement();
}

// Reached directly or after the advertisement. awayIncomeBanked is not touched here: anything
// beyond hiding the button and clearing its text is left to idleIncomeBankOpen, when one is set.
void HUDManager::IdleIncomeSuccesful() {
    doubleIncomeText.clear();
    SetShown(doubleIncomeButton, false);
    if (idleIncomeBankOpen) {
        idleIncomeBankOpen();
    }
}

void HUDManager::CheckDailyFlyingKey() {
    const PlayerData* record = Data::data().get();
    // At most one of the got and not-got marks shows: they follow eventDailyKeyDropGot in opposite
    // ways, and all three objects are hidden when the drop is locked or there is no record.
    if (Upgrade::state().upgrade.eventUnlockedKeyDrop && record != nullptr) {
        SetShown(flyingKeyMainObject, true);
        SetShown(flyingKeyNotGot, !record->eventDailyKeyDropGot);
        SetShown(flyingKeyGot, record->eventDailyKeyDropGot);
        return;
    }
    SetShown(flyingKeyMainObject, false);
    SetShown(flyingKeyNotGot, false);
    SetShown(flyingKeyGot, false);
}

void HUDManager::ButtonOpenAscensionTab() {
    // An open menu is left on the tab the player chose. Otherwise the menu opens before its tab is
    // activated.
    if (HUDSideMenu::state().menuOpen || hudSideMenu == nullptr) {
        return;
    }
    hudSideMenu->ButtonToggleMenu(true);
    hudSideMenu->TabButton(MenuTabs::ascension).ButtonActivate();
}

void HUDManager::UnlockUpgradeButton() {
    if (hudSideMenu != nullptr) {
        hudSideMenu->TabButton(MenuTabs::upgrades).ToggleEnable(true);
    }
}

void HUDManager::InstantiateToastEvent(const std::string& text, bool error) {
    toastEventConveyorList.push_back({text, nullptr, nullptr, nullptr, ToastType::fireflyEvent, error});
}

void HUDManager::InstantiateAchievement(const std::string& title, Achievement* achievement) {
    toastEventConveyorList.push_back({title, achievement, nullptr, nullptr, ToastType::achievement, false});
}

void HUDManager::InstantiateCustomizationUnlock(Skin* skin, Dye* dye) {
    // A dye wins when both are given, and a call with neither queues nothing.
    if (dye != nullptr) {
        toastEventConveyorList.push_back({{}, nullptr, nullptr, dye, ToastType::dyeUnlock, false});
    } else if (skin != nullptr) {
        toastEventConveyorList.push_back({{}, nullptr, skin, nullptr, ToastType::skinUnlock, false});
    }
}

void HUDManager::MenuToggle(bool open) {
    if (open) {
        // A counter rather than a flag, so two requests between reads can still be told from one.
        ++buildingListScrollToTopRequests;
    }
}

void HUDManager::TabChanged(MenuTabs tab) {
    switch (tab) {
    case MenuTabs::upgrades:
        // The first visit, or one after an absence longer than the deadline, asks for a sort and a
        // scroll; a quicker return asks for neither.
        if (timeNotInUpgradeTab > timeNotInUpgradeTabDeadline || !firstSortDoneUpgradeTab) {
            EconomyOutputs::state().upgradeTabSorted = false;
            firstSortDoneUpgradeTab = true;
            if (HUDEvents::instance() != nullptr) {
                HUDEvents::instance()->UpgradeTabSort();
            }
        }
        timeNotInUpgradeTab = 0;
        break;
    case MenuTabs::buildings:
        ++buildingListScrollToTopRequests;
        break;
    case MenuTabs::ascension:
    case MenuTabs::achievements:
    case MenuTabs::quests:
    case MenuTabs::amberStore:
    case MenuTabs::settings:
        break;
    }
    tabActivePrevious = tab;
}

void HUDManager::Update() {
    const float deltaTime = Time::state().deltaTime;
    // The research list scrolls to the first tier not complete once it has been laid out.
    if (HUDSideMenu::state().menuTabActive == MenuTabs::upgrades &&
        !EconomyOutputs::state().upgradeTabSorted) {
        if (!upgradeLayoutCalled) {
            upgradeLayoutCalled = true;
            EconomyOutputs::state().upgradeLayoutUpdateNeeded = true;
        } else if (!EconomyOutputs::state().upgradeLayoutUpdateNeeded) {
            const int tiers = UpgradeManager::instance() != nullptr
                                  ? static_cast<int>(UpgradeManager::instance()->tiers.size())
                                  : 0;
            // std::clamp needs an upper bound no lower than 0, so an empty list skips the scroll
            // but still counts as sorted. With 5 tiers, a tierCompleteLowest of 7 becomes 4.
            if (tiers > 0) {
                upgradeListScrollTier = std::clamp(UpgradeManager::state().tierCompleteLowest, 0, tiers - 1);
                ++upgradeListScrollRequests;
            }
            upgradeLayoutCalled = false;
            EconomyOutputs::state().upgradeTabSorted = true;
        }
    }
    // A changed research list is given a moment to lay itself out before it is scrolled.
    if (EconomyOutputs::state().upgradeLayoutUpdateNeeded) {
        // Runs on whatever tab is open, so a pending layout still settles after the player leaves
        // the research tab.
        timer += deltaTime;
        if (timer >= layoutSettleSeconds) {
            EconomyOutputs::state().upgradeLayoutUpdateNeeded = false;
            timer = 0;
        }
    }
    if (tabActivePrevious != MenuTabs::upgrades) {
        timeNotInUpgradeTab += deltaTime;
    }
    ShowEnergy();
    ShowFireflyEvents();
    ToastConveyor(deltaTime);
}

void HUDManager::ShowEnergy() {
    const PlayerData* record = Data::data().get();
    // Rounded down and held at 0 or more: 125.7 becomes 125 and reads 2:05, and a negative timer
    // reads 0:00, as does a missing record.
    const long seconds =
        record != nullptr ? std::max(0L, static_cast<long>(std::floor(record->energyTimerNow))) : 0;
    char text[24];
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    energyTimerText = text;
    // A full timer is tested first, so it shows green even while energy is on.
    if (AbilityEnergy::state().energyTimerPercent >= 1) {
        energyTimerColour = EnergyTextColour::green;
    } else if (AbilityEnergy::state().energyOn) {
        energyTimerColour = EnergyTextColour::red;
    } else {
        energyTimerColour = EnergyTextColour::white;
    }
}

void HUDManager::ShowFireflyEvents() {
    const FireflyEvents* events = FireflyEvents::instance();
    if (events == nullptr) {
        eventTimerLines.clear();
        eventCue = EventCue::none;
        return;
    }
    eventTimerLines = events->TimerLines();
    // The stage glows in the colour of the strongest event running.
    using Type = FireflyEventType;
    eventCue = EventCue::none;
    // The first running type ends the search, so the order of this list is the priority: with
    // samuraiFrenzy and increaseGps both active the cue is frenzy.
    for (const auto& [type, cue] : {std::pair{Type::samuraiFrenzy, EventCue::frenzy},
                                    std::pair{Type::increaseGpsBIG, EventCue::greatBlessing},
                                    std::pair{Type::increaseGps, EventCue::blessing},
                                    std::pair{Type::enemyCoinDropMultiply, EventCue::luckyCoins},
                                    std::pair{Type::gemstoneFever, EventCue::gemstoneFever}}) {
        // Captured by copy: clang 14 cannot capture a structured binding itself.
        const bool running =
            std::any_of(FireflyEvents::state().events.begin(), FireflyEvents::state().events.end(),
                        [type = type](const FireflyEvent& event) {
                            return event.eventType == type && event.eventActive;
                        });
        if (running) {
            eventCue = cue;
            return;
        }
    }
}

void HUDManager::LateUpdate() {
    moneyPerSecondText = FilledOrAsWritten(
        moneyPerSecondTextBase,
        {NumberFormatting::ReturnNumberFormatted(BuildingManager::state().moneyPerSecond), "<sprite=10>"});
    if (const PlayerData* record = Data::data().get()) {
        moneyText = MoneyTextOf(record->GoldNow());
    }
}

std::string HUDManager::MoneyTextOf(double gold) const {
    return FilledOrAsWritten(moneyTextBase, {NumberFormatting::ReturnNumberFormatted(gold)});
}

// The toast on screen stays at the front of the queue until this call, so erasing the first entry
// removes the shown one. The flag, handle and timer are reset together; a timer left as it was
// would cut the next toast short.
void HUDManager::CloseToastOnScreen() {
    if (ToastEvent* toast = toastOn.Get()) {
        toast->CloseToastEvent();
    }
    if (!toastEventConveyorList.empty()) {
        toastEventConveyorList.erase(toastEventConveyorList.begin());
    }
    toastIsOn = false;
    toastOn.Reset();
    timerToastUpFor = 0;
}

void HUDManager::ToastConveyor(float deltaTime) {
    if (!NormalMode()) {
        // Leaving the normal game ends the toast on screen, while the entries behind it wait in
        // the queue for the return.
        if (toastIsOn) {
            if (ToastEvent* toast = toastOn.Get()) {
                toast->ToastStartAnimationDone();
            }
            CloseToastOnScreen();
        }
        return;
    }
    if (toastEventConveyorList.empty()) {
        return;
    }
    if (!toastIsOn) {
        if (toastSpawnPoint == nullptr) {
            return;
        }
        // A reference into the queue, so the entry must stay there until its type has picked the
        // display time below.
        const ToastEventDetails& next = toastEventConveyorList.front();
        GameObject& object = gameObject().scene().CreateObject("Toast", toastSpawnPoint);
        ToastEvent& toast = object.AddComponent<ToastEvent>();
        toast.toastType = next.toastType;
        toast.Setup(next.text, next.achievement, next.skin, next.dye, next.error);
        toastOn = Handle<ToastEvent>(toast);
        toastIsOn = true;
        if (next.toastType == ToastType::fireflyEvent) {
            timerToastMaxTimer = textToastSeconds;
        } else {
            timerToastMaxTimer = otherToastSeconds;
            HUDHooks::PlaySound("achievementEarn");
        }
    }
    ToastEvent* toast = toastOn.Get();
    // An error toast does not age, so it stays until it starts closing, is gone or the mode
    // changes.
    if (toast != nullptr && !toast->errorToast) {
        timerToastUpFor += deltaTime;
    }
    // A handle that no longer finds its toast counts as closed, otherwise the queue would stand
    // still behind it. The next entry is created on a later call, not in this one.
    if (timerToastUpFor >= timerToastMaxTimer || toast == nullptr || toast->toastClosing) {
        CloseToastOnScreen();
    }
}

} // namespace vellomir
