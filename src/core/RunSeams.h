#pragma once

#include "core/CurrencyType.h"
#include "engine/ClassStates.h"
#include "engine/Vector2.h"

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
    /// Owned by the live runtime (`state()`): a fresh game starts without a challenge or an event.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// `ChallengeManager.speedStepMaxEffectiveSave`: the step the challenge pays at.
        int challengeSpeedStepMaxEffectiveSave = 1;
        /// The challenge pays gold at its end (`ChallengeManager.goldEnabled`).
        bool challengeGoldEnabled = false;
        /// The challenge course is placed and not finished yet (`challengeStarted`, `challengeEnded`).
        bool challengeStarted = false;
        bool challengeEnded = false;
        /// The course of the challenge being played (`ChallengeManager.challengeActive`): one prepared
        /// enemy section with its end.
        const EnemySectionTemplate* challengeCourse = nullptr;
        /// The challenge being played lets the rope hook be thrown (`Challenge.ropeHookAvailable`).
        bool challengeRopeHookAvailable = true;
        /// Every kill's coins are multiplied by this: 1, or 4 while that firefly event runs.
        float enemyCoinDropMultiplyEffective = 1;
    };
    static State& state();
};

/// What the run books for the subsystems around it: the challenge's kills and gold
/// (`enemiesDestroyed`, `goldGotInChallenge`, paid at the challenge's end) and the
/// achievement probe of a shieldbearer cut down in the wrong order
/// (`AchievementManager.achShieldbearerReversedEarned`).
struct RunOutputs {
    /// Owned by the live runtime (`state()`): a fresh game starts with nothing booked.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        int enemiesDestroyed = 0;
        double goldGotInChallenge = 0;
        bool achShieldbearerReversedEarned = false;
        /// Gold the kills paid out since the game started (a run statistic for the headless summary).
        double goldFromKills = 0;
        /// The runner's position as of the last physics step (projectiles and the ronin measure from it).
        Vector2 playerPosition;
    };
    static State& state();
};

/// What the run asks of the subsystems around it. Each owner installs its operation when it starts;
/// an empty one is skipped (and a question answers its default).
struct RunHooks {
    /// Owned by the live runtime (`state()`): a fresh game starts with none installed.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// `AudioManager.Play` by sound name ("collided", "katanaSlash", "destroyed", ...).
        std::function<void(std::string_view)> playSound;
        /// `AudioManager.PlayCoin(quantity, currency)`.
        std::function<void(int, CurrencyType)> playCoin;
        /// The zone's music by name: cross-faded at a zone change (`AudioManager.ZoneMusicCrossfade`), set
        /// at once otherwise (`AudioManager.musicMainActive`).
        std::function<void(std::string_view, bool)> zoneMusic;
        /// `IncomeFromCoinsDisplay.NewIncome`: the gold of a kill, for the counter near the runner.
        std::function<void(double)> newIncome;
        /// The pointer is over one of the menus (the front end knows its layout); a tap there is not for
        /// the stage.
        std::function<bool()> pointerOverInterface;
        /// `ChallengeManager.ChallengeDone`: the runner reached the end of the challenge course.
        std::function<void()> challengeDone;

        // The fireflies (`Firefly`, `FireflyEvents`), asked about an enemy of type firefly.
        /// A holiday firefly (`Firefly.gift` or `cherryBlossom`): it brings amber, not coins.
        std::function<bool(EnemyController&)> fireflyIsHoliday;
        std::function<bool(EnemyController&)> fireflyIsRainbow;
        /// `FireflyEvents.GetRandomEvent(rainbow)`: draws and starts an event; nothing when there is none.
        std::function<FireflyEvent*(bool)> fireflyRandomEvent;
        /// `FireflyEvents.giftAmber`, the record that marks a holiday firefly's kill.
        std::function<FireflyEvent*()> fireflyHolidayEvent;
        /// `Firefly.Destroyed()` and `Firefly.PlayerClick()`.
        std::function<void(EnemyController&)> fireflyDestroyed;
        std::function<void(EnemyController&)> fireflyPlayerClick;
    };
    static State& state();

    static void PlaySound(std::string_view sound);
};

} // namespace vellomir
