#pragma once

#include "challenges/ChallengeManager.h"
#include "core/ChallengeStars.h"
#include "core/PlayerEvents.h"
#include "core/RunSeams.h"
#include "core/SessionFixture.h"
#include "runner/PlayerController.h"

#include <functional>
#include <optional>

namespace vellomir {

/// A whole game with the challenges, a player who has made the first choice, and a hand that cuts
/// down the enemies of a level up to a number of kills.
class ChallengeFixture : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        MakeFirstChoice();
        Play(0.5);
    }

    ChallengeManager& Challenges() { return *ChallengeManager::instance(); }
    PlayerData& Record() { return *Data::data(); }
    int Cell(int pack, int level) { return ChallengeRules::Cell(Record(), pack, level); }

    /// Chooses a pack and presses a level button, with the key warning already silenced.
    void OpenLevel(int pack, int level, bool warningSilenced = true) {
        Record().challengeWarningDisabledNew = warningSilenced;
        ChallengeManager::state().packActive = pack;
        Challenges().ButtonOpenLevel(level);
    }

    /// Plays until `done` holds (or `maxSeconds` pass), slashing at every enemy in reach while fewer
    /// than `kills` are down. True when `done` held.
    bool PlayUntil(const std::function<bool()>& done, std::optional<int> kills = std::nullopt,
                   double maxSeconds = 240.0) {
        bool inRange = false;
        const SubscriptionToken token =
            PlayerEvents::instance()->OnEnemyInRange.Subscribe([&inRange] { inRange = true; });
        bool reached = done();
        for (double played = 0; played < maxSeconds && !reached; played += kFrame) {
            if (inRange && (!kills || RunOutputs::state().enemiesDestroyed < *kills)) {
                PlayerController::instance()->ButtonKatanaSlash();
            }
            inRange = false;
            clock.AdvanceSeconds(kFrame);
            session->Frame(kFrame);
            reached = done();
        }
        PlayerEvents::instance()->OnEnemyInRange.Unsubscribe(token);
        return reached;
    }
    /// Plays the level to its end splash.
    bool PlayLevel(std::optional<int> kills = std::nullopt) {
        return PlayUntil([this] { return Challenges().LevelFinished(); }, kills);
    }

    /// Back from the end splash to the normal run.
    void LeaveLevel() {
        Challenges().ButtonEndChallenge();
        Play(0.5);
    }
};

} // namespace vellomir
