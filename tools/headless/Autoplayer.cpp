/*
 * Stands in for a player once per simulated second: it records progress, keeps a running income
 * estimate, and at check-ins lets the shopper and the ascender act before the challenger takes its
 * turn. The timeline looks before anything is bought, so a purchase shows up in the following
 * second's look. The income estimate and the shopping timer carry over from call to call, so the
 * calls must come one per simulated second.
 */
#include "headless/Autoplayer.h"

#include "challenges/ChallengeManager.h"
#include "core/Data.h"
#include "engine/GameObject.h"
#include "progression/Ascending.h"
#include "progression/BuildingManager.h"
#include "progression/UpgradeManager.h"
#include "ui/HUDManager.h"

#include <algorithm>
#include <numeric>

namespace vellomir {

namespace {

constexpr double kIncomeAveragingSeconds = 60.0;

} // namespace

PacingTime Autoplayer::TimeOf(DateTime now) const {
    return {Data::data() != nullptr ? static_cast<double>(Data::data()->timeActivePlay) : 0.0,
            now.SecondsSince(start_)};
}

void Autoplayer::EverySecond(DateTime now) {
    BuildingManager* buildings = BuildingManager::instance();
    UpgradeManager* research = UpgradeManager::instance();
    if (Data::data() == nullptr || buildings == nullptr || research == nullptr || !buildings->dataSet) {
        return;
    }
    timeline_.Observe(TimeOf(now), *buildings, *research);
    // The away income offered a second time: the player takes it whenever the button shows.
    HUDManager* hud = HUDManager::instance();
    if (hud != nullptr && hud->doubleIncomeButton != nullptr && hud->doubleIncomeButton->activeSelf()) {
        hud->ButtonDoubleIdleIncome();
    }
    const double earned = EarnedInPlay(*Data::data());
    // earnedBefore_ starts at -1, so the first second only sets the baseline; a total that drops
    // gives no sample and becomes the new baseline. From an average of 0, a second that earns 120
    // gives 120 / 60 = 2, and another like it gives 2 + 118 / 60, about 3.97.
    if (earnedBefore_ >= 0.0 && earned >= earnedBefore_) {
        incomePerSecond_ += (earned - earnedBefore_ - incomePerSecond_) / kIncomeAveragingSeconds;
    }
    earnedBefore_ = earned;
    secondsSinceShopping_ += 1.0;
    // In a level the side menu is closed: the shop waits until the player is back in the run.
    const bool inLevel = ChallengeManager::instance() != nullptr && ChallengeManager::instance()->InLevel();
    // The timer keeps running in a level, so an overdue visit happens in the first second outside
    // it.
    const bool checkIn = !inLevel && secondsSinceShopping_ >= AutoplayCheckInSeconds(policy_);
    if (checkIn) {
        secondsSinceShopping_ = 0.0;
        shopper_.Shop(*buildings, *research,
                      std::max(incomePerSecond_, BuildingManager::state().moneyPerSecond));
        if (Ascending* ascending = Ascending::instance()) {
            AutoplayAscender::Visit(*ascending, timeline_, TimeOf(now));
        }
    }
    challenger_.EverySecond(checkIn);
    const AutoplayChallenger::Figures& challenges = challenger_.figures();
    timeline_.ObserveChallenges(TimeOf(now),
                                std::accumulate(challenges.cleared.begin(), challenges.cleared.end(), 0),
                                challenges.starUpgradeSteps);
}

} // namespace vellomir
