#pragma once

#include "core/SpawningMode.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"
#include "engine/Vector2.h"
#include "runner/WaveSetup.h"

#include <deque>
#include <vector>

namespace vellomir {

class EnemyController;
class GameObject;
class StageGenerator;
struct EnemyCatalogue;
struct EnemySectionTemplate;
struct EnemyWaveCatalogue;

/// Places the enemy waves: one enemy section after another ahead of the runner, with a gap between
/// them, each thinned out to the current wave density; keeps the living enemies the abilities aim at
/// (`LivingEnemies`) and removes the sections that fell behind. In a challenge it watches for the end of
/// the challenge course instead.
///
/// The wave density, the normal gap and the research tiers that bring enemies are published by the
/// upgrade effects (`EconomyOutputs`); the spawner reads them for every section it places.
class StageEnemySpawner : public Component, public SingleInstance<StageEnemySpawner> {
public:
    using SpawningMode = vellomir::SpawningMode;

    static constexpr float distanceToSpawnNextClusterMax = WaveSetup::distanceToSpawnNextClusterMax;
    static constexpr float distanceToSpawnNextClusterRandomnessPercentNormal =
        WaveSetup::distanceToSpawnNextClusterRandomnessPercentNormal;
    /// Height of the sections, and how far behind the clean-up point a section's end may lie.
    static constexpr Vector2 spawnPointStart{12.2f, -2.6f};

    /// Class-wide state, owned by the live runtime (`state()`).
    struct State {
        SpawningMode spawningMode = SpawningMode::normal;
        /// The samurai frenzy began: one horde section is placed at once.
        bool samuraiFrenzyStarted = false;
    };
    static State& state();

    const EnemyWaveCatalogue* waves = nullptr;
    const EnemyCatalogue* enemies = nullptr;
    /// The point ahead of the screen that sections are placed at, the clean-up point behind it, the runner.
    GameObject* spawnPointTransform = nullptr;
    GameObject* garbagePointTransform = nullptr;
    GameObject* playerTransform = nullptr;

    float distanceToSpawnNextClusterEffective = 0;
    float distanceToSpawnNextClusterRandomnessPercentEffective = 0;
    float nextSpawnPoint = 0;
    /// Enemies still owed, fractions and debts included, carried from section to section.
    float enemiesToSpawn = 0;
    std::vector<const EnemySectionTemplate*> enemySectionsUsed;
    std::deque<int> enemySectionsUsedList;
    std::vector<Handle<GameObject>> enemySectionList;
    Vector2 lastSectionEndPosition;
    Vector2 spawnPoint = spawnPointStart;
    Handle<GameObject> challengeSpawned;

    /// Starts the waves again from nothing (every zone build).
    void StartSpawning(StageGenerator* stageGenerator);
    /// Places the challenge's course ahead of the runner.
    void StartChallenge();
    /// Removes every section and the challenge course (the game-mode switch).
    void ResetEnemies();
    void SpawnEnemySection();
    /// The normal mode's pool: tier 0, displaced by 60 % for every unlocked tier that follows.
    void CheckEnemyTierList();
    /// Thins a placed section to the wave density; the survivors join `enemyList`.
    void CheckDensity(GameObject& section);
    /// Removes the sections that fell far behind, then the gone enemies from `enemyList`.
    void GarbageCollectionCheck();

    void Awake() override;
    void LateUpdate() override;

private:
    GameObject& PlaceSection(const EnemySectionTemplate& section, Vector2 at);
    void DestroySections();
};

} // namespace vellomir
