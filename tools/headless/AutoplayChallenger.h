#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace vellomir {

class ChallengeManager;
struct ChallengeCatalogue;
class StarUpgradeManager;
struct PlayerData;

/// The autoplayer in the quests tab. At a check-in it plays what a player would: every new level its
/// keys allow (the next one of the lowest pack still open to it), then a couple of free replays of
/// levels short of three stars, one level after another until nothing is left; it presses back on each
/// end splash, and spends its stars on the star upgrade it has the fewest steps of. It presses the
/// tab's own buttons; the run hand plays the levels.
class AutoplayChallenger {
public:
    /// A level short of three stars is tried again at most this many times.
    static constexpr int replaysPerLevel = 2;

    /// What the record says about challenges, kept from the last look (the record is gone between
    /// sessions).
    struct Figures {
        int keysHeld = 0;
        /// Each first play settled takes one key, so the keys spent are the levels started.
        int keysSpent = 0;
        int starsEarned = 0;
        int starsSpent = 0;
        int starUpgradeSteps = 0;
        int amber = 0;
        /// Levels started, cleared (one star or more) and perfect (three stars), per pack in tile order.
        std::vector<int> started;
        std::vector<int> cleared;
        std::vector<int> perfect;
    };

    /// Once a simulated second. `checkIn`: the policy's time to shop has come (and gone: the shopping
    /// is done).
    void EverySecond(bool checkIn);

    /// A snapshot of the figures named `label` (mixed play: the end of each day).
    void Mark(const std::string& label);
    /// The figures now, the plays and the marks, for the report.
    nlohmann::ordered_json Json() const;
    /// "Challenges: 31 keys earned, 29 spent; stars 74 earned, 60 spent on 8 steps; packs cleared 25 / 12 / 0
    /// / 0"
    std::string Summary() const;

    const Figures& figures() const { return figures_; }

    static Figures Read(const PlayerData& record, const ChallengeCatalogue& catalogue);

private:
    /// Starts the next level worth playing; false when there is none.
    bool StartNextLevel(ChallengeManager& challenges, const PlayerData& record);
    void BuyStarUpgrades(StarUpgradeManager& stars, const PlayerData& record);

    bool visiting_ = false;
    int firstPlays_ = 0;
    int replays_ = 0;
    std::map<std::pair<int, int>, int> replaysOf_;
    Figures figures_;
    nlohmann::ordered_json marks_ = nlohmann::ordered_json::array();
};

} // namespace vellomir
