/*
 * Builds the running world around the camera: the zone's backdrop, the ground sections and the
 * holiday weather. Awake and a switch back to normal play go through NewZone, which resets the run
 * and lays the start section; after that Update counts the zone timer and calls ChangeZone, while
 * LateUpdate adds ground when the last section's end comes near. placing_ holds the zone that
 * ground is taken from, and lastEndPosition where the next piece goes. LateUpdate must also keep
 * refreshing the live backdrop and weather, or their safety timers fade them out.
 */
#include "runner/StageGenerator.h"

#include "core/Data.h"
#include "core/MainControllerState.h"
#include "core/RunSeams.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "progression/EconomySeams.h"
#include "runner/PlayerController.h"
#include "runner/RandomDraws.h"
#include "runner/RecentSectionPick.h"
#include "runner/SectionEnd.h"
#include "runner/StageCatalogue.h"
#include "runner/StageConfigurationTileset.h"
#include "runner/StageEnemySpawner.h"
#include "runner/StageWeather.h"
#include "runner/WeatherRhythm.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

constexpr Vector2 kStartSectionPosition{-10, 0};
// Ground art repeats every this many units along a section.
constexpr float groundTileWidth = 8.0f;

// Lays copies side by side from firstX, one tile width apart: width 20, three tiles and firstX -20
// give x -20, 0 and 20. The tiles are children of parent, so moving parent moves the whole strip.
GameObject& TiledPicture(Scene& scene, GameObject& parent, const std::string& sprite, Vector2 tileSize,
                         int tiles, float firstX, const char* layer, int order) {
    for (int i = 0; i < tiles; ++i) {
        GameObject& tile = scene.CreateObject(sprite, &parent);
        tile.transform.localPosition = {firstX + static_cast<float>(i) * tileSize.x, 0};
        SpriteRenderer& picture = tile.AddComponent<SpriteRenderer>();
        picture.sprite = sprite;
        picture.size = tileSize;
        picture.sortingLayer = layer;
        picture.sortingOrder = order;
    }
    return parent;
}

} // namespace

StageGenerator::State& StageGenerator::state() {
    return Runtime::State<State>();
}

void StageGenerator::Awake() {
    PlayerData* data = Data::data().get();
    if (stage == nullptr || data == nullptr) {
        return;
    }
    state().achZoneVisitContinGoal = static_cast<int>(stage->zones.size());
    // achZoneAscension is indexed by zone, so a shorter saved list is padded with false before
    // NewZone reads it; a longer one is left alone.
    while (data->achZoneAscension.size() < stage->zones.size()) {
        data->achZoneAscension.push_back(false);
    }
    NewZone(false);
    HolidayWeatherCheck(true);
}

float StageGenerator::CameraX() const {
    return cameraMain != nullptr ? cameraMain->transform().position().x : 0;
}

const ZoneTemplate* StageGenerator::ActiveZoneTemplate() const {
    const StageConfigurationTileset* zone = activeZoneNow.Get();
    return zone != nullptr ? zone->zone : nullptr;
}

// Unused layers keep a null pointer in the tileset. zone and layers are set before
// StartParallaxGenerating, which reads both, and the tileset keeps a pointer to the template, so
// the catalogue has to outlive it.
StageConfigurationTileset& StageGenerator::CreateZone(const ZoneTemplate& zone) {
    Scene& scene = gameObject().scene();
    Runtime::BuildScope scope(scene.runtime());
    GameObject& root = scene.CreateObject("Zone " + zone.name);
    StageConfigurationTileset& tileset = root.AddComponent<StageConfigurationTileset>();
    tileset.zone = &zone;
    for (std::size_t i = 0; i < zone.layers.size(); ++i) {
        if (!zone.used[i]) {
            continue;
        }
        const ParallaxLayerTemplate& layer = zone.layers[i];
        GameObject& object = scene.CreateObject(std::string(ZoneTemplate::layerNames[i]), &root);
        // The far layers are drawn first; a copy on each side keeps the screen filled while it wraps.
        TiledPicture(scene, object, layer.sprite, layer.textureSize, StageConfigurationTileset::tilesPerLayer,
                     -layer.textureSize.x, "Background", static_cast<int>(zone.layers.size() - 1 - i));
        tileset.layers[i] = &object;
    }
    tileset.StartParallaxGenerating(*this);
    return tileset;
}

