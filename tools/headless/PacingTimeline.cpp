/*
 * Records how a simulated game unfolds and turns the record into a JSON report and a readable
 * summary. Observe is called again and again with the current time; it compares the game's state
 * with what was seen before, notes each first occurrence as an event, tracks waits and peaks, and
 * takes samples and marks when they fall due. Ascensions, skills and challenges are reported by
 * the caller through their own methods and join the same event list. Json and Summary read that
 * list and the collected figures without changing them, so they can be asked for at any point.
 * Times come in pairs: seconds of active play, and seconds on the clock.
 */
#include "headless/PacingTimeline.h"

#include "challenges/ChallengeManager.h"
#include "core/AwayIncome.h"
#include "core/Data.h"
#include "headless/AutoplayShopper.h"
#include "progression/BuildingCatalogue.h"
#include "progression/BuildingManager.h"
#include "progression/ElixirMath.h"
#include "progression/SkillCatalogue.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeTier.h"
#include "session/MainController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

namespace vellomir {

namespace {

// The unlocks of features and menus, by the name the report gives them.
constexpr std::array<std::pair<const char*, bool Upgrades::*>, 21> kUnlocks{{
    {"speedSteps", &Upgrades::speedStepUnlocked},
    {"speedStepCoinMultiplier", &Upgrades::speedStepCoinMultiplierUnlocked},
    {"achievements", &Upgrades::achievementsUnlocked},
    {"fireflies", &Upgrades::fireflyUnlocked},
    {"shurikenVortex", &Upgrades::shurikenVortexUnlocked},
    {"buyAll", &Upgrades::upgradeBuyAllUnlocked},
    {"ropeHook", &Upgrades::ropeHookUnlocked},
    {"gemstoneFever", &Upgrades::eventUnlockedGemstoneFever},
    {"challenges", &Upgrades::challengesUnlocked},
    {"energy", &Upgrades::energyUnlocked},
    {"ascension", &Upgrades::ascensionUnlocked},
    {"elixirIncomeBonus", &Upgrades::mpsBonusUnlocked},
    {"criticalSlash", &Upgrades::criticalUnlocked},
    {"fireflySwarm", &Upgrades::eventUnlockedFireflySwarm},
    {"elements", &Upgrades::elementUnlocked},
    {"amberStore", &Upgrades::dragonShopUnlocked},
    {"keyDropFirefly", &Upgrades::eventUnlockedKeyDrop},
    {"rainbowFireflies", &Upgrades::fireflyRainbowUnlocked},
    {"treasury", &Upgrades::buildingTreasuryUnlocked},
    {"vipAwayPack", &Upgrades::vipOfflinePackUnlocked},
    {"unlimitedAwayIncome", &Upgrades::awayIncomeDurationUnlimited},
}};

// "1 h 05 min 12 s", "4 min 03 s", "12 s".
std::string Duration(double seconds) {
    // Rounding happens before the split into units, so 59.6 seconds becomes "1 min 00 s" and not
    // "60 s". Negative input counts as zero. From one day upwards the seconds are dropped: 90061
    // gives "1 d 01 h 01 min".
    const auto whole = static_cast<long long>(std::llround(std::max(0.0, seconds)));
    const long long days = whole / 86400;
    const long long hours = whole % 86400 / 3600;
    const long long minutes = whole % 3600 / 60;
    const long long rest = whole % 60;
    char text[64];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lld d %02lld h %02lld min", days, hours, minutes);
    } else if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld h %02lld min %02lld s", hours, minutes, rest);
    } else if (minutes > 0) {
        std::snprintf(text, sizeof text, "%lld min %02lld s", minutes, rest);
    } else {
        std::snprintf(text, sizeof text, "%lld s", rest);
    }
    return text;
}

// Switches to exponent form from a million upwards to keep columns short: 1234.5 stays "1234.5",
// while 2500000 becomes "2.50e+06".
std::string Amount(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value >= 1e6 ? "%.2e" : "%.1f", value);
    return text;
}

