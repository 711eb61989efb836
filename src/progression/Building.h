#pragma once

#include "engine/Component.h"
#include "progression/HoldToBuy.h"

#include <optional>
#include <string>

namespace vellomir {

class BuildingManager;

/// One row of the buildings menu: its texts, its buy button's affordability and the press-and-hold
/// buying that forwards to `BuildingManager::BuyBuilding`. It holds what the row shows; it never draws.
class Building : public Component {
public:
    /// This row's building.
    int index = 0;
    BuildingManager* buildings = nullptr;

    /// The row is shown (its building is discovered).
    bool shown = false;
    std::string textLevel;
    std::string textIncome;
    std::string textPrice;
    std::string textBuyQuantity;
    /// Share of the way from the last milestone to the next one, 0..1.
    float milestoneProgress = 0.0f;
    /// The latest quote is affordable: the buy button shows green, else grey.
    bool buyButtonAffordable = false;
    /// Times the level-up and the ×2 profit animations were started.
    int levelUpAnimationsPlayed = 0;
    int profitBoostAnimationsPlayed = 0;
    /// The row's vertical position in the scrolling list (set by the layout).
    float yCoordinate = 0.0f;

    Building();

    void SetBuildings(BuildingManager& manager);
    /// Press (true) and release (false) of the buy button.
    void ButtonActive(bool activeImport);
    /// The list is being scrolled with the button held: the press buys nothing.
    void ButtonSlide() { hold_.Slide(); }
    /// A plain click: buys once.
    void ButtonBuy();
    /// Writes the income, price and buy-quantity texts of the latest quote. The numbers are formatted
    /// again only when a number, the notation, the decimal separator or the buy word has changed: the
    /// rows are quoted every frame, and formatting sixteen of them was most of a frame's cost.
    void ShowQuote(double income, double totalPrice, int quantity);
    /// Advances press-and-hold buying by the frame time.
    void FrameUpdate(float deltaTime);
    void Update() override;

    const HoldToBuy& hold() const { return hold_; }

private:
    struct ShownQuote {
        double income = 0.0;
        double totalPrice = 0.0;
        int quantity = 0;
        int notation = 0;
        std::string decimalSeparator;
        std::string buyWord;
        bool operator==(const ShownQuote&) const = default;
    };

    HoldToBuy hold_;
    std::optional<ShownQuote> shownQuote_;
};

} // namespace vellomir
