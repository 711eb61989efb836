#pragma once

#include <cstdint>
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
    "    reach, once with the ideal hand (on the very frame; a frame is one physics step), once more "
    "playing back the ideal\n"
    "    play's recorded slashes with no eyes on the stage, and with a person's hand (presses 40 ms late\n"
    "    on average, spread by 50 ms). Prints one line a level and each hand's stars by pack, and exits 1\n"
    "    when a level is not finished or the recorded ideal play earns fewer than three stars.\n";

/// The hand that plays a level: it slashes `reactionFrames` frames after an enemy comes in reach, or,
/// given `recorded`, on exactly those frames of the level and on no other, or, given a `lateSpreadMs`,
/// as a person does: each slash comes a drawn time after the enemy is in reach (normal, with this mean
/// and spread, from `seed`). A person who sees the line coming presses about when the enemy arrives;
/// a draw before it arrives is taken as a press on time.
struct ChallengeHand {
    int reactionFrames = 0;
    const std::vector<int>* recorded = nullptr;
    double lateMeanMs = 0;
    double lateSpreadMs = 0;
    std::uint32_t seed = 0;
};

/// A person's hand on a phone: presses land 40 ms late on average (the touch and the screen each
/// take their share), and spread by 50 ms either way.
inline constexpr double kPersonLateMeanMs = 40;
inline constexpr double kPersonLateSpreadMs = 50;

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
    ChallengeLevelPlay person;

    /// Both hands reach the end and the played-back ideal play earns three stars.
    bool Passed() const;
    /// "2-07 step  6 enemies 13  player  9/13 (1 star)  ideal 13/13  replayed 13/13  person 11/13 (2 stars)"
    std::string Line() const;
};

/// Checks every level of `catalogue` in `session` (a game scene that has made its first choice).
std::vector<ChallengeLevelCheck> CheckChallengeLevels(GameSession& session,
                                                      const std::function<void(double)>& advanceClock,
                                                      const ChallengeCatalogue& catalogue);

/// Stars earned by each hand, by pack: "pack 1: player 1.9, person 2.4, ideal 3.0 stars a level".
std::string ChallengeStarsByPack(const std::vector<ChallengeLevelCheck>& checks);

/// Runs `vellomir-headless challenge-check [FILE]`.
int RunChallengeCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vellomir