// What an hour away pays for every gold the buildings earn in an hour of play (the double-income button
// pays it once more): above 1, closing the game beats leaving it open.
double AwayPerBuildingIncome(const PlayerData& data) {
    // Without building income there is nothing to compare with, so the ratio is given as 0 instead
    // of dividing by zero. The negated comparison sends a NaN the same way.
    if (!(data.gpsRaw > 0)) {
        return 0.0;
    }
    const Upgrades& upgrades = Upgrade::state().upgrade;
    const AwayIncomeQuote hour =
        QuoteAwayIncome(3600.0, static_cast<float>(upgrades.awayIncomeMaxDurationMinutes),
                        upgrades.awayIncomeMod, upgrades.awayIncomeDurationUnlimited);
    return MainController::IdleIncome(hour.share, 1.0) / data.gpsRaw;
}

// Both times are kept because they drift apart as soon as the game is closed for a while: active
// play stands still and the clock runs on.
nlohmann::ordered_json TimeJson(PacingTime at) {
    return {{"active", at.active}, {"clock", at.clock}};
}

} // namespace

// Leaves out the gold paid for time away, so a return after a long break does not show up as a
// burst of earning in the sampled rates. With 5000 gold over the lifetime, 2000 of it away income,
// the result is 3000.
double EarnedInPlay(const PlayerData& data) {
    return data.goldTotalLifetime - data.awayIncomeEarnedLifetime;
}

// The flags in unlockSeen_ belong to the entries of kUnlocks by position, hence the shared size.
// The building names are read once and kept for the events; the catalogue must have an entry for
// every slot of buildingNames_, as the loop indexes it by slot.
PacingTimeline::PacingTimeline() : unlockSeen_(kUnlocks.size(), false) {
    const BuildingCatalogue catalogue = BuildingCatalogue::Load(BuildingCatalogue::DefaultPath());
    for (std::size_t id = 0; id < buildingNames_.size(); ++id) {
        buildingNames_[id] = catalogue.buildings[id].name;
    }
}

// Adds an event and closes the quiet stretch that ran up to it. Only the part of a stretch inside
// the early game counts: if that ended at 7200 s, an event at 8000 after one at 6500 would count
// 700 seconds, and later events would count nothing. The kind is matched as text by
// LongGameFigures, Json and Summary, so a new kind has to be made known there.
void PacingTimeline::Note(PacingTime at, const char* kind, std::string what) {
    events_.push_back({at, kind, std::move(what)});
    if (lastNews_ < earlyGameSeconds) {
        const double gap = std::min(at.active, earlyGameSeconds) - lastNews_;
        if (gap > longestWithoutNews_.seconds) {
            longestWithoutNews_ = {lastNews_, gap};
        }
    }
    lastNews_ = at.active;
}

// The bonuses are fractions, so a held bonus of 0.25 is written as "+25.0%". The event text shows
// the bonus held; the one gained by this ascension goes only into the ascensions list.
void PacingTimeline::NoteAscension(PacingTime at, double elixir, float bonusGained, float bonusHeld) {
    ascensions_.push_back({{"active", at.active},
                           {"clock", at.clock},
                           {"elixir", elixir},
                           {"bonusGained", bonusGained},
                           {"bonusHeld", bonusHeld}});
    Note(at, "ascension", Amount(elixir) + " elixir, income bonus +" + Amount(bonusHeld * 100.0) + "%");
}

// The event text has to begin with the skill's name, because LongGameFigures finds the first
// aether skill by that prefix. The currency appears only in the event text, not in the skills
// list.
void PacingTimeline::NoteSkill(PacingTime at, const std::string& name, double price,
                               std::string_view currency) {
    skills_.push_back({{"active", at.active}, {"clock", at.clock}, {"skill", name}, {"price", price}});
    Note(at, "skill", name + " for " + Amount(price) + " " + std::string(currency));
}

