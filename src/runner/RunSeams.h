#pragma once

#include "enemies/CurrencyType.h"

#include <functional>
#include <string_view>

namespace vellomir {

class EnemyController;
class FireflyEvent;

/// What the run reads from the subsystems around it that are not built into the run itself: the
/// challenge being played and the firefly events. Each owner writes its values here as they change,
/// so the run's rules stay testable without those components. The defaults are a normal run without
/// a challenge or an event.
struct RunInputs {
    /// `ChallengeManager.speedStepMaxEffectiveSave`: the step the challenge pays at.
    static inline int challengeSpeedStepMaxEffectiveSave = 1;
    /// The challenge pays gold at its end (`ChallengeManager.goldEnabled`).
    static inline bool challengeGoldEnabled = false;
    /// The challenge course is placed and not finished yet (`challengeStarted`, `challengeEnded`).
    static inline bool challengeStarted = false;
    static inline bool challengeEnded = false;
    /// Every kill's coins are multiplied by this: 1, or 4 while that firefly event runs.
    static inline float enemyCoinDropMultiplyEffective = 1;

    static void Reset();
};

/// What the run books for the challenge (`ChallengeManager.enemiesDestryed`, `goldGotInChallenge`).
struct RunChallengeTally {
    static inline int enemiesDestryed = 0;
    static inline double goldGotInChallenge = 0;

    static void Reset();
};

/// What the run asks of the subsystems around it. Each owner installs its operation when it starts;
/// an empty one is skipped (and a question answers its default).
struct RunHooks {
    /// `AudioManager.Play` by sound name ("collided", "katanaSlash", "destroyed", ...).
    static inline std::function<void(std::string_view)> playSound;
    /// `AudioManager.PlayCoin(quantity, currency)`.
    static inline std::function<void(int, CurrencyType)> playCoin;
    /// `IncomeFromCoinsDisplay.NewIncome`: the gold of a kill, for the counter near the runner.
    static inline std::function<void(double)> newIncome;
    /// `ChallengeManager.ChallengeDone`: the runner reached the end of the challenge course.
    static inline std::function<void()> challengeDone;

    // The fireflies (`Firefly`, `FireflyEvents`), asked about an enemy of type firefly.
    /// A holiday firefly (`Firefly.gift` or `cherryBlossom`): it brings amber, not coins.
    static inline std::function<bool(EnemyController&)> fireflyIsHoliday;
    static inline std::function<bool(EnemyController&)> fireflyIsRainbow;
    /// `FireflyEvents.GetRandomEvent(rainbow)`: draws and starts an event; nothing when there is none.
    static inline std::function<FireflyEvent*(bool)> fireflyRandomEvent;
    /// `FireflyEvents.giftAmber`, the record that marks a holiday firefly's kill.
    static inline std::function<FireflyEvent*()> fireflyHolidayEvent;
    /// `Firefly.Destroyed()` and `Firefly.PlayerClick()`.
    static inline std::function<void(EnemyController&)> fireflyDestroyed;
    static inline std::function<void(EnemyController&)> fireflyPlayerClick;

    static void PlaySound(std::string_view sound);
    static void Reset();
};

} // namespace vellomir
