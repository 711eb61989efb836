#include "progression/Building.h"

#include "engine/Time.h"
#include "progression/BuildingManager.h"

namespace vellomir {

Building::Building() {
    hold_.buy = [this] { ButtonBuy(); };
}

void Building::SetBuildings(BuildingManager& manager) {
    buildings = &manager;
}

void Building::ButtonActive(bool activeImport) {
    hold_.ButtonActive(activeImport, yCoordinate);
}

void Building::ButtonBuy() {
    if (buildings != nullptr) {
        buildings->BuyBuilding(index);
    }
}

void Building::Update() {
    FrameUpdate(Time::deltaTime);
}

void Building::FrameUpdate(float deltaTime) {
    hold_.Update(deltaTime, yCoordinate);
}

} // namespace vellomir