// Both arguments are running totals, and an event is noted only when one passes its highest value
// so far. Going from 3 to 5 cleared levels between two calls gives a single event saying 5, and a
// total that drops and climbs back stays silent until it exceeds the old high.
void PacingTimeline::ObserveChallenges(PacingTime now, int levelsCleared, int starUpgradeSteps) {
    if (levelsCleared > challengeLevelsCleared_) {
        challengeLevelsCleared_ = levelsCleared;
        Note(now, "challenge", std::to_string(levelsCleared) + " challenge levels cleared");
    }
    if (starUpgradeSteps > starUpgradeSteps_) {
        starUpgradeSteps_ = starUpgradeSteps;
        Note(now, "starUpgrade", std::to_string(starUpgradeSteps) + " star upgrade steps");
    }
}

// The stretch since the last event has not been closed by Note yet, so it is measured here up to
// the latest observation, with the same cut at the end of the early game. On a tie the earlier,
// closed stretch is returned.
PacingTimeline::Stretch PacingTimeline::LongestWithoutNews() const {
    const Stretch open{lastNews_, lastNews_ < earlyGameSeconds
                                      ? std::min(latest_.active, earlyGameSeconds) - lastNews_
                                      : 0.0};
    return open.seconds > longestWithoutNews_.seconds ? open : longestWithoutNews_;
}

// A wait that is still going on has not reached longestWait_, so it is compared here. Without
// this, a run that ends stuck would hide its longest wait.
PacingTimeline::Stretch PacingTimeline::LongestWait() const {
    const Stretch open{waitStart_, waiting_ ? latest_.active - waitStart_ : 0.0};
    return open.seconds > longestWait_.seconds ? open : longestWait_;
}

