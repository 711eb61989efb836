#pragma once

#include "enemies/CurrencyType.h"

#include <functional>
#include <string_view>

namespace vellomir {

class EnemyController;
class FireflyEvent;
struct EnemySectionTemplate;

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
    /// The course of the challenge being played (`ChallengeManager.challengeActive`): one prepared
    /// enemy section with its end.
    static inline const EnemySectionTemplate* challengeCourse = nullptr;
    /// Every kill's coins are multiplied by this: 1, or 4 while that firefly event runs.
    static inline float enemyCoinDropMultiplyEffective = 1;

    static void Reset();
};

/// What the run books for the subsystems around it: the challenge's kills and gold
/// (`enemiesDestroyed`, `goldGotInChallenge`, paid at the challenge's end) and the
/// achievement probe of a shieldbearer cut down in the wrong order
/// (`AchievementManager.achShieldbearerReversedEarned`).
struct RunOutputs {
    static inline int enemiesDestroyed = 0;
    static inline double goldGotInChallenge = 0;
    static inline bool achShieldbearerReversedEarned = false;
    /// Gold the kills paid out since the game started (a run statistic for the headless summary).
    static inline double goldFromKills = 0;

    static void Reset();
};

/// What the run asks of the subsystems around it. Each owner installs its operation when it starts;
/// an empty one is skipped (and a question answers its default).
struct RunHooks {
    /// `AudioManager.Play` by sound name ("collided", "katanaSlash", "destroyed", ...).
    static inline std::function<void(std::string_view)> playSound;
    /// `AudioManager.PlayCoin(quantity, currency)`.
    static inline std::function<void(int, CurrencyType)> playCoin;
    /// The zone's music by name: cross-faded at a zone change (`AudioManager.ZoneMusicCrossfade`), set
    /// at once otherwise (`AudioManager.musicMainActive`).
    static inline std::function<void(std::string_view, bool)> zoneMusic;
    /// `IncomeFromCoinsDisplay.NewIncome`: the gold of a kill, for the counter near the runner.
    static inline std::function<void(double)> newIncome;
    /// The pointer is over one of the menus (the front end knows its layout); a tap there is not for
    /// the stage.
    static inline std::function<bool()> pointerOverInterface;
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
