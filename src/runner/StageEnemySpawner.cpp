/*
 * Places enemy sections ahead of the runner and clears away those left behind. LateUpdate waits
 * until the spawn point reaches nextSpawnPoint or the frenzy flag is raised; SpawnEnemySection
 * then chooses a pool from the shared spawning mode, places a section, thins it where the setup
 * asks and works out the next spawn point from that section's end. Section and enemy handles can
 * outlast their objects, so they are looked up through Get and pruned later. In a challenge
 * LateUpdate spawns nothing and compares the runner with the end of the course.
 */
#include "runner/StageEnemySpawner.h"

#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyFactory.h"
#include "enemies/LivingEnemies.h"
#include "engine/ErrorLog.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"
#include "runner/EnemyTierPool.h"
#include "runner/EnemyWaveCatalogue.h"
#include "runner/PlayerController.h"
#include "runner/RecentSectionPick.h"
#include "runner/SectionEnd.h"
#include "runner/WaveDensity.h"

#include <algorithm>

namespace vellomir {

namespace {

// An enemy counts as gone when its object no longer exists, is already marked for destruction, or
// has died while its object remains.
bool Gone(const Handle<EnemyController>& enemy) {
    const EnemyController* live = enemy.Get();
    return live == nullptr || live->gameObject().isDestroying() || !live->alive;
}

} // namespace

StageEnemySpawner::State& StageEnemySpawner::state() {
    return Runtime::State<State>();
}

void StageEnemySpawner::Awake() {
    // The building manager sets up after the spawner wakes: the record says whether this save owns any.
    const PlayerData* data = Data::data().get();
    // A save with no ascension and no building levels counts as new and opens with the tutorial
    // wave; either one alone keeps the current mode.
    if (data != nullptr && data->ascendedTimesLifetime <= 0 &&
        BuildingManager::TotalBuildingLevels(*data) <= 0) {
        state().spawningMode = SpawningMode::tutorialWave;
    }
}

void StageEnemySpawner::DestroySections() {
    for (const Handle<GameObject>& section : enemySectionList) {
        if (GameObject* live = section.Get()) {
            Destroy(*live);
        }
    }
    enemySectionList.clear();
}

void StageEnemySpawner::StartSpawning(StageGenerator* /*stageGenerator*/) {
    DestroySections();
    enemySectionsUsedList.clear();
    LivingEnemies::state().enemyList.clear();
    spawnPoint = spawnPointStart;
    lastSectionEndPosition = {};
    // The first gap is measured from x 0 with the gap and spread last stored, not with a fresh
    // WaveSetup.
    const float gap = distanceToSpawnNextClusterEffective;
    nextSpawnPoint = WaveSetup::NextSpawnPoint(0, gap, distanceToSpawnNextClusterRandomnessPercentEffective,
                                               RandomDraws::Game());
}

void StageEnemySpawner::StartChallenge() {
    if (RunInputs::state().challengeCourse == nullptr || spawnPointTransform == nullptr) {
        ErrorLog::Write("No challenge course to place");
        return;
    }
    GameObject& course = PlaceSection(*RunInputs::state().challengeCourse,
                                      {spawnPointTransform->transform.position().x, spawnPoint.y});
    challengeSpawned = Handle<GameObject>(course);
    lastSectionEndPosition = course.GetComponent<SectionEnemy>()->EndPosition();
    // Until this flag is set LateUpdate ignores lastSectionEndPosition, which may still hold the
    // end of an ordinary section.
    RunInputs::state().challengeStarted = true;
}

void StageEnemySpawner::ResetEnemies() {
    DestroySections();
    if (GameObject* course = challengeSpawned.Get()) {
        Destroy(*course);
    }
    challengeSpawned.Reset();
}

GameObject& StageEnemySpawner::PlaceSection(const EnemySectionTemplate& section, Vector2 at) {
    Scene& scene = gameObject().scene();
    Runtime::BuildScope scope(scene.runtime());
    GameObject& root = scene.CreateObject("SectionEnemy " + section.name);
    root.transform.localPosition = at;
    SectionEnemy& marker = root.AddComponent<SectionEnemy>();
    GameObject& end = scene.CreateObject("sectionEnd", &root);
    // Children sit relative to the root: a section placed at x 50 with an end of 30 has its end
    // marker at x 80, and enemies likewise add their own x to 50.
    end.transform.localPosition = {section.end, 0};
    marker.sectionEnd = &end;
    for (const EnemyPlacement& placed : section.enemies) {
        SpawnEnemy(scene, *placed.enemy, *enemies, &root, {placed.x, 0});
    }
    return root;
}

void StageEnemySpawner::CheckEnemyTierList() {
    std::vector<std::vector<const EnemySectionTemplate*>> tiers;
    for (const std::vector<EnemySectionTemplate>& tier : waves->tiers) {
        std::vector<const EnemySectionTemplate*>& pointers = tiers.emplace_back();
        for (const EnemySectionTemplate& section : tier) {
            // Pointers into the catalogue are collected, so waves has to stay in place for as long
            // as enemySectionsUsed is in use.
            pointers.push_back(&section);
        }
    }
    enemySectionsUsed =
        EnemyTierPool::Build(tiers, EconomyOutputs::state().tierEnemiesUnlocked, RandomDraws::Game());
}

void StageEnemySpawner::SpawnEnemySection() {
    const WaveSetup setup =
        WaveSetup::For(state().spawningMode, EconomyOutputs::state().distanceToSpawnNextClusterNormal);
    auto poolOf = [](const std::vector<EnemySectionTemplate>& list) {
        std::vector<const EnemySectionTemplate*> pool;
        for (const EnemySectionTemplate& section : list) {
            pool.push_back(&section);
        }
        return pool;
    };
    switch (setup.pool) {
    case WaveSetup::Pool::tutorialWave:
        enemySectionsUsed = poolOf(waves->tutorialWave);
        break;
    case WaveSetup::Pool::samuraiHorde:
        enemySectionsUsed = poolOf(waves->samuraiHorde);
        // LateUpdate skips the distance test while this flag is set, so leaving it up would place
        // a section every late frame.
        state().samuraiFrenzyStarted = false;
        break;
    case WaveSetup::Pool::tierPool:
        CheckEnemyTierList();
        break;
    case WaveSetup::Pool::previous:
        // The pool from the previous call stays in enemySectionsUsed and is used again below.
        ErrorLog::Write("Bad enemy spawning mode");
        break;
    }
    // When the setup keeps the gap, the values stored by an earlier setup go on applying to
    // nextSpawnPoint.
    if (!setup.keepsGap) {
        distanceToSpawnNextClusterEffective = setup.gap;
        distanceToSpawnNextClusterRandomnessPercentEffective = setup.spread;
    }
    state().spawningMode = setup.modeAfterwards;
    if (enemySectionsUsed.empty()) {
        // Nothing to place (the catalogue was unusable): try again after a normal gap.
        nextSpawnPoint =
            spawnPointTransform->transform.position().x + WaveSetup::distanceToSpawnNextClusterMax;
        return;
    }
    const RandomDraws random = RandomDraws::Game();
    const int index =
        RecentSectionPick::Pick(static_cast<int>(enemySectionsUsed.size()), enemySectionsUsedList, random);
    GameObject& section = PlaceSection(*enemySectionsUsed[static_cast<std::size_t>(index)],
                                       {spawnPointTransform->transform.position().x, spawnPoint.y});
    if (setup.thinning) {
        CheckDensity(section);
    }
    enemySectionList.emplace_back(section);
    lastSectionEndPosition = section.GetComponent<SectionEnemy>()->EndPosition();
    // Measuring from the section's end rather than its start gives long and short sections the
    // same gap before the random spread.
    nextSpawnPoint = WaveSetup::NextSpawnPoint(lastSectionEndPosition.x, distanceToSpawnNextClusterEffective,
                                               distanceToSpawnNextClusterRandomnessPercentEffective, random);
    // The vortex keeps its targets alive until it ends.
    if (PlayerController::state().characterState != CharacterState::shurikenVortex) {
        GarbageCollectionCheck();
    }
}

// Gathers the active children that carry an EnemyController, which leaves out the sectionEnd
// marker, and lets WaveDensity::Thin return an order of indices and a number to keep. With five
// enemies, the order 4, 0, 2, 1, 3 and three kept, enemies 4, 0 and 2 join enemyList while 1 and 3
// are destroyed.
void StageEnemySpawner::CheckDensity(GameObject& section) {
    std::vector<EnemyController*> placed;
    for (GameObject* child : section.children()) {
        if (child->activeSelf()) {
            if (EnemyController* enemy = child->GetComponent<EnemyController>()) {
                enemy->spawningMode = state().spawningMode;
                placed.push_back(enemy);
            }
        }
    }
    const WaveDensity::Result thinned =
        WaveDensity::Thin(static_cast<int>(placed.size()), EconomyOutputs::state().enemyWaveDensityEffective,
                          enemiesToSpawn, RandomDraws::Game());
    for (std::size_t i = 0; i < thinned.order.size(); ++i) {
        EnemyController* enemy = placed[static_cast<std::size_t>(thinned.order[i])];
        if (static_cast<int>(i) < thinned.kept) {
            LivingEnemies::state().enemyList.emplace_back(enemy);
        } else {
            Destroy(enemy->gameObject());
        }
    }
}

void StageEnemySpawner::GarbageCollectionCheck() {
    // spawnPoint.x serves as a margin here: with the clean-up point at x 100 and the 12.2 of
    // spawnPointStart, sections ending before x 87.8 are removed.
    const float limit = garbagePointTransform->transform.position().x - spawnPoint.x;
    std::erase_if(enemySectionList, [limit](const Handle<GameObject>& section) {
        GameObject* live = section.Get();
        if (live == nullptr) {
            return true;
        }
        if (live->GetComponent<SectionEnemy>()->EndPosition().x < limit) {
            Destroy(*live);
            return true;
        }
        return false;
    });
    std::erase_if(LivingEnemies::state().enemyList, Gone);
}

void StageEnemySpawner::LateUpdate() {
    if (!MainControllerState::Live().bootupDone || spawnPointTransform == nullptr || waves == nullptr) {
        return;
    }
    if (MainControllerState::Live().gameMode == GameMode::challenge) {
        // The hook is called in each late frame past the end until challengeEnded is set, so that
        // flag is what stops the repeats.
        if (playerTransform != nullptr &&
            playerTransform->transform.position().x >= lastSectionEndPosition.x &&
            RunInputs::state().challengeStarted && !RunInputs::state().challengeEnded &&
            RunHooks::state().challengeDone) {
            RunHooks::state().challengeDone();
        }
        return;
    }
    if (spawnPointTransform->transform.position().x >= nextSpawnPoint || state().samuraiFrenzyStarted) {
        SpawnEnemySection();
    }
}

} // namespace vellomir