// Has to run often, as changes are dated to the call that first sees them. Within a call the
// figures and flags are brought up to date before the marks are taken, because Snapshot reads
// them.
void PacingTimeline::Observe(PacingTime now, BuildingManager& buildings, UpgradeManager& research) {
    // Without a loaded record there is nothing to compare. The baseline below is then left for the
    // first call that has one.
    if (Data::data() == nullptr) {
        return;
    }
    const PlayerData& data = *Data::data();
    // The first observation sets the starting point, which matters for a record that already has
    // play behind it. Gold earned earlier is not counted in the first sampled rate, the quiet
    // stretch starts now, and marks whose time has already passed are skipped instead of being
    // taken late.
    if (!observed_) {
        observed_ = true;
        lastSample_ = now;
        lastNews_ = now.active;
        earnedAtLastSample_ = EarnedInPlay(data);
        nextSample_ = now.active + sampleSeconds;
        while (nextActiveMark_ < activeMarks.size() && activeMarks[nextActiveMark_] <= now.active) {
            ++nextActiveMark_;
        }
    }
    latest_ = now;
    // These copies serve Snapshot, which takes the building income and level total from the last
    // observation and not from the record it is handed.
    buildingGps_ = BuildingManager::state().moneyPerSecond;
    buildingLevels_ = BuildingManager::state().buildingsTotal;
    // Peaks only rise, so a figure that later falls still appears under "most" in the snapshots.
    goldThisAscensionMost_ = std::max(goldThisAscensionMost_, data.goldTotalAscension);
    gpsFullMost_ = std::max(gpsFullMost_, data.gpsFull);
    buildingLevelsMost_ = std::max(buildingLevelsMost_, buildingLevels_);
    for (std::size_t id = 0; id < buildingSeen_.size(); ++id) {
        buildingLevelMost_[id] = std::max(buildingLevelMost_[id], static_cast<int>(data.buildingLevel[id]));
        // The flag stays set when a level returns to 0, so buying the same building again is not
        // news.
        if (!buildingSeen_[id] && data.buildingLevel[id] > 0) {
            buildingSeen_[id] = true;
            Note(now, "building", buildingNames_[id]);
        }
    }
    // The number of tiers is known only from the manager passed in, so the flags are sized here.
    // Once the size fits, resizing changes nothing and the flags already set are kept.
    tierOpenSeen_.resize(research.tiers.size(), false);
    tierCompleteSeen_.resize(research.tiers.size(), false);
    int tiersComplete = 0;
    for (std::size_t at = 0; at < research.tiers.size(); ++at) {
        const UpgradeTier& tier = *research.tiers[at];
        if (!tierOpenSeen_[at] && tier.tierUnlocked) {
            tierOpenSeen_[at] = true;
            // Uses the tier's own number, not its position in the list.
            highestTierOpen_ = std::max(highestTierOpen_, tier.tier);
            Note(now, "tierOpen", std::to_string(tier.tier));
        }
        if (!tierCompleteSeen_[at] && tier.tierComplete) {
            tierCompleteSeen_[at] = true;
            Note(now, "tierComplete", std::to_string(tier.tier));
        }
        // Counts the remembered flags and not the present state, so a tier that was once complete
        // stays in the total even if its tierComplete turns false again.
        tiersComplete += tierCompleteSeen_[at] ? 1 : 0;
    }
    tiersComplete_ = tiersComplete;
    for (std::size_t at = 0; at < kUnlocks.size(); ++at) {
        // The index and .second bind before the .* operator, so the member pointer stored in the
        // table picks the field of the current upgrade state. The flags start unset, so unlocks a
        // record already has are noted at the first observation.
        if (!unlockSeen_[at] && Upgrade::state().upgrade.*kUnlocks[at].second) {
            unlockSeen_[at] = true;
            Note(now, "unlock", kUnlocks[at].first);
        }
    }

    // A wait runs from the first observation with nothing affordable to the first one with
    // something to buy, in active play: from 100 to 160 it counts 60 seconds. Only changes of
    // state do any work here; calls in between leave the start alone.
    const bool affordable = AutoplayShopper::AnythingAffordable(buildings, research);
    if (!affordable && !waiting_) {
        waiting_ = true;
        waitStart_ = now.active;
    } else if (affordable && waiting_) {
        waiting_ = false;
        if (now.active - waitStart_ > longestWait_.seconds) {
            longestWait_ = {waitStart_, now.active - waitStart_};
        }
    }

    // A challenge level sets its own speed steps, which the away income never sees: the share is read
    // in the run only (and the last one read stands for the level).
    if (ChallengeManager::instance() == nullptr || !ChallengeManager::instance()->InLevel()) {
        awayPerBuildingIncome_ = AwayPerBuildingIncome(data);
    }
    // A sample covers the time since the previous one, which may be longer than sampleSeconds, so
    // the rate divides by the real span: 3000 gold earned over 61 seconds gives about 49.2 per
    // second. The next sample is scheduled from now, so a long gap yields one sample and not a row
    // of overdue ones.
    if (now.active >= nextSample_) {
        const double earned = EarnedInPlay(data);
        const double span = now.active - lastSample_.active;
        samples_.push_back({{"active", now.active},
                            {"clock", now.clock},
                            {"gold", data.gold},
                            {"buildingGps", BuildingManager::state().moneyPerSecond},
                            {"earnedPerSecond", span > 0 ? (earned - earnedAtLastSample_) / span : 0.0},
                            {"elixirToGet", ElixirMath::ElixirForGold(data.goldTotalAscension)},
                            {"awayPerBuildingIncome", awayPerBuildingIncome_},
                            {"elixir", data.ElixirNow()}});
        // The baselines move only after the sample is stored, since its rate is worked out from
        // the old ones.
        lastSample_ = now;
        earnedAtLastSample_ = earned;
        nextSample_ = now.active + sampleSeconds;
    }
    // Play time starts with the first frame after the start-up, so a mark is taken within a second of it.
    while (nextActiveMark_ < activeMarks.size() && now.active + 1.0 >= activeMarks[nextActiveMark_]) {
        // The label gives the planned time, such as "5 min 00 s active" for a mark at 300, while
        // the snapshot holds the time really observed. If one step passes several marks, they are
        // taken together with the same figures.
        Mark(Duration(activeMarks[nextActiveMark_]) + " active", now, data);
        ++nextActiveMark_;
    }
}

