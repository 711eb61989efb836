#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "progression/SkillCatalogue.h"

#include <functional>
#include <optional>
#include <string>

namespace vellomir {

class HUDEvents;
struct PlayerData;

/// What a skill or element button shows.
enum class AscensionButtonState : int {
    locked = 0,
    bought = 1,
    enoughElixir = 2,
    notEnoughElixir = 3,
    selected = 4
};

/// An element's next level: its price in its own currency and whether it can be had now or after ascending.
struct ElementPrice {
    bool buyable = false;
    bool buyableAfterAscend = false;
    double price = 0;
    /// The price as the game writes it (rich text with its currency's icon); empty for the elements no
    /// one can buy.
    std::string priceString;
};

/// The prestige loop: what ascending now would pay, the ascension itself, the skill tree and the
/// elements bought with elixir, and the selection panel of the ascension tab. Bought skills and element
/// levels live in the record and are replayed at every run set-up.
class Ascending : public Component, public SingleInstance<Ascending> {
public:
    using ElementType = vellomir::ElementType;
    using ButtonState = AscensionButtonState;

    static constexpr int skillsTotal = 200;
    static constexpr float infiniteSkillGpsBonus = 0.02f;
    static constexpr float infiniteSkillCoinBonus = 0.01f;
    static constexpr int skillRowXDistanceDefault = 125;
    static constexpr double unlockPriceAetherElixir = 9000;
    static constexpr int unlockPriceWindX = 1;
    static constexpr int unlockPriceFireStars = 100;
    static constexpr int fireLevelCost = 10;

    /// What ascending now would bring, recomputed late in every frame.
    double elixirToGet = 0;
    float elixirSliderValue = 0;
    float elixirBonusMPSToGet = 0;
    /// The elixir of the latest ascension of this run of the game; −1 before the first.
    double elixirGotThisAscension = -1;
    /// The lowest row with a skill not yet bought (the tab scrolls to it), and the last row.
    int skillRowNearestNotGot = 0;
    int skillRowMax = 0;
    /// The selection panel: one skill (by id) or one element, or nothing.
    std::optional<int> skillUpgradeIDSelected;
    std::optional<ElementType> elementSelected;
    bool elementMenuOpen = false;

    /// Set by the scene: the run set-up every ascension replays, and the fresh zone it starts in.
    std::function<void()> refreshRun;
    std::function<void()> newZone;

    void UseCatalogue(SkillCatalogue catalogue);
    const SkillCatalogue& Catalogue() const { return catalogue_; }

    /// Run set-up, after the research: migrates the repeatable skills' prices when the tree changed,
    /// then replays every bought skill and every element level.
    void Setup();
    void UpdateElixirToGet();
    /// Elixir that this much more gold would add to the next ascension.
    double ElixirToGainFromRange(double goldGained) const;
    /// The player's ascension (`regularAscend`) or the store's, which keeps the run as it is.
    void Ascend(bool regularAscend);

    double SkillPrice(const SkillEntry& skill) const;
    bool SkillBought(const SkillEntry& skill) const;
    /// Every skill pointing to it has been bought.
    bool SkillAvailable(const SkillEntry& skill) const;
    ButtonState SkillState(const SkillEntry& skill) const;
    /// Not affordable now, but with what ascending now would pay.
    bool SkillEnoughIfAscend(const SkillEntry& skill) const;
    /// Levels of a repeatable skill bought; 0 for the others.
    int InfiniteLevel(const SkillEntry& skill) const;

    int ElementLevel(ElementType type) const;
    ElementPrice GetElementPrice(ElementType type) const;
    ButtonState ElementState(ElementType type) const;
    /// Some element can be bought now / after ascending (the element menu button's colour).
    bool AnyElementBuyable(bool afterAscend) const;

    /// Selects a skill or an element for the panel; exactly one must be given.
    void UpdateUpgradeText(std::optional<int> skillId, std::optional<ElementType> element);
    /// Buys what the panel shows, when it can be bought.
    void ButtonBuySkill();
    /// Clears the panel and closes the element menu (the side menu was toggled).
    void ResetUpgradeText();
    void ButtonToggleElementMenu() { elementMenuOpen = !elementMenuOpen; }
    void FindNearestNotGotSkillRow();

    void LateUpdate() override;
    /// Listens for the side menu: closing it or changing its tab clears the selection.
    void OnEnable() override;
    void OnDisable() override;

private:
    static PlayerData& Record();
    void MigrateInfiniteCostMultipliers();
    void AfterPurchase();

    SkillCatalogue catalogue_;
    HUDEvents* hudEvents_ = nullptr;
    SubscriptionToken menuToggleToken_ = 0;
    SubscriptionToken tabChangedToken_ = 0;
};

/// The record's level field of an element; nothing for `none`.
int* ElementLevelField(PlayerData& record, ElementType type);

} // namespace vellomir
