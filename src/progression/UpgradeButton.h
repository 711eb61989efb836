#pragma once

#include "engine/Color.h"
#include "progression/HoldToBuy.h"
#include "progression/ResearchCatalogue.h"
#include "progression/UpgradeVariables.h"

#include <optional>
#include <string>

namespace vellomir {

class UpgradeTier;

/// One research upgrade: its steps, its price and the purchase of one step. The saved steps are
/// restored and replayed into the modifier record at every run set-up.
class UpgradeButton {
public:
    /// The owning tier.
    UpgradeTier* upgradeTier = nullptr;
    int tier = 0;
    /// Its place in the tier; also its slot in the saved step table.
    int index = 0;
    /// Steps bought, 0..`maxStep`.
    int currentStep = 0;
    /// All steps bought.
    bool upgradeDone = false;
    /// Permanent and completed: not shown.
    bool upgradeHidden = false;
    /// Price of step 0 before reductions.
    double priceBaseActual = 0.0;
    /// Price of the next step.
    double price = 0.0;
    /// Steps the upgrade has (at least 1).
    int maxStep = 1;
    float priceBaseFluctuation = 0.0f;
    /// Price growth per step bought.
    float priceMultiplier = 1.0f;
    UpgradeVariables upgradeVariable;
    /// An explicit price of step 0, honoured only in tiers 0 and 1 (0: derived from the tier).
    double priceBase = 0.0;
    /// Completes itself on every run after the first ascension.
    bool permanentUpgrade = false;
    /// The gold covers the next step now (read by the tier's buy-all button).
    bool upgradeBuyable = false;
    /// The button is shown in its tier.
    bool shown = false;
    /// The author's working title, named in log lines.
    std::string debugTitle;
    /// Vertical position in the scrolling list (set by the layout).
    float yCoordinate = 0.0f;

    // What the button shows.
    std::string textTitle;
    std::string textDescription;
    std::string textButtonPrice;
    /// "Buy", large, over the price.
    std::string buyButtonTranslation;
    /// The total amount of the steps bought.
    std::string textProgress;
    bool buyButtonShown = true;
    /// Green when the gold covers the next step, grey otherwise.
    Color imageButtonBuyColor;
    /// The completion mark.
    bool objectUpgradeDoneShown = false;

    explicit UpgradeButton(const ResearchUpgradeEntry& entry);
    UpgradeButton(const UpgradeButton&) = delete;
    UpgradeButton& operator=(const UpgradeButton&) = delete;

    /// Restores the upgrade from the saved steps, replays their effect and fixes its prices.
    void Setup(int tierImport, int indexImport, UpgradeTier& upgradeTierImport);
    /// Recomputes and returns the price of the next step.
    double GetPrice();
    /// Buys one step; false when it is done or the gold does not cover the price.
    bool ButtonBuyUpgrade();
    /// Completes the upgrade at once (permanent upgrades after the first ascension).
    void PermanentUpgrade();
    /// Affordability of the next step for `gold`: sets `upgradeBuyable`.
    void CheckBuyable(double gold);
    /// The title and the description, from the translations.
    void SetupTexts();
    /// The progress bar and text, and the price or the completion mark.
    void CheckProgress();
    /// The per-frame refresh while the research tab shows: price, colour and affordability.
    void RefreshAffordability(double gold);

    /// Press-and-hold buying of this button.
    void ButtonActive(bool activeImport);
    /// The list is being scrolled with the button held: the press buys nothing.
    void ButtonSlide() { hold_.Slide(); }
    void FrameUpdate(float deltaTime);

    /// Steps as played: a `maxStep` of 0 or less is one step.
    int Steps() const { return maxStep > 0 ? maxStep : 1; }
    /// The name log lines give this upgrade.
    std::string OwnerName() const;

private:
    void FixBasePrice();
    /// Writes the price text; the price is formatted again only when the price, the notation, the
    /// decimal separator or the buy word has changed, since every shown button asks every frame.
    void WritePriceText();

    /// What the price text was last written from.
    struct ShownPrice {
        double price = 0.0;
        int notation = 0;
        std::string decimalSeparator;
        std::string buyWord;
        bool operator==(const ShownPrice&) const = default;
    };

    HoldToBuy hold_;
    std::optional<ShownPrice> shownPrice_;
};

} // namespace vellomir