// Mixes two sources: gold, kills, away income and owned buildings come from the record passed in,
// while tiers, unlocks, building income and peaks are what Observe last stored. The two agree only
// if Observe has run on the same state shortly before.
nlohmann::ordered_json PacingTimeline::Snapshot(const std::string& label, PacingTime now,
                                                const PlayerData& data) const {
    int buildingsOwned = 0;
    for (int id = 0; id < BuildingManager::buildingCount; ++id) {
        buildingsOwned += data.buildingLevel[static_cast<std::size_t>(id)] > 0 ? 1 : 0;
    }
    nlohmann::ordered_json unlocks = nlohmann::ordered_json::array();
    for (std::size_t at = 0; at < kUnlocks.size(); ++at) {
        if (unlockSeen_[at]) {
            unlocks.push_back(kUnlocks[at].first);
        }
    }
    return {{"label", label},
            {"active", now.active},
            {"clock", now.clock},
            {"gold", data.gold},
            {"gpsFull", data.gpsFull},
            {"buildingGps", buildingGps_},
            {"buildingsOwned", buildingsOwned},
            {"buildingLevels", buildingLevels_},
            {"highestTierOpen", highestTierOpen_},
            {"tiersComplete", tiersComplete_},
            {"kills", data.enemiesDestroyedTotalLifetime},
            {"awayIncome", data.awayIncomeEarnedLifetime},
            {"awayIncomeTakenTwice", data.awayIncomeBankOpened},
            {"unlocks", unlocks},
            {"most",
             {{"goldThisAscension", goldThisAscensionMost_},
              {"gpsFull", gpsFullMost_},
              {"buildingLevels", buildingLevelsMost_},
              {"buildingLevel", buildingLevelMost_}}}};
}

// Entries are appended in call order and a label is not checked for repeats, so using one twice
// gives two marks.
void PacingTimeline::Mark(const std::string& label, PacingTime now, const PlayerData& record) {
    marks_.push_back(Snapshot(label, now, record));
}

// Replays the event list on the clock, so time away counts here, unlike in the early-game figure.
// It relies on events being stored in time order.
PacingTimeline::LongGame PacingTimeline::LongGameFigures() const {
    LongGame figures;
    double lastNews = 0.0;
    int highestTier = -1;
    double highestTierAt = 0.0;
    for (const Event& event : events_) {
        if (event.at.clock - lastNews > figures.withoutNews.seconds) {
            figures.withoutNews = {lastNews, event.at.clock - lastNews};
        }
        lastNews = event.at.clock;
        // The text of a tierOpen event is a bare number, which stoi needs. Only a tier above the
        // highest so far ends a wait: with tier 3 opening at 1000, tier 4 at 5000 and tier 6 at
        // 6000, the slowest step is 4000 seconds, counted from tier 3. The first tier has no
        // predecessor and just sets the start.
        if (event.kind == "tierOpen" && std::stoi(event.what) > highestTier) {
            if (highestTier >= 0 && event.at.clock - highestTierAt > figures.slowestTier.seconds) {
                figures.slowestTier = {highestTierAt, event.at.clock - highestTierAt};
                figures.slowestTierFrom = highestTier;
            }
            highestTier = std::stoi(event.what);
            highestTierAt = event.at.clock;
        }
        // A negative aetherFirst means none was found yet, so only the first match is kept.
        // Calling rfind with position 0 tests whether the text starts with the element's name.
        if (event.kind == "skill" && figures.aetherFirst < 0 &&
            event.what.rfind(VocabularyName(ElementType::aether), 0) == 0) {
            figures.aetherFirst = event.at.clock;
        }
    }
    // The time since the last event counts as well; a game that went quiet near its end would
    // otherwise look lively.
    if (latest_.clock - lastNews > figures.withoutNews.seconds) {
        figures.withoutNews = {lastNews, latest_.clock - lastNews};
    }
    // The wait for a tier that has not opened yet counts only while one is left. Tier numbers are
    // taken to start at 0: with 12 tiers and number 11 open, 12 is not below 12 and the remaining
    // time is ignored.
    const bool tiersLeft = highestTier + 1 < static_cast<int>(tierOpenSeen_.size());
    if (tiersLeft && highestTier >= 0 && latest_.clock - highestTierAt > figures.slowestTier.seconds) {
        figures.slowestTier = {highestTierAt, latest_.clock - highestTierAt};
        figures.slowestTierFrom = highestTier;
    }
    // Only sampled values are looked at, so a peak that came and went between two samples is not
    // seen here.
    for (const auto& sample : samples_) {
        figures.awayPerBuildingIncomeMost =
            std::max(figures.awayPerBuildingIncomeMost, sample["awayPerBuildingIncome"].get<double>());
    }
    return figures;
}