// Starts a run over in the zone already active. ChangeZone comes before the ground is laid because
// it settles the live backdrop that ActiveZoneTemplate reads. With ascensionCall the zone history
// must not be empty, since front is read before ChangeZone can fill it.
void StageGenerator::NewZone(bool ascensionCall) {
    PlayerData& data = *Data::data();
    if (ascensionCall) {
        state().achZoneVisitContin = 0;
        const std::size_t active = static_cast<std::size_t>(std::max(data.zoneActiveAndHistory.front(), 0));
        if (active < data.achZoneAscension.size()) {
            data.achZoneAscension[active] = true;
        }
    }
    state().achZoneAscendOrder =
        static_cast<int>(std::count(data.achZoneAscension.begin(), data.achZoneAscension.end(), true));
    // A timer near its limit is pulled back, so the restarted zone lasts at least
    // zoneTimeLeftAtLeast seconds before Update changes it.
    data.zoneTimerNow = std::clamp(data.zoneTimerNow, 0.0f, zoneTimeMax - zoneTimeLeftAtLeast);
    ChangeZone(false);
    state().sectionsSpawned = 0;
    if (playerController != nullptr) {
        playerController->Respawn(ascensionCall);
    }
    DestroyZoneSections();
    zoneSectionsUsedList.clear();
    lastEndPosition = kStartSectionPosition;
    placing_ = ActiveZoneTemplate();
    SpawnLevelPart(kStartSectionPosition, true);
    if (stageEnemySpawner != nullptr) {
        stageEnemySpawner->StartSpawning(this);
    }
}

// Moves on to the next zone with a cross-fade when transition is set, or rebuilds the active one
// at once when it is not. Ground already laid stays; placing_ affects the sections that follow.
void StageGenerator::ChangeZone(bool transition) {
    PlayerData& data = *Data::data();
    if (data.zoneActiveAndHistory.empty()) {
        data.zoneActiveAndHistory.push_back(0);
    }
    int& active = data.zoneActiveAndHistory.front();
    if (transition) {
        // Leaving a zone without having ascended in it breaks the streak of zones ascended in.
        const std::size_t leaving = static_cast<std::size_t>(std::max(active, 0));
        if (leaving < data.achZoneAscension.size() && !data.achZoneAscension[leaving]) {
            std::fill(data.achZoneAscension.begin(), data.achZoneAscension.end(), false);
        }
        active += 1;
    }
    // Wraps after the last zone, so of five zones index 4 becomes 5 and then 0, and also catches a
    // saved index the catalogue no longer covers.
    if (active < 0 || active >= static_cast<int>(stage->zones.size())) {
        active = 0;
    }
    const ZoneTemplate& zone = stage->zones[static_cast<std::size_t>(active)];
    if (transition) {
        ++state().achZoneVisitContin;
        if (StageConfigurationTileset* leaving = activeZoneNow.Get()) {
            // The old backdrop is not destroyed here: it fades over nine seconds and then destroys
            // itself in its own Update, so two backdrops are alive during the change.
            leaving->fade.StartFadeOut();
        }
        StageConfigurationTileset& arriving = CreateZone(zone);
        activeZoneNow = Handle<StageConfigurationTileset>(arriving);
        arriving.FadeInThisStage();
        if (RunHooks::state().zoneMusic) {
            RunHooks::state().zoneMusic(zone.music, true);
        }
    } else {
        if (StageConfigurationTileset* previous = activeZoneNow.Get()) {
            Destroy(previous->gameObject());
        }
        activeZoneNow = Handle<StageConfigurationTileset>(CreateZone(zone));
        if (RunHooks::state().zoneMusic) {
            RunHooks::state().zoneMusic(zone.music, false);
        }
    }
    placing_ = &zone;
}

