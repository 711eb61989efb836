#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"
#include "engine/Vector2.h"

#include <deque>
#include <string>
#include <vector>

namespace vellomir {

class Camera;
class GameObject;
class PlayerController;
class StageConfigurationTileset;
class StageEnemySpawner;
class StageWeather;
struct StageCatalogue;
struct ZoneTemplate;

/// The endless stage: ground sections placed ahead of the camera and removed behind it, the zone
/// changing every ten minutes of normal play with a cross-fade of its backgrounds, the holiday weather
/// coming and going, and the challenge stage while a challenge runs.
class StageGenerator : public Component, public SingleInstance<StageGenerator> {
public:
    static constexpr float zoneTimeMax = 600.0f;
    /// A start or an ascension leaves at least this long in the zone.
    static constexpr float zoneTimeLeftAtLeast = 60.0f;
    static constexpr float weatherTimeMax = 90.0f;
    static constexpr float weatherCooldownMax = 270.0f;
    static constexpr float spawnStartY = -2.6f;
    /// Look-ahead: a new section is placed when the newest one ends less than this far ahead of the camera.
    static constexpr float distanceToSpawnLevelPart = 26.0f;

    /// Class-wide state, owned by the live runtime (`state()`).
    struct State {
        /// A weather spell is on (the firefly events read it).
        bool weatherIsActive = false;
        /// Sections placed since the zone was (re)built.
        int sectionsSpawned = 0;
        /// Zone changes since the last ascension, its goal, and the zones flagged in the ascension streak
        /// (achievement probes).
        int achZoneVisitContin = 0;
        int achZoneVisitContinGoal = 10;
        int achZoneAscendOrder = 0;
    };
    static State& state();

    const StageCatalogue* stage = nullptr;
    Camera* cameraMain = nullptr;
    PlayerController* playerController = nullptr;
    StageEnemySpawner* stageEnemySpawner = nullptr;
    /// The solid strip the coins and shields land on, kept under the camera.
    GameObject* ground = nullptr;

    Handle<StageConfigurationTileset> activeZoneNow;
    Handle<StageWeather> activeWeatherNow;
    std::vector<Handle<GameObject>> zoneSectionList;
    std::deque<int> zoneSectionsUsedList;
    Vector2 lastEndPosition;

    void NewZone(bool ascensionCall);
    void ChangeZone(bool transition);
    void ChangeWeather(bool enable, bool transition);
    void HolidayWeatherCheck(bool bootupCall);
    void SpawnLevelPart(Vector2 position, bool firstSection);
    /// Called after `MainController.gameMode` changed.
    void ChangeGamemode();
    /// The zone now being played (the challenge stage during a challenge).
    const ZoneTemplate* ActiveZoneTemplate() const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    StageConfigurationTileset& CreateZone(const ZoneTemplate& zone);
    void DestroyZoneSections();
    void SectionCleanUp();
    float CameraX() const;

    const ZoneTemplate* placing_ = nullptr;
};

} // namespace vellomir