// The ordered JSON type keeps keys in the order they are added, so the lookup tables list
// buildings, tiers and unlocks by when they first happened. One pass over the events fills those
// tables and the full list.
nlohmann::ordered_json PacingTimeline::Json() const {
    nlohmann::ordered_json report;
    report["played"] = TimeJson(latest_);
    nlohmann::ordered_json firstBuilding = nlohmann::ordered_json::object();
    nlohmann::ordered_json tiers = nlohmann::ordered_json::object();
    nlohmann::ordered_json unlocks = nlohmann::ordered_json::object();
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const Event& event : events_) {
        events.push_back({{"active", event.at.active},
                          {"clock", event.at.clock},
                          {"kind", event.kind},
                          {"what", event.what}});
        if (event.kind == "building") {
            firstBuilding[event.what] = TimeJson(event.at);
        } else if (event.kind == "unlock") {
            unlocks[event.what] = TimeJson(event.at);
        } else if (event.kind == "tierOpen" || event.kind == "tierComplete") {
            // Opening and completion share one entry per tier; it is created by whichever comes
            // first, and a tier not yet completed simply has no "completed" key.
            tiers[event.what][event.kind == "tierOpen" ? "opened" : "completed"] = TimeJson(event.at);
        }
    }
    report["firstPurchase"] = firstBuilding;
    report["tiers"] = tiers;
    report["unlocks"] = unlocks;
    report["marks"] = marks_;
    report["ascensions"] = ascensions_;
    report["skillsBought"] = skills_;
    report["goldPerSecond"] = samples_;
    const Stretch wait = LongestWait();
    const Stretch withoutNews = LongestWithoutNews();
    report["longestWaitNothingAffordable"] = {{"start", wait.start}, {"seconds", wait.seconds}};
    report["longestWithoutNewsEarlyGame"] = {{"start", withoutNews.start}, {"seconds", withoutNews.seconds}};
    const LongGame longGame = LongGameFigures();
    // If no aether skill was bought, aetherFirstClock is written as null, so that a reader cannot
    // mistake a missing purchase for one at time 0.
    report["longGame"] = {
        {"longestWithoutNewsClock",
         {{"start", longGame.withoutNews.start}, {"seconds", longGame.withoutNews.seconds}}},
        {"slowestTierClock",
         {{"after", longGame.slowestTierFrom},
          {"start", longGame.slowestTier.start},
          {"seconds", longGame.slowestTier.seconds}}},
        {"aetherFirstClock",
         longGame.aetherFirst >= 0 ? nlohmann::ordered_json(longGame.aetherFirst) : nullptr},
        {"awayPerBuildingIncomeMost", longGame.awayPerBuildingIncomeMost}};
    report["events"] = events;
    return report;
}

