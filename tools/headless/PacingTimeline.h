#pragma once

#include "progression/BuildingCatalogue.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

class BuildingManager;
class UpgradeManager;
struct PlayerData;

/// Whatever the record has earned in play (kills, buildings, events), without the away income.
double EarnedInPlay(const PlayerData& data);

/// When something happened: seconds of active play and seconds of the device clock since the first
/// session began (the two differ by the time away in mixed play).
struct PacingTime {
    double active = 0.0;
    double clock = 0.0;
};

/// The pacing report of an autoplayed game: it watches the record once every simulated second and
/// notes the first level of each building, each research tier opening and completing, each unlock
/// becoming true, gold per second over time, where nothing was affordable for longest, the longest
/// stretch of the first two hours without anything new, and snapshots at chosen marks.
class PacingTimeline {
public:
    /// Seconds of active play at which a snapshot is taken.
    static constexpr std::array<double, 4> activeMarks{60.0, 300.0, 1800.0, 7200.0};
    /// The span of active play whose stretches without news are measured.
    static constexpr double earlyGameSeconds = 7200.0;
    /// Seconds of active play between two gold-per-second samples.
    static constexpr double sampleSeconds = 60.0;

    PacingTimeline();

    /// Once a simulated second, before the autoplayer shops.
    void Observe(PacingTime now, BuildingManager& buildings, UpgradeManager& research);
    /// An ascension: the elixir it paid, the income bonus it added and the bonus now held.
    void NoteAscension(PacingTime at, double elixir, float bonusGained, float bonusHeld);
    /// A skill or element level bought, and its price in `currency` (elixir, or keys for wind).
    void NoteSkill(PacingTime at, const std::string& name, double price,
                   std::string_view currency = "elixir");
    /// The challenge figures now: every challenge level cleared for the first time and every star upgrade
    /// step bought since the last look is news.
    void ObserveChallenges(PacingTime now, int levelsCleared, int starUpgradeSteps);
    /// Seconds of active play at the latest news (any event: a building, tier, unlock, skill, ascension,
    /// challenge level or star upgrade step).
    double LastNewsActive() const { return lastNews_; }
    /// A snapshot of `record` named `label` (mixed play: the record the day's last session left).
    void Mark(const std::string& label, PacingTime now, const PlayerData& record);

    /// The whole report, as JSON.
    nlohmann::ordered_json Json() const;
    /// The same, as a few readable lines.
    std::string Summary() const;

    struct Event {
        PacingTime at;
        /// "building", "tierOpen", "tierComplete", "unlock", "skill", "ascension", "challenge", "starUpgrade"
        std::string kind;
        std::string what;
    };
    const std::vector<Event>& events() const { return events_; }
    /// The latest time observed.
    PacingTime latest() const { return latest_; }

    /// A stretch of active play: where it began and how long it lasted.
    struct Stretch {
        double start = 0.0;
        double seconds = 0.0;
    };
    /// Longest stretch with nothing affordable (one still running counts as far as it went).
    Stretch LongestWait() const;
    /// Longest stretch of the first two hours of active play without news.
    Stretch LongestWithoutNews() const;

    /// The long game, on the clock (mixed play): the longest stretch without news, the longest a new
    /// highest research tier took to follow the one before (`tier` the one waited on; a wait still
    /// running counts as far as it went), when the first level of aether was bought (negative: never),
    /// and the most an hour away paid for an hour of the buildings.
    struct LongGame {
        Stretch withoutNews;
        Stretch slowestTier;
        int slowestTierFrom = -1;
        double aetherFirst = -1.0;
        double awayPerBuildingIncomeMost = 0.0;
    };
    LongGame LongGameFigures() const;

private:
    void Note(PacingTime at, const char* kind, std::string what);
    nlohmann::ordered_json Snapshot(const std::string& label, PacingTime now, const PlayerData& data) const;

    std::array<std::string, BuildingCatalogue::buildingCount> buildingNames_{};
    std::array<bool, BuildingCatalogue::buildingCount> buildingSeen_{};
    std::vector<bool> tierOpenSeen_;
    std::vector<bool> tierCompleteSeen_;
    std::vector<bool> unlockSeen_;
    std::vector<Event> events_;
    nlohmann::ordered_json samples_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json marks_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json ascensions_ = nlohmann::ordered_json::array();
    nlohmann::ordered_json skills_ = nlohmann::ordered_json::array();
    std::size_t nextActiveMark_ = 0;
    double nextSample_ = 0.0;
    PacingTime lastSample_;
    double earnedAtLastSample_ = 0.0;
    bool waiting_ = false;
    double waitStart_ = 0.0;
    Stretch longestWait_;
    double lastNews_ = 0.0;
    Stretch longestWithoutNews_;
    PacingTime latest_;
    bool observed_ = false;
    int highestTierOpen_ = -1;
    int tiersComplete_ = 0;
    double awayPerBuildingIncome_ = 0.0;
    int challengeLevelsCleared_ = 0;
    int starUpgradeSteps_ = 0;
    // The building manager's totals as last observed (the manager is gone between sessions).
    double buildingGps_ = 0.0;
    int buildingLevels_ = 0;
    // The most each achievement ramp's figure has reached so far (gold and levels reset with ascension).
    double goldThisAscensionMost_ = 0.0;
    double gpsFullMost_ = 0.0;
    int buildingLevelsMost_ = 0;
    std::array<int, BuildingCatalogue::buildingCount> buildingLevelMost_{};
};

} // namespace vellomir
