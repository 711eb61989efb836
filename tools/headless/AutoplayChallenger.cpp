/*
 * Plays the challenge levels of a headless run, driven by one call a simulated second. Each call
 * first copies the record's figures, then either ends a finished level or, during a visit, spends
 * stars and starts the next level. The visit flag outlives the call, so one check-in leads to a
 * chain of levels that stops when no further level can be started. Marks, JSON and summary are
 * built from the copied figures and the play counters, not from the record, so they still work
 * once the record is gone.
 */
#include "headless/AutoplayChallenger.h"

#include "challenges/ChallengeManager.h"
#include "core/ChallengeStars.h"
#include "core/Data.h"
#include "progression/StarUpgradeManager.h"
#include "progression/Upgrade.h"

#include <limits>

namespace vellomir {

namespace {

// The separator goes before every count but the first: 25, 12, 0 becomes "25 / 12 / 0". An empty
// list gives "none".
std::string Joined(const std::vector<int>& counts) {
    std::string text;
    for (const int count : counts) {
        text += (text.empty() ? "" : " / ") + std::to_string(count);
    }
    return text.empty() ? "none" : text;
}

nlohmann::ordered_json FiguresJson(const AutoplayChallenger::Figures& figures) {
    nlohmann::ordered_json packs = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < figures.started.size(); ++i) {
        packs.push_back({{"started", figures.started[i]},
                         {"cleared", figures.cleared[i]},
                         {"perfect", figures.perfect[i]}});
    }
    // Keys earned are not read from the record but derived: 2 held and 29 spent make 31 earned.
    return {{"keysHeld", figures.keysHeld},
            {"keysSpent", figures.keysSpent},
            {"keysEarned", figures.keysHeld + figures.keysSpent},
            {"starsEarned", figures.starsEarned},
            {"starsSpent", figures.starsSpent},
            {"starUpgradeSteps", figures.starUpgradeSteps},
            {"amber", figures.amber},
            {"packs", packs}};
}

} // namespace

AutoplayChallenger::Figures AutoplayChallenger::Read(const PlayerData& record,
                                                     const ChallengeCatalogue& catalogue) {
    Figures figures;
    figures.keysHeld = static_cast<int>(record.KeysNow());
    figures.starsEarned = record.StarsMax();
    figures.starsSpent = record.starsSpent;
    figures.starUpgradeSteps = record.starUpgradesTotal;
    figures.amber = static_cast<int>(record.AmberNow());
    // Each pack adds one number to all three vectors, even when it has no levels. FiguresJson
    // relies on this when it indexes cleared and perfect by the size of started.
    for (const ChallengePackTemplate& pack : catalogue.packs) {
        int started = 0;
        int cleared = 0;
        int perfect = 0;
        for (int level = 0; level < static_cast<int>(pack.levels.size()); ++level) {
            const int cell = ChallengeRules::Cell(record, pack.pack, level);
            started += cell > 0 ? 1 : 0;
            // The counts overlap: a three-star level is counted as cleared and as perfect.
            cleared += ChallengeStars::OfCell(cell) >= 1 ? 1 : 0;
            perfect += ChallengeStars::OfCell(cell) == 3 ? 1 : 0;
        }
        figures.keysSpent += started;
        figures.started.push_back(started);
        figures.cleared.push_back(cleared);
        figures.perfect.push_back(perfect);
    }
    return figures;
}

void AutoplayChallenger::EverySecond(bool checkIn) {
    ChallengeManager* challenges = ChallengeManager::instance();
    // Without a record the figures keep their last values, which is what a later Mark, Json or
    // Summary then reports.
    if (Data::data() == nullptr || challenges == nullptr) {
        return;
    }
    const PlayerData& record = *Data::data();
    figures_ = Read(record, *challenges->catalogue);
    if (challenges->InLevel()) {
        // Ending a level uses up this second; the next level is started by a later call at the
        // earliest.
        if (challenges->LevelFinished()) {
            challenges->ButtonEndChallenge();
        }
        return;
    }
    // A check-in opens the visit and the flag keeps it open over the following seconds. A check-in
    // that comes during a level never gets here, so it is not remembered. While challenges are
    // locked the flag is cleared.
    visiting_ = (visiting_ || checkIn) && Upgrade::state().upgrade.challengesUnlocked;
    if (!visiting_) {
        return;
    }
    if (StarUpgradeManager* stars = StarUpgradeManager::instance()) {
        BuyStarUpgrades(*stars, record);
    }
    visiting_ = StartNextLevel(*challenges, record);
}