std::string PacingTimeline::Summary() const {
    std::ostringstream text;
    text << "Played " << Duration(latest_.active) << " active";
    // The clock is mentioned only when it leads active play by more than a second, which keeps
    // small differences in a single session out of the text.
    if (latest_.clock > latest_.active + 1.0) {
        text << " over " << Duration(latest_.clock) << " of the clock";
    }
    text << ".\n\nTimeline (active play):\n";
    for (const Event& event : events_) {
        std::string what = event.what;
        if (event.kind == "tierOpen") {
            what = "research tier " + event.what + " opens";
        } else if (event.kind == "tierComplete") {
            what = "research tier " + event.what + " complete";
        } else if (event.kind == "building") {
            what = "first " + event.what;
        } else if (event.kind == "ascension") {
            what = "ascends: " + event.what;
        } else if (event.kind == "skill") {
            what = "buys " + event.what;
        } else if (event.kind == "challenge" || event.kind == "starUpgrade") {
            what = event.what;
        } else {
            // Whatever is not matched above is worded as an unlock, so a new event kind needs its
            // own branch.
            what = "unlocked: " + event.what;
        }
        text << "  " << Duration(event.at.active) << "  " << what << "\n";
    }
    text << "\nMarks:\n";
    // The keys and number types read here must match those Snapshot writes; a lookup on a const
    // JSON object does not create a missing key.
    for (const auto& mark : marks_) {
        text << "  " << mark["label"].get<std::string>() << ": highest tier open "
             << mark["highestTierOpen"].get<int>() << ", " << mark["tiersComplete"].get<int>()
             << " complete; " << mark["buildingsOwned"].get<int>() << " buildings ("
             << mark["buildingLevels"].get<int>() << " levels); gold per second "
             << Amount(mark["gpsFull"].get<double>()) << "; gold " << Amount(mark["gold"].get<double>())
             << "\n";
    }
    // The strict comparison keeps the earliest sample that reached the peak. Without samples the
    // line reads 0.0 times at 0 s.
    double highestAway = 0.0;
    double highestAwayAt = 0.0;
    for (const auto& sample : samples_) {
        if (sample["awayPerBuildingIncome"].get<double>() > highestAway) {
            highestAway = sample["awayPerBuildingIncome"].get<double>();
            highestAwayAt = sample["active"].get<double>();
        }
    }
    text << "\nAway income per hour against the buildings' own: at most " << Amount(highestAway)
         << " times (at " << Duration(highestAwayAt) << "; the double-income button pays it twice)\n";
    // These durations and starting points are clock times, while the timeline and the two closing
    // lines use active play.
    const LongGame longGame = LongGameFigures();
    text << "On the clock: longest without news " << Duration(longGame.withoutNews.seconds) << " (from "
         << Duration(longGame.withoutNews.start) << "); slowest new research tier "
         << Duration(longGame.slowestTier.seconds) << " (after tier " << longGame.slowestTierFrom << ", from "
         << Duration(longGame.slowestTier.start) << "); first aether "
         << (longGame.aetherFirst >= 0 ? Duration(longGame.aetherFirst) : std::string("never")) << "\n";
    const Stretch wait = LongestWait();
    const Stretch withoutNews = LongestWithoutNews();
    text << "\nLongest wait with nothing affordable: " << Duration(wait.seconds) << " (from "
         << Duration(wait.start) << ")\n";
    // The sentence spells out the length of the early game and the kinds of news, so it has to
    // follow any change to earlyGameSeconds or to the events passed to Note.
    text << "Longest stretch of the first two hours without a new building, tier, unlock, skill, ascension, "
            "challenge level or star upgrade: "
         << Duration(withoutNews.seconds) << " (from " << Duration(withoutNews.start) << ")\n";
    return text.str();
}

} // namespace vellomir
