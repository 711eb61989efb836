#pragma once

#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"
#include "progression/ResearchCatalogue.h"
#include "progression/UpgradeList.h"
#include "progression/UpgradeVariables.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vellomir {

class UpgradeEvents;
class UpgradeTier;
struct PlayerData;

/// Applies every bonus of the game to the live modifier record and derives the effective values
/// the rest of the game reads. Research steps, skills, element levels, star upgrades and store items
/// all pass through `UpgradeActivate`; `RecalculateModifiers` turns the collected contributions into
/// multipliers, thresholds and published values. It also holds the research tiers and restores
/// them from the saved steps at every run set-up.
class UpgradeManager : public Component, public SingleInstance<UpgradeManager> {
public:
    /// Size of the saved step tables: [tier, index].
    static constexpr int maxTiers = 50;
    static constexpr int maxUpgrades = 20;

    /// Class-wide state, owned by the live runtime (`state()`).
    struct State {
        /// Research tiers completed (since the last run set-up).
        int tiersComplete = 0;
        /// Research steps applied since the last run set-up (research only); tiers open on this count.
        int upgradesBought = 0;
        /// Complete tiers counted from tier 0 up to the first incomplete one.
        int tierCompleteLowest = 0;
        bool setupDone = false;
        /// Tier 0 is complete.
        bool firstTierComplete = false;
        /// A bonus product has been held at the largest number and said so in the log (once a game).
        bool bonusProductSaturationLogged = false;
    };
    static State& state();

    /// The research tiers in order.
    std::vector<std::unique_ptr<UpgradeTier>> tiers;

    UpgradeManager();
    ~UpgradeManager() override;

    /// Builds the tiers and their upgrades from the catalogue (once, when the scene is built).
    void UseCatalogue(const ResearchCatalogue& catalogue);
    /// Run set-up, first of all set-ups: a fresh modifier record, every tier restored and replayed
    /// from the saved steps in order, the modifiers recalculated and the complete tiers counted.
    void Setup();
    /// Recounts `tierCompleteLowest` and `firstTierComplete`.
    void RechceckCompleteTiers();
    /// Advances the tiers' buy-all checks and every press-and-hold.
    void FrameUpdate(float deltaTime);
    void Update() override;
    /// Recalculates the modifiers whenever a bonus was bought (while active).
    void OnEnable() override;
    void OnDisable() override;

    /// The saved step of research (`tier`, `index`), or nothing — with the log line "Bad research
    /// slot [" — when the pair lies outside the saved tables.
    static int* SavedSteps(PlayerData& record, int tier, int index);
    /// The research price factor now: 1 − 0.1 per level of research cost reduction.
    static float UpgradeCostFactor();

    /// Applies one step of the bonus `variable` to `Upgrade::state().upgrade`. `thisObject` names the owner
    /// in log lines, (`tier`, `index`) identify the bonus for list contributions, `source` says where
    /// it comes from (only research steps count towards opening tiers). Problems are logged, never
    /// thrown: "Bad upgrade [", "Modifier NOT set but is needed [", "Modifier set but is NOT needed [".
    static void UpgradeActivate(std::string_view thisObject, const UpgradeVariables& variable, int tier,
                                int index, UpgradeList::Source source);

    /// Derives every effective value from the record and publishes them, in a fixed order: income
    /// multipliers, the completed-tier bonus, coin and list products, the research price factor, the
    /// top speed step, the katana range, the gemstone thresholds, the firefly chances, the enemy
    /// waves and the days-played bonus; then requests a full income recomputation.
    static void RecalculateModifiers();

    /// The product of (1 + `modifierFloat` × `multiplier`) over a list, starting from 1, held at the
    /// largest finite float when it would pass it (logged once, naming the list `name`).
    static float CheckUpgradeList(const std::vector<UpgradeList>& list, float multiplier,
                                  std::string_view name);

    /// The three free keys of the first challenge unlock, given once per save.
    static void GiveFirstChallengeKeys();

private:
    UpgradeEvents* upgradeEvents_ = nullptr;
    SubscriptionToken recheckToken_ = 0;
};

} // namespace vellomir
