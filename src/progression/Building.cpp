/*
 * Connects a building's menu row to the economy: presses pass through the hold timer to the
 * manager, and the manager's quotes come back as text. SetBuildings must have run before a press
 * can buy; until then a click does nothing.
 */
#include "progression/Building.h"

#include "core/NumberFormatting.h"
#include "engine/Time.h"
#include "localization/SettingsManager.h"
#include "progression/BuildingManager.h"
#include "progression/EconomySeams.h"

namespace vellomir {

Building::Building() {
    // The callback keeps this object's address, so the row has to stay where it was built; a copy
    // would still buy through the original.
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

void Building::ShowQuote(double income, double totalPrice, int quantity) {
    ShownQuote quote{income,
                     totalPrice,
                     quantity,
                     NumberFormatting::ActiveNotation(),
                     NumberFormatting::DecimalSeparator(),
                     SettingsManager::state().buyTranslation};
    // An empty optional equals no quote, so the first call formats even a quote of zeros.
    if (shownQuote_ == quote) {
        return;
    }
    textIncome = "+" + NumberFormatting::ReturnNumberFormatted(income, quote.notation) + " <sprite=10>";
    textPrice = NumberFormatting::ReturnNumberFormatted(totalPrice, quote.notation) + " <sprite=9>";
    textBuyQuantity = quote.buyWord + " x" + std::to_string(quantity);
    shownQuote_ = std::move(quote);
}

void Building::Update() {
    FrameUpdate(Time::state().deltaTime);
}

void Building::FrameUpdate(float deltaTime) {
    hold_.Update(deltaTime, yCoordinate);
}

} // namespace vellomir
