#pragma once

#include "challenges/ChallengeManager.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

#include <array>
#include <string>

namespace vellomir {

/// The challenge's own HUD: the progress bar with its three stars while a level runs, and the end
/// splash that shows the pack and level, the stars of the best earlier result, then the stars of this
/// run one by one, the gold counting up ×1, ×2, ×3, ×4 and 3 amber floating up from each new star. It
/// shows what the manager granted; it grants nothing itself.
class ChallengeHUD : public Component, public SingleInstance<ChallengeHUD> {
public:
    /// A star of the progress bar: filled once its share is reached, dimmed when an earlier run earned it.
    struct BarStar {
        bool full = false;
        bool earnedBefore = false;
    };

    // The progress bar, rewritten late in every frame of a level.
    bool barShown = false;
    int enemiesDestroyed = 0;
    int enemiesTotal = 0;
    std::string progressText;
    std::array<BarStar, 3> barStars{};

    // The end splash.
    bool splashShown = false;
    /// "2-7": the pack and the level, counted from 1.
    std::string endSplashStageText;
    int starsOld = 0;
    int starsNew = 0;
    /// Stars of this run shown so far, and whether the last one shown was new (it brings amber).
    int starsShown = 0;
    bool lastStarNew = false;
    /// Grows by one for every amber text floated up from a new star (the front end starts its flight).
    int amberFloats = 0;
    /// "+1.2K <sprite=9>": the gold of this run at the multiplier reached so far.
    std::string goldGotText;
    /// The star animation has run to its end.
    bool starAnimationDone = false;

    /// Shows the end splash for a level's result and starts the star animation.
    void Win(const ChallengeManager::Result& result);
    /// "+" + the booked gold × `multiplier` in the player's notation + " <sprite=9>".
    std::string GoldGot(int multiplier) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine StarAnimation();

    ChallengeManager::Result result_;
    RoutineHandle animation_;
    SubscriptionToken winToken_ = 0;
    SubscriptionToken startToken_ = 0;
    bool barSetUp_ = false;
};

} // namespace vellomir
