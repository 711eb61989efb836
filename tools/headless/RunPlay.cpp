/*
 * Plays the run without a person, through the runner's button methods and queued pointer input.
 * BeforeFrame belongs ahead of each game frame and AfterFrame behind it: the first turns what the
 * runner reported into a katana press and at intervals looks over the stage, the second only
 * records. The PlayerEvents callback does no more than set a flag, which the next BeforeFrame
 * spends. Summary joins the counters kept here with figures from the player's record.
 */
#include "headless/RunPlay.h"

#include "abilities/AbilityController.h"
#include "core/AbilityEnergy.h"
#include "core/Data.h"
#include "core/RunSeams.h"
#include "enemies/EnemyController.h"
#include "enemies/LivingEnemies.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "fireflies/Firefly.h"
#include "fireflies/FireflySpawner.h"
#include "progression/Upgrade.h"
#include "runner/PlayerController.h"
#include "runner/StageEnemySpawner.h"

#include <algorithm>

namespace vellomir {

namespace {

// A player's eye catches a firefly drifting across the sky within a second (at 60 frames a second).
constexpr int kFramesBetweenLooks = 60;
// The vortex is worth its cooldown once this many enemies are in view (or any firefly).
constexpr int kEnemiesWorthAVortex = 3;
// The rope hook is thrown at an enemy at least this far ahead (closer, the katana is enough).
constexpr float kRopeHookNearest = 1.5f;

bool OnScreen(const Camera& camera, Vector2 world) {
    const Vector2 screen = camera.WorldToScreenPoint(world);
    return screen.x >= 0 && screen.y >= 0 && screen.x <= static_cast<float>(Screen::state().width) &&
           screen.y <= static_cast<float>(Screen::state().height);
}

} // namespace

// The callback captures a plain `this`, so it has to come off before this object goes. The handle
// gives null when the events object went first, and then nothing is left to unsubscribe from.
RunPlay::~RunPlay() {
    if (PlayerEvents* events = events_.Get()) {
        events->OnEnemyInRange.Unsubscribe(token_);
    }
}

void RunPlay::BeforeFrame(const Runtime& runtime) {
    PlayerEvents* live = PlayerEvents::instance();
    // Subscribing only when the instance differs from the held one gives one callback per
    // PlayerEvents; without the test every frame would add another.
    if (live != nullptr && live != events_.Get()) {
        events_ = Handle<PlayerEvents>(live);
        token_ = live->OnEnemyInRange.Subscribe([this] { enemyInRange_ = true; });
    }
    if (enemyInRange_ && PlayerController::instance() != nullptr) {
        PlayerController::instance()->ButtonKatanaSlash();
    }
    // Cleared even when there was no controller to press, so an old report can't cause a slash
    // many frames later.
    enemyInRange_ = false;
    // The counter starts at 0, so the first call looks at once and sets it to 60; the next look
    // comes 60 calls later, when it is back at 0.
    if (--framesUntilLook_ <= 0) {
        framesUntilLook_ = kFramesBetweenLooks;
        CountFirefliesSeen();
        TapFirefly(runtime);
        UseAbilities();
    }
}

// Counts each firefly once, however many looks it stays for, by comparing it with those in
// `seen_`. Handles whose firefly is gone are dropped first, which keeps that list short. One that
// has not appeared yet is passed over and can still count at a later look; one that comes and goes
// between two looks is missed.
void RunPlay::CountFirefliesSeen() {
    std::erase_if(seen_, [](const Handle<Firefly>& firefly) { return !firefly; });
    for (const Handle<Firefly>& held : FireflySpawner::state().fireflyList) {
        const Firefly* firefly = held.Get();
        if (firefly == nullptr || !firefly->hasAppeared) {
            continue;
        }
        if (std::none_of(seen_.begin(), seen_.end(),
                         [firefly](const Handle<Firefly>& counted) { return counted.Get() == firefly; })) {
            seen_.push_back(held);
            ++firefliesSeen_;
        }
    }
}

// Presses at most one ability per look, in the order vortex, rope hook, energy: each press but the
// last returns at once. Nothing is pressed unless the character state is normal.
void RunPlay::UseAbilities() {
    PlayerController* runner = PlayerController::instance();
    Camera* camera = Camera::main();
    if (runner == nullptr || AbilityController::instance() == nullptr || camera == nullptr ||
        PlayerController::state().characterState != CharacterState::normal) {
        return;
    }
    const AbilityController& abilities = *AbilityController::instance();
    const Upgrades& upgrades = Upgrade::state().upgrade;
    const float runnerX = RunOutputs::state().playerPosition.x;
    int enemiesInView = 0;
    bool enemyInRopeReach = false;
    for (const Handle<EnemyController>& held : LivingEnemies::state().enemyList) {
        const EnemyController* enemy = held.Get();
        if (enemy == nullptr || !enemy->alive || !OnScreen(*camera, enemy->CenterPoint())) {
            continue;
        }
        ++enemiesInView;
        // Distance along x only, negative for an enemy behind the runner. With the runner at 8 and
        // an enemy at 10, `ahead` is 2, which passes the 1.5 minimum and counts if the hook's
        // range is 2 or more.
        const float ahead = enemy->CenterPoint().x - runnerX;
        enemyInRopeReach = enemyInRopeReach || (ahead >= kRopeHookNearest && ahead <= upgrades.ropeHookRange);
    }
    // Fireflies go by their own targetable flag here, not by the OnScreen test used for enemies.
    const bool fireflyInView = std::any_of(
        FireflySpawner::state().fireflyList.begin(), FireflySpawner::state().fireflyList.end(),
        [](const Handle<Firefly>& firefly) { return firefly && firefly.Get()->targetableByShurikenVortex; });
    if (upgrades.shurikenVortexUnlocked && abilities.shurikenVortexReady &&
        (fireflyInView || enemiesInView >= kEnemiesWorthAVortex)) {
        runner->ButtonShurikenVortex();
        return;
    }
    if (upgrades.ropeHookUnlocked && abilities.ropeHookReady && enemyInRopeReach) {
        runner->ButtonRopeHook();
        return;
    }
    // The timer is full at 1, not at 100, despite its name.
    if (upgrades.energyUnlocked && !AbilityEnergy::state().energyOn &&
        AbilityEnergy::state().energyTimerPercent >= 1) {
        runner->ButtonEnergy();
    }
}

// One tap on the first live firefly on screen, where the player sees it; the runner's own tap handling
// throws the shuriken.
void RunPlay::TapFirefly(const Runtime& runtime) {
    Camera* camera = Camera::main();
    if (camera == nullptr || PlayerController::instance() == nullptr) {
        return;
    }
    for (const auto& object : runtime.objects()) {
        const EnemyController* enemy =
            object->activeInHierarchy() ? object->GetComponent<EnemyController>() : nullptr;
        if (enemy == nullptr || enemy->enemyType != EnemyType::firefly || !enemy->alive ||
            !OnScreen(*camera, enemy->CenterPoint())) {
            continue;
        }
        // Enemies live in world coordinates but the pointer works in screen ones, hence the
        // conversion. Down and up are queued together to make a whole tap, and the counter records
        // taps made, not hits.
        const Vector2 screen = camera->WorldToScreenPoint(enemy->CenterPoint());
        Input::QueuePointerDown(screen, true);
        Input::QueuePointerUp(screen);
        ++fireflyTaps_;
        return;
    }
}

void RunPlay::AfterFrame() {
    // The step may drop again before the summary is made, so the highest is kept frame by frame.
    speedStepHighest_ = std::max(speedStepHighest_, PlayerController::state().speedStepNow);
}

// The lifetime figures come from the record, so a save folder played before brings its earlier
// totals along. The highest speed step, the taps and the fireflies seen are counted by this object
// alone, so "seen" can be lower than "killed". With no record loaded the result is a null JSON
// value.
nlohmann::ordered_json RunPlay::Summary() const {
    nlohmann::ordered_json run;
    if (Data::data() == nullptr) {
        return run;
    }
    const PlayerData& data = *Data::data();
    run["kills"] = {{"samurai", data.samuraiDestroyedLifetime},
                    {"spearman", data.spearmanDestroyedLifetime},
                    {"hellhound", data.hellhoundDestroyedLifetime},
                    {"shieldbearer", data.shieldbearerDestroyedLifetime},
                    {"firefly", data.fireflyDestroyedLifetime}};
    run["collected"] = {{"coin", data.coinCollectedLifetime},
                        {"emerald", data.emeraldCollectedLifetime},
                        {"sapphire", data.sapphireCollectedLifetime},
                        {"ruby", data.rubyCollectedLifetime},
                        {"diamond", data.diamondCollectedLifetime}};
    run["goldFromKills"] = RunOutputs::state().goldFromKills;
    run["speedStepHighest"] = speedStepHighest_;
    run["fireflyTaps"] = fireflyTaps_;
    run["fireflies"] = {{"seen", firefliesSeen_},
                        {"killed", data.fireflyDestroyedLifetime},
                        {"rainbow", data.fireflyRainbowDestroyedLifetime},
                        {"holiday", data.holidayFireflyDestroyedToday}};
    run["events"] = {{"triggered", data.eventsTriggeredLifetime},
                     {"coinDropRegular", data.eventCountCoinDropRegularLifetime},
                     {"coinDropBig", data.eventCountCoinDropBigLifetime},
                     {"coinDropMEGA", data.eventCountCoinDropMegaLifetime},
                     {"increaseGps", data.eventCountIncreaseGpsLifetime},
                     {"increaseGpsBIG", data.eventCountIncreaseGpsBigLifetime},
                     {"enemyCoinDropMultiply", data.eventCountEnemyCoinDropMultiplyLifetime},
                     {"samuraiFrenzy", data.eventCountSamuraiFrenzyLifetime},
                     {"gemstoneFever", data.eventCountGemstoneFeverLifetime},
                     {"fireflySwarm", data.eventCountFireflySwarmLifetime},
                     {"dailyKey", data.eventCountKeyDropLifetime}};
    run["abilities"] = {{"shurikenVortex", data.shurikenVortexUsedLifetime},
                        {"shurikenVortexKills", data.shurikenVortexEnemiesDestroyedLifetime},
                        {"ropeHook", data.ropeHookUsedLifetime},
                        {"ropeHookKills", data.ropeHookEnemiesDestroyedLifetime},
                        {"energySeconds", data.energyTimerTotalLifetime},
                        {"energyKills", data.energyEnemiesDestroyedLifetime}};
    run["katanaSlashes"] = data.katanaSlashUsedLifetime;
    run["criticalHits"] = data.criticalTimesLifetime;
    return run;
}

} // namespace vellomir
