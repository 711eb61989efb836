#pragma once

#include "core/MenuTabs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"
#include "ui/ToastEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace vellomir {

class GameObject;
class HUDEvents;
class HUDSideMenu;
class PlayerEvents;
class UnlockButtonAnimation;
class UpgradeEvents;

/// The always-visible layer over the running game: gold and gold per second, the speed-step
/// displays, the double-income button, the daily flying key, the controls that research unlocks, and
/// the toast queue that shows one toast at a time. It also keeps the research list scrolled to the
/// player's frontier. It holds what the HUD shows; it never draws.
class HUDManager : public Component, public SingleInstance<HUDManager> {
public:
    /// The energy text's colour: full, draining, resting.
    enum class EnergyTextColour { white, green, red };
    /// The look the stage takes while a timed firefly event runs.
    enum class EventCue { none, blessing, greatBlessing, luckyCoins, frenzy, gemstoneFever };

    /// Seconds away from the research tab after which it scrolls to the frontier again.
    static constexpr float timeNotInUpgradeTabDeadline = 30.0f;
    /// How long a text toast and the other toasts stay on screen.
    static constexpr float textToastSeconds = 3.0f;
    static constexpr float otherToastSeconds = 5.0f;
    /// Seconds a changed research list is given to lay itself out before it is scrolled.
    static constexpr float layoutSettleSeconds = 0.1f;

    /// Pays the away-income bank a second time (`MainController::IdleIncomeBankOpen`, wired by the scene).
    std::function<void()> idleIncomeBankOpen;
    GameObject* doubleIncomeButton = nullptr;
    HUDSideMenu* hudSideMenu = nullptr;
    UnlockButtonAnimation* unlockButtonAnimation = nullptr;
    /// Where toasts appear; each toast is an object under it.
    GameObject* toastSpawnPoint = nullptr;
    /// Toasts waiting; entry 0 is the one on screen while `toastIsOn`.
    std::vector<ToastEventDetails> toastEventConveyorList;
    /// The gold and gold-per-second display (hidden in a challenge).
    GameObject* goldIncomeHud = nullptr;
    std::string doubleIncomeText;
    /// The two texts; at start they hold their formats (with "{0}"), which become the bases.
    std::string moneyText;
    std::string moneyPerSecondText;
    std::string moneyTextBase;
    std::string moneyPerSecondTextBase;
    GameObject* speedStepCounterHUD = nullptr;
    GameObject* speedStepCoinMultiplierHUD = nullptr;
    std::string textSpeedStepNow;
    std::string textSpeedStepMax;
    GameObject* shurikenVortexButton = nullptr;
    GameObject* ropeHookButton = nullptr;
    GameObject* energyButton = nullptr;
    GameObject* elementUpgradeMenu = nullptr;
    GameObject* elementUpgradeMenuButton = nullptr;
    GameObject* flyingKeyMainObject = nullptr;
    GameObject* flyingKeyNotGot = nullptr;
    GameObject* flyingKeyGot = nullptr;
    /// The energy left ("1:05") and its colour.
    std::string energyTimerText;
    EnergyTextColour energyTimerColour = EnergyTextColour::white;
    /// The timer lines of the running firefly events and boosts, top to bottom.
    std::vector<std::string> eventTimerLines;
    EventCue eventCue = EventCue::none;

    bool firstSortDoneUpgradeTab = false;
    float timeNotInUpgradeTab = 0;
    MenuTabs tabActivePrevious = MenuTabs::buildings;
    bool upgradeLayoutCalled = false;
    /// Seconds the research list's pending layout has waited.
    float timer = 0;
    float timerToastUpFor = 0;
    /// Display time of the toast on screen.
    float timerToastMaxTimer = textToastSeconds;
    bool toastIsOn = false;
    Handle<ToastEvent> toastOn;

    /// The research list is to scroll so that this tier is at its top (the first tier not complete);
    /// the front end scrolls whenever `upgradeListScrollRequests` grows.
    int upgradeListScrollTier = 0;
    int upgradeListScrollRequests = 0;
    /// The buildings list is to scroll to its top whenever this grows.
    int buildingListScrollToTopRequests = 0;

    /// Run set-up (from `MainController.RefreshRun`).
    void Setup();
    /// Shows what the game mode and the unlocks allow.
    void UpdateGameModeDisplay();
    /// The welcome back after an absence that paid away income; open until the player closes it.
    struct WelcomeBack {
        bool open = false;
        /// The time away in the game's rich text, coloured as the away time is.
        std::string timeAway;
        double goldEarned = 0;
    };
    WelcomeBack welcomeBack;

    /// The double-income button shows while the away-income bank holds more than twice the raw income.
    void DoubleIncomeAvailableCheck();
    /// The bank holds enough to offer: the double-income button shows, and ascending would lose it.
    static bool DoubleIncomeAvailable();
    /// Tells the player what the absence paid (it is already in the gold).
    void ShowWelcomeBack(std::string timeAway, double goldEarned);
    void ButtonCloseWelcomeBack();
    /// The double income was granted: the bank is paid out.
    void IdleIncomeSuccesful();
    void CheckDailyFlyingKey();
    void ButtonDoubleIdleIncome();
    /// Only while the side menu is closed: opens it on the ascension tab.
    void ButtonOpenAscensionTab();
    /// Enables the research tab's button.
    void UnlockUpgradeButton();

    // Listeners.
    void RecheckUpgrades();
    void Ascended();
    void InstantiateToastEvent(const std::string& text, bool error);
    void InstantiateAchievement(const std::string& title, Achievement* achievement);
    void InstantiateCustomizationUnlock(Skin* skin, Dye* dye);
    void MenuToggle(bool open);
    void TabChanged(MenuTabs tab);

    /// The toast on screen, if any.
    ToastEvent* ToastOnScreen() const { return toastOn.Get(); }
    /// The gold display's text for an amount of gold.
    std::string MoneyTextOf(double gold) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ToastConveyor(float deltaTime);
    void CloseToastOnScreen();
    /// The speed-step counter's texts, on every step up and every reset.
    void WriteSpeedStepTexts();
    /// The energy control's text and colour.
    void ShowEnergy();
    /// The running events' timer lines and the stage's cue.
    void ShowFireflyEvents();
    /// Shows a control that research has just unlocked, with its entrance.
    void RevealUnlocked(GameObject* control, bool unlocked, bool animateWithTrigger);

    HUDEvents* hudEvents_ = nullptr;
    PlayerEvents* playerEvents_ = nullptr;
    UpgradeEvents* upgradeEvents_ = nullptr;
    std::vector<SubscriptionToken> hudTokens_;
    std::vector<SubscriptionToken> playerTokens_;
    std::vector<SubscriptionToken> upgradeTokens_;
};

} // namespace vellomir
