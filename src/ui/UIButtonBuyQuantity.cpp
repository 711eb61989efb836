#include "ui/UIButtonBuyQuantity.h"

#include "core/Data.h"
#include "progression/BuildingManager.h"

namespace vellomir {

namespace {

BuyQuantity KnownOrFirst(int id) {
    return id >= 0 && id < VocabularySize<BuyQuantity>() ? static_cast<BuyQuantity>(id) : BuyQuantity::x1;
}

} // namespace

void UIButtonBuyQuantity::Setup() {
    buyQuantity = Data::data ? KnownOrFirst(Data::data->buyQuantityActive) : BuyQuantity::x1;
}

void UIButtonBuyQuantity::ButtonChangeBuyQuantity(int id) {
    buyQuantity = KnownOrFirst(id);
    if (Data::data) {
        Data::data->buyQuantityActive = static_cast<int>(buyQuantity);
    }
    BuildingManager::incomeRecalculateForce = true;
}

void UIButtonBuyQuantity::UnlockBuyQuantityButtons(bool firstUnlock) {
    unlocked = true;
    unlockAnimated = unlockAnimated || firstUnlock;
    BuildingManager::incomeRecalculateForce = true;
}

} // namespace vellomir
