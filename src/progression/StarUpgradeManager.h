#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "progression/StarUpgradeCatalogue.h"

#include <functional>
#include <optional>
#include <string>

namespace vellomir {

/// Spends stars on the star upgrade grid: one price for every step (5 + steps bought, 20 from the
/// sixteenth on), rows that open by the stars spent, each step's bonus applied through the research's
/// bonus vocabulary, and the reset for 30 amber that gives every star back. The steps outlive
/// ascensions and are applied again at every set-up of the run.
class StarUpgradeManager : public Component, public SingleInstance<StarUpgradeManager> {
public:
    /// `StarUpgradeButton.ButtonState`.
    enum class ButtonState {
        locked = 0,
        boughtFull = 1,
        boughtPartially = 2,
        enoughStars = 3,
        notEnoughStars = 4
    };

    static constexpr int starResetCost = 30;

    /// The grid; the game's own unless a test gives another before the scene starts.
    const StarUpgradeCatalogue* catalogue = &StarUpgradeCatalogue::Shipped();
    /// `MainController.RefreshRun`, installed by the game scene: the reset sets the run up again.
    std::function<void()> refreshRun;

    /// The star price of the next step of any button (`upgradePrice`).
    int upgradePrice = 5;
    /// The highest row that may be bought, −1 when none (`rowUnlocked`).
    int rowUnlocked = -1;
    /// The selected button, as row and position.
    std::optional<std::pair<int, int>> selected;
    /// The grid's window is open.
    bool windowOpen = false;

    /// The price of a step after `stepsBought` steps.
    static int PriceAfter(int stepsBought);

    /// Applies every bought step again and refreshes the price and the open rows; run by
    /// `MainController.RefreshRun` after the skills, on a fresh modifier record.
    void Setup();
    void UpdateUpgradeCost();
    /// Stars still to spend before the row opens; 0 or less when open.
    int StarsToOpen(const StarUpgradeRowEntry& row) const;
    int StepsBought(const StarUpgradeEntry& entry) const;
    ButtonState StateOf(const StarUpgradeEntry& entry) const;
    /// The button can be bought now: selected or not, enabled, in an open row, steps left, stars enough.
    bool Buyable(const StarUpgradeEntry& entry) const;

    void ButtonPress(int row, int id);
    /// Buys one step of the selected button and saves at once.
    void ButtonBuySkill();
    void ButtonToggleMenu(bool open);
    /// The reset can be bought: 30 amber and some star spent.
    bool ResetAvailable() const;
    /// Gives every spent star back for 30 amber, sets the run up again without the star upgrades and
    /// saves at once.
    void ButtonResetStars();

    /// "Starlit fields" (translated), and the bonus of every step ("+10%/+20%/+30% gold per second").
    std::string Title(const StarUpgradeEntry& entry) const;
    std::string Description(const StarUpgradeEntry& entry) const;
    /// "<sprite=12> 12/40": stars to spend and every star earned.
    std::string StarDisplayText() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const StarUpgradeEntry& entry) const;
    static void SaveNow();

    SubscriptionToken tabToken_ = 0;
};

} // namespace vellomir
