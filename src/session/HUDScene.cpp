/*
 * Builds the interface's object tree under one "HUD" canvas and hands back pointers to the
 * components that the rest of the game scene needs. Parents are created before their children, and
 * each component is wired to its objects as soon as both exist. Controls reach the rest of the
 * code through the fields of `HUDManager`, `Popout` and the other components, so a control left
 * out here leaves its field unset. The side menu is the meeting point: the HUD and the highlights
 * both point to it, and it points on to the buildings.
 */
#include "session/HUDScene.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "localization/LanguageManager.h"
#include "localization/SettingsManager.h"
#include "session/MainController.h"
#include "ui/ChallengeHUD.h"
#include "ui/FirstRunHints.h"
#include "ui/GoldDisplayMover.h"
#include "ui/HUDManager.h"
#include "ui/HUDScaler.h"
#include "ui/HUDSideMenu.h"
#include "ui/IncomeFromCoinsDisplay.h"
#include "ui/IncomeHistory.h"
#include "ui/Popout.h"
#include "ui/StatisticsDisplay.h"
#include "ui/UIButtonBuyQuantity.h"
#include "ui/UnlockButtonAnimation.h"
#include "ui/UpdateShine.h"

namespace vellomir {

// Fills `built` step by step and returns it by value. Its members are plain pointers that own
// nothing, so they must not be used once the scene's objects are gone.
HUDScene HUDScene::Build(Scene& scene, MainController& mainController, BuildingManager* buildings) {
    HUDScene built;
    scene.CreateObject("Settings").AddComponent<SettingsManager>();

    GameObject& canvas = scene.CreateObject("HUD");
    built.scaler = &canvas.AddComponent<HUDScaler>();
    HUDManager& hud = canvas.AddComponent<HUDManager>();
    built.hud = &hud;
    // The callback keeps a reference to the controller, not a copy, so the controller must live as
    // long as the HUD can call it.
    hud.idleIncomeBankOpen = [&mainController] { mainController.IdleIncomeBankOpen(); };
    hud.unlockButtonAnimation = &canvas.AddComponent<UnlockButtonAnimation>();
    // Returns a pointer because the component fields store pointers. The lambda holds `scene` by
    // reference and is used only inside this function.
    auto control = [&scene](const char* name, GameObject* parent) {
        return &scene.CreateObject(name, parent);
    };

    hud.goldIncomeHud = control("Gold income HUD", &canvas);
    GameObject* landscapeAnchor = control("Gold anchor landscape", &canvas);
    GameObject* portraitAnchor = control("Gold anchor portrait", &canvas);
    // The mover sits on the gold income object, while both anchors are children of the canvas.
    // They are therefore siblings of what it moves, and do not shift along with it.
    GoldDisplayMover& mover = hud.goldIncomeHud->AddComponent<GoldDisplayMover>();
    mover.anchorLandscape = landscapeAnchor;
    mover.anchorPortrait = portraitAnchor;
    mover.goldDisplay = control("Gold display", hud.goldIncomeHud);
    // These texts are looked up once, during the build. A later change of language does not reach
    // them through this function.
    hud.moneyText = LanguageManager::GetTranslation("HUD.GOLD");
    hud.moneyPerSecondText = LanguageManager::GetTranslation("HUD.GPS");

    hud.doubleIncomeButton = control("Double income button", &canvas);
    hud.speedStepCounterHUD = control("Speed step counter", &canvas);
    hud.speedStepCoinMultiplierHUD = control("Speed step coin multiplier", &canvas);
    hud.shurikenVortexButton = control("Shuriken vortex button", &canvas);
    hud.shurikenVortexButton->AddComponent<Animator>();
    hud.ropeHookButton = control("Rope hook button", &canvas);
    hud.ropeHookButton->AddComponent<Animator>();
    hud.energyButton = control("Energy button", &canvas);
    hud.elementUpgradeMenu = control("Element upgrade menu", &canvas);
    // The button is a child of its menu, unlike the other buttons here, which hang directly from
    // the canvas. The two flying key pictures below are nested under their main object in the same
    // way.
    hud.elementUpgradeMenuButton = control("Element upgrade menu button", hud.elementUpgradeMenu);
    hud.flyingKeyMainObject = control("Flying key", &canvas);
    hud.flyingKeyNotGot = control("Flying key not got", hud.flyingKeyMainObject);
    hud.flyingKeyGot = control("Flying key got", hud.flyingKeyMainObject);
    hud.toastSpawnPoint = control("Toasts", &canvas);

    GameObject& counter = scene.CreateObject("Kill income", &canvas);
    built.killIncome = &counter.AddComponent<IncomeFromCoinsDisplay>();
    built.killIncome->displayText = LanguageManager::GetTranslation("HUD.KILLINCOME");
    built.floatingTexts = control("Floating texts", &canvas);
    scene.CreateObject("Challenge HUD", &canvas).AddComponent<ChallengeHUD>();

    GameObject& menu = scene.CreateObject("Side menu", &canvas);
    built.sideMenu = &menu.AddComponent<HUDSideMenu>();
    // Stored exactly as the caller passed it, without a check, so the buildings must outlive the
    // side menu.
    built.sideMenu->buildingManager = buildings;
    hud.hudSideMenu = built.sideMenu;
    built.shine = &menu.AddComponent<UpdateShine>();
    // The highlights need the side menu, which is why `built.sideMenu` is set before this point.
    built.shine->sideMenu = built.sideMenu;
    built.shine->tutorialHand = control("Tutorial hand", &menu);
    built.buyQuantity = &menu.AddComponent<UIButtonBuyQuantity>();
    menu.AddComponent<FirstRunHints>();
    GameObject& statistics = scene.CreateObject("Statistics", &menu);
    statistics.AddComponent<StatisticsDisplay>();
    statistics.AddComponent<IncomeHistory>();

    GameObject& popouts = scene.CreateObject("Popouts", &canvas);
    Popout& popout = popouts.AddComponent<Popout>();
    built.popout = &popout;
    popout.backgroundFade = control("Background fade", &popouts);
    popout.ascensionMenu = control("Ascension menu", &popouts);
    popout.languageMenu = control("Language menu", &popouts);
    popout.statisticsMenu = control("Statistics menu", &popouts);
    popout.achievementMenu = control("Achievement menu", &popouts);
    popout.infoMenu = control("Help page", &popouts);
    popout.creditsMenu = control("Credits", &popouts);
    popout.amberStore = control("Amber store", &popouts);
    popout.dragonShopConfirmation = control("Store purchase confirmation", &popouts);
    popout.vipBenefits = control("VIP benefits", &popouts);
    popout.discordPopout = control("Chat popout", &popouts);
    popout.redditPopout = control("Forum popout", &popouts);
    popout.challengeKeyWarningPopout = control("Challenge key warning", &popouts);
    // Nested in the key warning, so it must come after the line that creates that popout; its
    // parent pointer would otherwise still be unset.
    popout.dontShowWarning = control("Do not warn again", popout.challengeKeyWarningPopout);
    popout.challengeNoKeyPopout = control("No keys left", &popouts);
    popout.characterChangePopout = control("Character change", &popouts);
    popout.starResetPromptPopout = control("Star reset prompt", &popouts);
    return built;
}

} // namespace vellomir
