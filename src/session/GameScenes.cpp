/*
 * Assembles the two scenes of the game. The start scene is a single object with two components;
 * the game scene is built in dependency order, from the event hubs through the controller,
 * achievements, economy and run to the HUD. Parts that must call each other are joined by
 * callbacks set here, so the challenge and economy code receives functions instead of the
 * controller itself.
 */
#include "session/GameScenes.h"

#include "achievements/AchievementManager.h"
#include "challenges/ChallengeManager.h"
#include "core/ChallengeEvents.h"
#include "core/CustomizationEvents.h"
#include "core/HUDEvents.h"
#include "core/PlayerEvents.h"
#include "core/UpgradeEvents.h"
#include "engine/Scene.h"
#include "progression/Ascending.h"
#include "progression/StarUpgradeManager.h"
#include "runner/RunContent.h"
#include "runner/StageGenerator.h"
#include "session/EconomyScene.h"
#include "session/GameSounds.h"
#include "session/HUDScene.h"
#include "session/LiveAchievementCounters.h"
#include "session/MainController.h"
#include "session/RunScene.h"
#include "session/StartScene.h"
#include "session/StartupManager.h"
#include "ui/Notifications.h"

namespace vellomir {

void BuildStartScene(Scene& scene) {
    GameObject& start = scene.CreateObject("Start");
    start.AddComponent<StartScene>();
    start.AddComponent<StartupManager>();
}

void BuildGameScene(Scene& scene) {
    GameObject& hubs = scene.CreateObject("Event hubs");
    hubs.AddComponent<PlayerEvents>();
    hubs.AddComponent<HUDEvents>();
    hubs.AddComponent<UpgradeEvents>();
    hubs.AddComponent<CustomizationEvents>();
    hubs.AddComponent<ChallengeEvents>();
    InstallGameSounds();

    GameObject& menus = scene.CreateObject("Menus");
    menus.AddComponent<Notifications>();
    // Makes an empty object under "Menus" and returns its address for the controller and the
    // challenge manager to hold. It captures locals by reference, so it must not be kept beyond
    // this function.
    auto menu = [&scene, &menus](const char* name) {
        GameObject& object = scene.CreateObject(name, &menus);
        return &object;
    };
    MainController& main = scene.CreateObject("MainController").AddComponent<MainController>();
    main.firstSkinChoiceMenu = menu("First skin choice menu");
    main.pauseMenuMobile = menu("Pause menu");
    main.pauseMenuSteam = menu("Pause menu desktop");
    main.mainMenuButton = menu("Main menu button");
    main.challengeMenuButton = menu("Challenge menu button");

    AchievementManager& achievements =
        scene.CreateObject("AchievementManager").AddComponent<AchievementManager>();
    achievements.UseCatalogue(AchievementCatalogue::Load(AchievementCatalogue::DefaultPath()));
    // Stores the function itself, without calling it, so the counters are read when the
    // achievement manager asks and not during the build.
    achievements.readCounters = ReadLiveAchievementCounters;

    const EconomyScene economy = EconomyScene::Build(scene);
    BuildRunScene(scene, RunContent::Shipped());
    ChallengeManager& challenges = scene.CreateObject("Challenges").AddComponent<ChallengeManager>();
    challenges.pauseMenu = menu("Challenge pause menu");
    // This callback and the two `refreshRun` ones hold a reference to the controller, so they may
    // only be called while the controller exists.
    challenges.changeGameMode = [&main](GameMode mode) { main.ChangeGameMode(mode); };
    // An ascension starts the run afresh: every set-up again, in a new zone.
    economy.ascending->refreshRun = [&main] { main.RefreshRun(); };
    economy.starUpgrades->refreshRun = [&main] { main.RefreshRun(); };
    // The generator is looked up at each call instead of being captured, and without one the call
    // does nothing. The `true` marks the new zone as coming from an ascension.
    economy.ascending->newZone = [] {
        if (StageGenerator::instance() != nullptr) {
            StageGenerator::instance()->NewZone(true);
        }
    };
    // Comes last because the HUD is handed the controller and the building manager, which must
    // both exist by now.
    HUDScene::Build(scene, main, economy.buildings);
}

} // namespace vellomir