void StageGenerator::DestroyZoneSections() {
    for (const Handle<GameObject>& section : zoneSectionList) {
        if (GameObject* live = section.Get()) {
            Destroy(*live);
        }
    }
    zoneSectionList.clear();
}

// Places the next piece of ground and moves lastEndPosition to its end, so the following call
// continues from there. The start section is entry 0 at the fixed start point; later ones are
// picked with the recent indices in hand. Nothing happens without a zone or sections.
void StageGenerator::SpawnLevelPart(Vector2 position, bool firstSection) {
    const ZoneTemplate* zone = placing_;
    if (zone == nullptr || zone->sections.empty()) {
        return;
    }
    const int index = firstSection ? 0
                                   : RecentSectionPick::Pick(static_cast<int>(zone->sections.size()),
                                                             zoneSectionsUsedList, RandomDraws::Game());
    if (firstSection) {
        zoneSectionsUsedList.push_back(0);
        if (zoneSectionsUsedList.size() > RecentSectionPick::recentKept) {
            zoneSectionsUsedList.pop_front();
        }
    }
    const StageSectionTemplate& section = *zone->sections[static_cast<std::size_t>(index)];
    Scene& scene = gameObject().scene();
    {
        Runtime::BuildScope scope(scene.runtime());
        GameObject& root = scene.CreateObject(section.name + " " + std::to_string(state().sectionsSpawned));
        root.transform.localPosition = {firstSection ? kStartSectionPosition.x : position.x, spawnStartY};
        SectionStage& marker = root.AddComponent<SectionStage>();
        GameObject& end = scene.CreateObject("sectionEnd", &root);
        end.transform.localPosition = {section.end, 0};
        marker.sectionEnd = &end;
        // Rounding up covers the whole length: a section of 20 units needs 20 / 8 = 2.5, hence
        // three tiles.
        const int tiles = static_cast<int>(std::ceil(section.end / groundTileWidth));
        TiledPicture(scene, root, section.sprite, {groundTileWidth, 4}, tiles, 0, "Default", -1);
        zoneSectionList.emplace_back(root);
        lastEndPosition = marker.EndPosition();
    }
    // The counter is raised afterwards, so clean-up first runs with the third section after a
    // reset.
    if (state().sectionsSpawned > 1) {
        SectionCleanUp();
    }
    ++state().sectionsSpawned;
}

void StageGenerator::SectionCleanUp() {
    // The limit trails the camera by two thirds of the spawn distance: if that were 60, sections
    // ending more than 40 units behind would go.
    const float limit = CameraX() - distanceToSpawnLevelPart / 1.5f;
    std::erase_if(zoneSectionList, [limit](const Handle<GameObject>& section) {
        GameObject* live = section.Get();
        if (live == nullptr) {
            return true;
        }
        if (live->GetComponent<SectionStage>()->EndPosition().x < limit) {
            Destroy(*live);
            return true;
        }
        return false;
    });
}

void StageGenerator::ChangeWeather(bool enable, bool transition) {
    state().weatherIsActive = enable;
    if (!enable) {
        // With no overlay there is nothing to fade out.
        if (StageWeather* weather = activeWeatherNow.Get()) {
            weather->fade.timerNow = 0;
            // The handle is kept, so LateUpdate goes on refreshing this overlay; that does not
            // halt a fade-out already begun.
            weather->fade.StartFadeOut();
        }
        return;
    }
    // Snow wins when both holidays are active and is also the fallback when neither is; blossom
    // needs the spring festival alone.
    const WeatherTemplate& chosen =
        EconomyInputs::state().christmasActive || !EconomyInputs::state().springFestivalActive
            ? stage->snowStorm
            : stage->cherryBlossom;
    if (chosen.particles.empty()) {
        return;
    }
    Scene& scene = gameObject().scene();
    Runtime::BuildScope scope(scene.runtime());
    GameObject& root = scene.CreateObject("Weather");
    StageWeather& weather = root.AddComponent<StageWeather>();
    weather.weather = &chosen;
    for (const WeatherLayerTemplate& layer : chosen.particles) {
        GameObject& object = scene.CreateObject(layer.sprite, &root);
        TiledPicture(scene, object, layer.sprite, layer.textureSize, 3, -layer.textureSize.x, "Foreground",
                     0);
        weather.particleLayers.push_back(&object);
    }
    GameObject& atmosphere = scene.CreateObject(chosen.atmosphere, &root);
    SpriteRenderer& sprite = atmosphere.AddComponent<SpriteRenderer>();
    sprite.sprite = chosen.atmosphere;
    sprite.size = StageWeather::atmosphereSize;
    sprite.sortingLayer = "Foreground";
    weather.atmosphere = &atmosphere;
    weather.StartParallaxGenerating(*this, transition);
    activeWeatherNow = Handle<StageWeather>(weather);
}