bool AutoplayChallenger::StartNextLevel(ChallengeManager& challenges, const PlayerData& record) {
    const std::vector<ChallengeRules::PackTile> tiles = challenges.PackTiles();
    // A new level first, while a key is in stock: the lowest open pack's next level.
    std::pair<int, int> choice{0, -1};
    // The first pass looks for levels never played, the second for replays. With less than one key
    // the first pass is skipped, so replays are the only choice left.
    for (const bool firstPlay : {true, false}) {
        if (firstPlay && record.KeysNow() < 1) {
            continue;
        }
        for (const ChallengeRules::PackTile& tile : tiles) {
            const ChallengePackTemplate* pack = challenges.catalogue->Pack(tile.pack);
            // A level index of -1 in choice means nothing is chosen yet. The first match ends this
            // loop and keeps it from running for the remaining tiles, so tile order decides
            // between packs.
            for (int level = 0; tile.unlocked && pack != nullptr &&
                                level < static_cast<int>(pack->levels.size()) && choice.second < 0;
                 ++level) {
                const int cell = ChallengeRules::Cell(record, tile.pack, level);
                const bool open = pack->levels[static_cast<std::size_t>(level)].playable &&
                                  !ChallengeRules::LevelLocked(record, tile.pack, level);
                // A replay needs a started level with fewer than three stars and fewer than
                // replaysPerLevel tries. The map lookup adds a zero for a level not replayed
                // before, so its first two replays pass and a third does not.
                const bool worthIt = firstPlay ? cell == 0
                                               : cell > 0 && ChallengeStars::OfCell(cell) < 3 &&
                                                     replaysOf_[{tile.pack, level}] < replaysPerLevel;
                if (open && worthIt) {
                    choice = {tile.pack, level};
                }
            }
        }
        if (choice.second >= 0) {
            break;
        }
    }
    if (choice.second < 0) {
        return false;
    }
    // Read before the buttons are pressed, so that the tally below rests on the record as it stood
    // when the level was chosen.
    const bool replay = ChallengeRules::Cell(record, choice.first, choice.second) > 0;
    challenges.ButtonOpenPackTile(choice.first);
    challenges.ToggleKeyWarning(true); // a player who has seen the warning once ticks it off
    challenges.ButtonOpenLevel(choice.second);
    // If the press did not start the level, the key warning is confirmed. If that does not start
    // it either, the visit ends and no play is counted.
    if (!challenges.InLevel()) {
        challenges.ButtonConfirmKeyWarning();
    }
    if (!challenges.InLevel()) {
        return false;
    }
    // Replays are counted when they start, not when they finish, so one that is broken off still
    // uses up a try.
    if (replay) {
        ++replaysOf_[choice];
        ++replays_;
    } else {
        ++firstPlays_;
    }
    return true;
}

void AutoplayChallenger::BuyStarUpgrades(StarUpgradeManager& stars, const PlayerData& record) {
    // Every step costs the same, so spread the stars: the button with the fewest steps, lowest row first.
    for (int purchases = 0; purchases < 200; ++purchases) {
        const StarUpgradeEntry* pick = nullptr;
        int fewest = std::numeric_limits<int>::max();
        for (const StarUpgradeRowEntry& row : stars.catalogue->rows) {
            for (const StarUpgradeEntry& entry : row.buttons) {
                // The strict comparison keeps the first of equals: with steps 2, 1, 1 the second
                // button is picked. After one purchase it has 2, so the third is next if still
                // buyable.
                if (stars.Buyable(entry) && stars.StepsBought(entry) < fewest) {
                    pick = &entry;
                    fewest = stars.StepsBought(entry);
                }
            }
        }
        if (pick == nullptr) {
            return;
        }
        // The stars spent show whether the press bought anything. Without this check a refused
        // purchase would pick the same button again until the loop limit.
        const int spentBefore = record.starsSpent;
        stars.ButtonPress(pick->row, pick->id);
        stars.ButtonBuySkill();
        if (record.starsSpent == spentBefore) {
            return;
        }
    }
}

// Takes the figures of the last EverySecond that had a record; it does not read the record itself.
void AutoplayChallenger::Mark(const std::string& label) {
    nlohmann::ordered_json mark = FiguresJson(figures_);
    mark["label"] = label;
    marks_.push_back(std::move(mark));
}

nlohmann::ordered_json AutoplayChallenger::Json() const {
    nlohmann::ordered_json json = FiguresJson(figures_);
    json["firstPlays"] = firstPlays_;
    json["replays"] = replays_;
    json["marks"] = marks_;
    return json;
}

// The leading newline leaves a blank line after the text of PlayLines, which ends with a newline
// of its own.
std::string AutoplayChallenger::Summary() const {
    return "\nChallenges: " + std::to_string(figures_.keysHeld + figures_.keysSpent) + " keys earned, " +
           std::to_string(figures_.keysSpent) + " spent; " + std::to_string(firstPlays_) + " first plays, " +
           std::to_string(replays_) + " replays; stars " + std::to_string(figures_.starsEarned) +
           " earned, " + std::to_string(figures_.starsSpent) + " spent on " +
           std::to_string(figures_.starUpgradeSteps) + " star upgrade steps; levels cleared by pack " +
           Joined(figures_.cleared) + " (three stars " + Joined(figures_.perfect) + ")\n";
}

} // namespace vellomir
