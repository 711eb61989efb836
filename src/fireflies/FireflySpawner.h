#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"
#include "engine/Vector2.h"

#include <vector>

namespace vellomir {

class Camera;
class EnemyController;
class Firefly;
class GameObject;
class UpgradeEvents;
struct EnemyCatalogue;
struct EnemyTemplate;

/// Sends the fireflies across the screen: one every minute or so (sooner with research, a little
/// sooner for a player who keeps missing them), a rainbow one now and then once research allows it,
/// a holiday firefly every minute during the holidays, and the swarms of the swarm event. It keeps
/// the list of living fireflies and clears them for a challenge and an ascension.
class FireflySpawner : public Component, public SingleInstance<FireflySpawner> {
public:
    static constexpr float rainbowSpawnChance = 0.05f;
    static constexpr float giftRespawnTime = 60.0f;
    static constexpr int holidayFireflyDailyMax = 3;
    /// The saved spawn timer is kept within this at every start.
    static constexpr float spawnTimerAtStartMin = 5.0f;
    static constexpr float spawnTimerAtStartMax = 70.0f;

    /// Class-wide state of the fireflies, read by the vortex and the achievements (`state()`).
    struct State {
        /// Fireflies alive (the vortex aims at them); a destroyed one reads empty until the next clean-up.
        std::vector<Handle<Firefly>> fireflyList;
        /// Fireflies still to be released by a swarm, one a frame.
        int fireflySwarmCallsLeft = 0;
        /// Achievement probes: a firefly caught straight after it showed, and one caught after it had left.
        bool achFireflyDestroyedJustAfterAppear = false;
        bool achFireflyDestroyedAfterDisappear = false;
    };
    static State& state();

    const EnemyCatalogue* enemies = nullptr;
    /// The camera-following point the fireflies fly in, and the view that tells what is on screen.
    GameObject* cameraFollowObject = nullptr;
    Camera* cameraMain = nullptr;
    /// Entry points left (A, flying right) and right (B, flying left), children of the follow point.
    GameObject* spawnPointA = nullptr;
    GameObject* spawnPointB = nullptr;
    float giftRespawnTimeNow = 0;
    float safetyMultiplier = 1;
    bool firefliesResetOnModeChange = false;

    /// The next interval, with the safety multiplier brought up to date.
    float GetRespawnTimer();
    void InstantiateFirefly(bool holidayFirefly);
    void ResetFireflies();
    void GarbageCollectionCheck();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const EnemyTemplate* TemplateFor(bool holidayFirefly) const;
    void PlaceEntryPoints();

    Handle<UpgradeEvents> upgradeEvents_;
    SubscriptionToken ascendToken_ = 0;
};

} // namespace vellomir