void StageGenerator::HolidayWeatherCheck(bool bootupCall) {
    PlayerData& data = *Data::data();
    const bool holiday =
        EconomyInputs::state().christmasActive || EconomyInputs::state().springFestivalActive;
    const WeatherRhythm::Change change =
        WeatherRhythm::Check(holiday, state().weatherIsActive, data.weatherTimerNow, data.weatherCooldownNow,
                             Time::state().deltaTime, bootupCall);
    if (change.enable) {
        ChangeWeather(true, change.enableWithFade);
    }
    if (change.disable) {
        ChangeWeather(false, true);
    }
}

// Clears backdrop and weather without a fade, then builds for the mode found in
// MainControllerState, so the mode has to be switched before this call. A challenge replaces the
// ground and asks the spawner for its course; normal play goes through a full NewZone.
void StageGenerator::ChangeGamemode() {
    if (StageConfigurationTileset* zone = activeZoneNow.Get()) {
        Destroy(zone->gameObject());
    }
    if (StageWeather* weather = activeWeatherNow.Get()) {
        Destroy(weather->gameObject());
    }
    activeZoneNow.Reset();
    activeWeatherNow.Reset();
    state().weatherIsActive = false;
    if (MainControllerState::Live().gameMode == GameMode::challenge) {
        DestroyZoneSections();
        zoneSectionsUsedList.clear();
        activeZoneNow = Handle<StageConfigurationTileset>(CreateZone(stage->challenge));
        placing_ = &stage->challenge;
        if (stageEnemySpawner != nullptr) {
            stageEnemySpawner->StartChallenge();
        }
        // Once this end is within the spawn distance of the camera, LateUpdate lays the
        // challenge's ground from the runner's x onward.
        lastEndPosition = {playerController != nullptr ? playerController->transform().position().x : 0, 0};
    } else {
        NewZone(false);
    }
}

void StageGenerator::Update() {
    // Zone timer and weather advance in normal play after start-up, so a challenge leaves the
    // saved zone time as it was.
    if (!MainControllerState::Live().bootupDone || MainControllerState::Live().gameMode != GameMode::normal ||
        Data::data() == nullptr) {
        return;
    }
    PlayerData& data = *Data::data();
    data.zoneTimerNow += Time::state().deltaTime;
    if (data.zoneTimerNow >= zoneTimeMax) {
        data.zoneTimerNow = 0;
        ChangeZone(true);
    }
    HolidayWeatherCheck(false);
}

void StageGenerator::LateUpdate() {
    if (stage == nullptr) {
        return;
    }
    // At most one section is added per late frame, so a large gap is filled over several frames.
    if (lastEndPosition.x - CameraX() < distanceToSpawnLevelPart) {
        SpawnLevelPart(lastEndPosition, false);
    }
    if (StageConfigurationTileset* zone = activeZoneNow.Get()) {
        zone->fade.Refresh();
    }
    if (StageWeather* weather = activeWeatherNow.Get()) {
        weather->fade.Refresh();
    }
    if (ground != nullptr) {
        ground->transform.SetPosition({CameraX(), ground->transform.position().y});
    }
}

} // namespace vellomir
