/*
 * Builds the economy's managers on one object, loads their catalogues and hangs a row object for
 * each building beneath it. The returned struct only points at components that belong to the
 * scene, so it must not be used after the scene is gone.
 */
#include "session/EconomyScene.h"

#include "engine/Scene.h"
#include "progression/Ascending.h"
#include "progression/Building.h"
#include "progression/BuildingManager.h"
#include "progression/StarUpgradeManager.h"
#include "progression/UpgradeManager.h"

#include <string>

namespace vellomir {

EconomyScene EconomyScene::Build(Scene& scene) {
    EconomyScene economy;
    GameObject& managers = scene.CreateObject("Economy");
    economy.upgrades = &managers.AddComponent<UpgradeManager>();
    economy.upgrades->UseCatalogue(ResearchCatalogue::Load(ResearchCatalogue::DefaultPath()));
    economy.ascending = &managers.AddComponent<Ascending>();
    economy.ascending->UseCatalogue(SkillCatalogue::Load(SkillCatalogue::DefaultPath()));
    economy.starUpgrades = &managers.AddComponent<StarUpgradeManager>();
    economy.buildings = &managers.AddComponent<BuildingManager>();
    economy.buildings->UseCatalogue(BuildingCatalogue::Load(BuildingCatalogue::DefaultPath()));
    GameObject& list = scene.CreateObject("Buildings menu", &managers);
    for (int id = 0; id < BuildingManager::buildingCount; ++id) {
        Building& row = scene.CreateObject("Building " + std::to_string(id), &list).AddComponent<Building>();
        // The id is both the row's index and its slot in the manager's list, and the two are
        // linked in both directions. Keep them equal, or a row would stand for another building's
        // slot.
        row.index = id;
        row.SetBuildings(*economy.buildings);
        economy.buildings->buildings[static_cast<std::size_t>(id)] = &row;
    }
    return economy;
}

} // namespace vellomir
