/*
 * Launches fireflies and keeps the list of those in flight. Update drives it frame by frame: a
 * countdown held in the player's data, a holiday counter and the swarm's remaining calls each lead
 * to InstantiateFirefly, which picks a template, places the entry points and sets up the new
 * object. GetRespawnTimer has to run before a timed launch, since it refreshes the safety
 * multiplier the launch uses. Awake fills the run hooks, through which other code can ask about a
 * firefly or report its end. Starting, ascending and leaving the normal mode empty the list.
 */
#include "fireflies/FireflySpawner.h"

#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "core/UpgradeEvents.h"
#include "enemies/EnemyCatalogue.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyFactory.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "fireflies/Firefly.h"
#include "fireflies/FireflyFlight.h"
#include "progression/EconomySeams.h"
#include "progression/Upgrade.h"

#include <algorithm>
#include <string>

namespace vellomir {

namespace {

// Fireflies fly in between these heights above and below the follow point.
constexpr float heightLow = -0.5f;
constexpr float heightHigh = 5.5f;
// Applied to the drawn height, so a firefly enters between -0.25 and 2.75 relative to the follow
// point.
constexpr float heightScale = 0.5f;
// They enter this far beyond the edge of the view.
constexpr float entryBeyondEdge = 1.0f;
constexpr float glowFramesPerSecond = 8.0f;

Firefly* FireflyOf(EnemyController& enemy) {
    return enemy.gameObject().GetComponent<Firefly>();
}

// Tells whether the player is past the first-firefly treatment: fixed size and speed, entry from
// the left and no holiday fireflies.
bool DestroyedOneBefore() {
    return Data::data() != nullptr && Data::data()->fireflyDestroyedLifetime > 0;
}

// The firefly's wings beat and its light pulses through the frames of its picture's folder.
AnimationClip Glow(const std::string& firstFrame) {
    constexpr int kFrames = 4;
    // Keeps the path up to and including its last slash, so "a/b/0" gives the frames "a/b/0" to
    // "a/b/3". Without a slash, rfind's npos plus 1 wraps to 0 and the folder is empty.
    const std::string folder = firstFrame.substr(0, firstFrame.rfind('/') + 1);
    AnimationClip glow{"glow", {}, glowFramesPerSecond, true, ""};
    for (int frame = 0; frame < kFrames; ++frame) {
        glow.frames.push_back(folder + std::to_string(frame));
    }
    return glow;
}

} // namespace

FireflySpawner::State& FireflySpawner::state() {
    return Runtime::State<State>();
}

void FireflySpawner::Awake() {
    // The hooks capture nothing and look for the firefly on the enemy passed in, so an enemy
    // without a Firefly component answers false or is left alone.
    RunHooks::state().fireflyIsHoliday = [](EnemyController& enemy) {
        const Firefly* firefly = FireflyOf(enemy);
        return firefly != nullptr && firefly->holiday();
    };
    RunHooks::state().fireflyIsRainbow = [](EnemyController& enemy) {
        const Firefly* firefly = FireflyOf(enemy);
        return firefly != nullptr && firefly->rainbow;
    };
    RunHooks::state().fireflyDestroyed = [](EnemyController& enemy) {
        if (Firefly* firefly = FireflyOf(enemy)) {
            firefly->Destroyed();
        }
    };
    RunHooks::state().fireflyPlayerClick = [](EnemyController& enemy) {
        if (Firefly* firefly = FireflyOf(enemy)) {
            firefly->PlayerClick();
        }
    };
}

void FireflySpawner::Start() {
    ResetFireflies();
    if (PlayerData* data = Data::data().get()) {
        // A restart never makes the player wait longer than 70 s, nor brings one at once.
        data->fireflySpawnTimer =
            std::clamp(data->fireflySpawnTimer, spawnTimerAtStartMin, spawnTimerAtStartMax);
    }
}

void FireflySpawner::OnEnable() {
    if (UpgradeEvents* upgrades = UpgradeEvents::instance()) {
        // Held as a handle because the events object may be gone by the time OnDisable wants to
        // unsubscribe.
        upgradeEvents_ = Handle<UpgradeEvents>(upgrades);
        ascendToken_ = upgrades->OnAscending.Subscribe([this] { ResetFireflies(); });
    }
}

void FireflySpawner::OnDisable() {
    if (UpgradeEvents* upgrades = upgradeEvents_.Get()) {
        upgrades->OnAscending.Unsubscribe(ascendToken_);
    }
    upgradeEvents_.Reset();
}

float FireflySpawner::GetRespawnTimer() {
    const int missed = Data::data() != nullptr ? Data::data()->fireflyMissedInRow : 0;
    // Stored as well as used: InstantiateFirefly reads it for the flight of the firefly launched
    // next. The count does not yet include that firefly.
    safetyMultiplier = FireflyFlight::SafetyMultiplier(missed);
    return FireflyFlight::Interval(Upgrade::state().upgrade.fireflyRespawnLevel, safetyMultiplier,
                                   Random::Range(-1.0f, 1.0f));
}

// Picks what to launch. The holiday request is settled first, so a holiday firefly is never a
// rainbow one, and the rainbow chance is drawn only once research has unlocked it. Returns null
// without a catalogue.
const EnemyTemplate* FireflySpawner::TemplateFor(bool holidayFirefly) const {
    if (enemies == nullptr) {
        return nullptr;
    }
    if (holidayFirefly) {
        // Both holidays at once bring the winter gift, as the weather brings the snow storm then.
        return enemies->FindFirefly(EconomyInputs::state().christmasActive ? "gift" : "cherryBlossom");
    }
    if (Upgrade::state().upgrade.fireflyRainbowUnlocked && Random::value() <= rainbowSpawnChance) {
        return enemies->FindFirefly("rainbow");
    }
    return enemies->FindFirefly("regular");
}

void FireflySpawner::PlaceEntryPoints() {
    // Worked out anew at each launch, so it follows a change in the view's width. Without a camera
    // the half width counts as 9, which puts the entries at -10 and 10.
    const float edge = (cameraMain != nullptr ? cameraMain->HalfWidth() : 9.0f) + entryBeyondEdge;
    if (spawnPointA != nullptr) {
        spawnPointA->transform.localPosition = {-edge, 0};
    }
    if (spawnPointB != nullptr) {
        spawnPointB->transform.localPosition = {edge, 0};
    }
}

void FireflySpawner::InstantiateFirefly(bool holidayFirefly) {
    PlayerData* data = Data::data().get();
    if (data == nullptr || cameraFollowObject == nullptr) {
        return;
    }
    // Counted as missed at launch, before the player has had a chance to catch it.
    ++data->fireflyMissedInRow;
    const float y = Random::Range(heightLow, heightHigh) * heightScale;
    // The very first fireflies always come from the left, the way the runner looks.
    const bool fromRight = Random::Range(0, 2) == 0 && DestroyedOneBefore();
    const float factor = Random::Range(0.9f, 1.1f);
    const EnemyTemplate* kind = TemplateFor(holidayFirefly);
    if (kind == nullptr) {
        return;
    }
    // Must come before the entry's x is read below, or the firefly would start from the edge of an
    // earlier view.
    PlaceEntryPoints();
    GameObject* entry = fromRight ? spawnPointB : spawnPointA;
    const float x = entry != nullptr ? entry->transform.localPosition.x : 0;
    const float direction = fromRight ? -1.0f : 1.0f;

    Scene& scene = gameObject().scene();
    Firefly* firefly = nullptr;
    {
        Runtime::BuildScope scope(scene.runtime());
        EnemyController& enemy = SpawnEnemy(scene, *kind, *enemies, cameraFollowObject, {x, y});
        GameObject& root = enemy.gameObject();
        root.GetComponent<Animator>()->AddClip(Glow(kind->sprite));
        root.GetComponent<SpriteRenderer>()->sortingLayer = "Foreground";
        firefly = &root.AddComponent<Firefly>();
        firefly->enemyController = &enemy;
        firefly->spriteRenderer = root.GetComponent<SpriteRenderer>();
        firefly->followPoint = cameraFollowObject;
        firefly->cameraMain = cameraMain;
        firefly->rainbow = kind->name == "rainbow";
        firefly->gift = kind->name == "gift";
        firefly->cherryBlossom = kind->name == "cherryBlossom";
        const Upgrades& upgrades = Upgrade::state().upgrade;
        const bool caughtOne = DestroyedOneBefore();
        firefly->speed = FireflyFlight::Speed(upgrades.fireflySpeedLevel, caughtOne);
        root.transform.localScale =
            Vector2::one() * FireflyFlight::Size(upgrades.fireflySizeLevel, caughtOne);
    }
    // Called when the fields above are set. The horizontal part carries side, random factor and
    // safety multiplier: from the right with factor 1.1 and multiplier 0.9 it is -0.99.
    firefly->SetCoordinates({direction * factor * safetyMultiplier, 0}, safetyMultiplier);
    state().fireflyList.emplace_back(*firefly);
}

// Destroys the fireflies still present and forgets them all. Handles whose firefly has already
// gone read null and are skipped.
void FireflySpawner::ResetFireflies() {
    for (const Handle<Firefly>& firefly : state().fireflyList) {
        if (Firefly* alive = firefly.Get()) {
            Destroy(alive->gameObject());
        }
    }
    state().fireflyList.clear();
}

void FireflySpawner::GarbageCollectionCheck() {
    std::erase_if(state().fireflyList, [](const Handle<Firefly>& firefly) {
        const Firefly* alive = firefly.Get();
        // A firefly whose enemy is no longer alive leaves the list even while its object still
        // exists, so readers of the list do not go on aiming at it.
        return alive == nullptr || alive->enemyController == nullptr || !alive->enemyController->alive;
    });
}

void FireflySpawner::Update() {
    PlayerData* data = Data::data().get();
    if (data == nullptr || !MainControllerState::Live().bootupDone) {
        return;
    }
    if (MainControllerState::Live().gameMode != GameMode::normal) {
        // The flag makes the clearing happen once per stay outside the normal mode; the end of a
        // normal frame arms it again.
        if (!firefliesResetOnModeChange) {
            ResetFireflies();
            firefliesResetOnModeChange = true;
        }
        return;
    }
    const float deltaTime = Time::state().deltaTime;
    // The timer runs before fireflies are unlocked too, so the first comes as soon as they are.
    data->fireflySpawnTimer -= deltaTime;
    const Upgrades& upgrades = Upgrade::state().upgrade;
    if (upgrades.fireflyUnlocked) {
        // However far below zero the timer has run before the unlock, a single firefly comes: at
        // -200 the first unlocked frame launches one and sets a full interval.
        if (data->fireflySpawnTimer <= 0) {
            // The timer is set first because GetRespawnTimer also updates the multiplier that the
            // launch on the next line reads.
            data->fireflySpawnTimer = GetRespawnTimer();
            InstantiateFirefly(false);
        }
        const bool holiday =
            EconomyInputs::state().christmasActive || EconomyInputs::state().springFestivalActive;
        // The daily limit counts holiday fireflies destroyed, not launched, so missed ones keep
        // being replaced until three are caught. While a condition fails the counter stands still
        // and keeps its value.
        if (holiday && DestroyedOneBefore() && data->holidayFireflyDestroyedToday < holidayFireflyDailyMax) {
            giftRespawnTimeNow += deltaTime;
            if (giftRespawnTimeNow >= giftRespawnTime) {
                giftRespawnTimeNow = 0;
                InstantiateFirefly(true);
            }
        }
    }
    // Stands outside the unlock check, so a swarm also flies for a player without the research.
    // One call is used up per frame: a swarm of 5 takes five frames in normal mode and waits
    // during other modes.
    if (state().fireflySwarmCallsLeft > 0) {
        InstantiateFirefly(false);
        --state().fireflySwarmCallsLeft;
    }
    GarbageCollectionCheck();
    firefliesResetOnModeChange = false;
}

} // namespace vellomir
