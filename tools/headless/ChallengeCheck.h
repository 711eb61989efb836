#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

class GameSession;
struct ChallengeCatalogue;

/// What `vellomir-headless --help` lists for the challenge check.
inline constexpr std::string_view kChallengeCheckUsage =
    "challenge-check [FILE]\n"
    "    Plays every level of a challenge file (the shipped assets/data/challenges.json when none is\n"
    "    given) on a new game: once with a player's hand that slashes a moment after an enemy comes in\n"
    "    reach, once with the ideal hand (on the very frame; a frame is one physics step), and once more "
    "playing back the ideal\n"
    "    play's recorded slashes with no eyes on the stage. Prints one line a level and exits 1 when a\n"
    "    level is not finished or the recorded ideal play earns fewer than three stars.\n";

/// The hand that plays a level: it slashes `reactionFrames` frames after an enemy comes in reach, or,
/// given `recorded`, on exactly those frames of the level and on no other.
struct ChallengeHand {
    int reactionFrames = 0;
    const std::vector<int>* recorded = nullptr;
};

/// How one play of a level went.
struct ChallengeLevelPlay {
    bool finished = false;
    int kills = 0;
    int total = 0;
    /// The frames (counted from the level's start) the hand slashed on.
    std::vector<int> slashFrames;
};

/// Plays one level of the session's challenges as a replay (no key, no gold) to its end splash and
/// back to the normal run. `advanceClock` moves the device clock by a frame's seconds.
ChallengeLevelPlay PlayChallengeLevel(GameSession& session, const std::function<void(double)>& advanceClock,
                                      int pack, int level, ChallengeHand hand);

/// One level's check: the player's and the ideal hand, and the recorded ideal play played back.
struct ChallengeLevelCheck {
    int pack = 0;
    int level = 0;
    int speedStep = 0;
    ChallengeLevelPlay player;
    ChallengeLevelPlay ideal;
    ChallengeLevelPlay replayed;

    /// Both hands reach the end and the played-back ideal play earns three stars.
    bool Passed() const;
    /// "2-07 step  6 enemies 13  player  9/13 (1 star)  ideal 13/13  replayed 13/13"
    std::string Line() const;
};

/// Checks every level of `catalogue` in `session` (a game scene that has made its first choice).
std::vector<ChallengeLevelCheck> CheckChallengeLevels(GameSession& session,
                                                      const std::function<void(double)>& advanceClock,
                                                      const ChallengeCatalogue& catalogue);

/// Runs `vellomir-headless challenge-check [FILE]`.
int RunChallengeCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vellomir
