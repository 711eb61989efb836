/*
 * Works out for every entry of the shipped achievement catalogue whether the game's own data lets
 * a player earn it, and fails when one is out of reach for a reason that is not on the list of
 * awaited systems. Content holds the research, skill and wave data as raw JSON next to the
 * challenge packs. WhyNotEarnable weighs one entry against them and gives a reason or nothing. The
 * test runs it in two passes, because goals on the number of achievements depend on how many
 * others can be earned.
 */
#include "achievements/AchievementCatalogue.h"
#include "achievements/AchievementTexts.h"
#include "achievements/HolidayWindow.h"
#include "challenges/ChallengeCatalogue.h"
#include "core/AssetFile.h"
#include "engine/Runtime.h"
#include "localization/LanguageManager.h"
#include "support/QuietLog.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

namespace vellomir {
namespace {

using nlohmann::json;

// The research and skill catalogues as written: a goal that needs a bonus can only be earned when some
// research or skill sells it. The challenge packs as the game reads them.
struct Content {
    // The test fills this struct with a braced list in the order of these members. The first three
    // share a type, so a swap in their order would still compile and mix up the data.
    json research;
    json skills;
    json waves;
    // Only a reference, so the catalogue has to outlive this struct.
    const ChallengeCatalogue& challenges;

    static json Read(const char* path) {
        std::ifstream file(AssetPath(path));
        // A file that cannot be opened reads as empty text, on which parse throws, so a wrong path
        // fails the test at once.
        return json::parse(file);
    }
    bool Sells(const std::string& bonus) const {
        // Searches the whole text of both catalogues for the name with its quotes, whichever key
        // it stands under. The quotes keep a name from matching inside a longer one: "SpeedStep"
        // would not be found in "SpeedStepMaxMod".
        return research.dump().find('"' + bonus + '"') != std::string::npos ||
               skills.dump().find('"' + bonus + '"') != std::string::npos;
    }
    /// Total amount of one bonus over every research step and skill.
    double Amount(const std::string& bonus) const {
        // Reading a const json with [] requires the key to be there, so every tier needs its
        // upgrades, and every upgrade and skill an upgradeVariable.
        double total = 0;
        for (const json& tier : research["tiers"]) {
            for (const json& upgrade : tier["upgrades"]) {
                if (upgrade["upgradeVariable"].dump().find('"' + bonus + '"') != std::string::npos) {
                    // An upgrade counts with all its steps: an incrementBy of 0.5 and a maxStep of
                    // 4 add 2. Without a maxStep it counts as one step, and without an incrementBy
                    // it adds nothing.
                    total +=
                        upgrade["upgradeVariable"].value("incrementBy", 0.0) * upgrade.value("maxStep", 1);
                }
            }
        }
        for (const json& skill : skills["skills"]) {
            if (skill["upgradeVariable"].dump().find('"' + bonus + '"') != std::string::npos) {
                // A skill has no steps here and adds its amount once.
                total += skill["upgradeVariable"].value("incrementBy", 0.0);
            }
        }
        return total;
    }
    bool EnemyOnTheRoads(const std::string& kind) const {
        // Searches without quotes, unlike Sells, so a kind is also found as part of a longer name.
        return waves.dump().find(kind) != std::string::npos;
    }
};

// Goals whose figure no part of the game writes yet: they wait for that part.
const std::map<std::pair<AchType, int>, std::string>& Waiting() {
    // The key pairs the type with the sub-type because the sub-type numbers of two enums can be
    // the same. A goal on this map is both reported as waiting and excused from failing the test,
    // so its line has to go once the system it waits for is in the game.
    static const std::map<std::pair<AchType, int>, std::string> waiting = {
        {{AchType::general, static_cast<int>(AchGeneral::openDiscord)},
         "the players' chat link is not in the game yet"},
        {{AchType::general, static_cast<int>(AchGeneral::openReddit)},
         "the players' forum link is not in the game yet"},
        {{AchType::general, static_cast<int>(AchGeneral::openCloudSaving)},
         "cloud saving is not in the game yet"},
        {{AchType::general, static_cast<int>(AchGeneral::multilingual)},
         "the game speaks one language so far"},
        {{AchType::general, static_cast<int>(AchGeneral::skinChanger)},
         "the wardrobe is not in the game yet"},
        {{AchType::vipStore, static_cast<int>(AchVipStore::skinArchangel)},
         "the store is not in the game yet"},
    };
    return waiting;
}

// A pack's goals need the pack, all its levels playable (ChallengeContent proves each can be finished
// with three stars), and enough stars in the tiles before it to open it.
std::optional<std::string> WhyPackOutOfReach(const ChallengeCatalogue& challenges, int packNumber) {
    const std::string name = "challenge pack " + std::to_string(packNumber);
    int starsBefore = 0;
    for (const ChallengePackTemplate& pack : challenges.packs) {
        if (pack.pack != packNumber) {
            // Three stars for each level of the packs listed before the wanted one, so the order
            // of the catalogue matters. Two earlier packs of ten levels would hold 2 * 10 * 3 = 60
            // stars: a pack that needs 60 can be opened, one that needs 61 cannot.
            starsBefore += 3 * static_cast<int>(pack.levels.size());
            continue;
        }
        const auto playable = std::count_if(pack.levels.begin(), pack.levels.end(),
                                            [](const ChallengeLevel& level) { return level.playable; });
        // Checked before the stars, so a pack that fails on both counts is reported for its
        // levels.
        if (playable < ChallengeCatalogue::levelsPerPack) {
            return name + " has " + std::to_string(playable) + " playable levels";
        }
        if (pack.starsNeededToUnlock > starsBefore) {
            return name + " needs " + std::to_string(pack.starsNeededToUnlock) +
                   " stars, the packs before it hold " + std::to_string(starsBefore);
        }
        return std::nullopt;
    }
    // Reached only when no pack has this number, which includes an empty catalogue.
    return "there is no " + name;
}

// Why an entry cannot be earned with the game as it is, or nothing when it can.
std::optional<std::string> WhyNotEarnable(const Achievement& entry, const Content& content,
                                          int earnableOthers, int holidayFlags) {
    const AchievementGoal& goal = entry.achievementGoal;
    const auto waiting = Waiting().find({goal.achievementType, goal.SubType()});
    // Asked first, so an awaited goal gets its own reason even if something else would also stand
    // in its way.
    if (waiting != Waiting().end()) {
        return waiting->second;
    }
    // Turns the name of a bonus into the result of the whole function. The return type is written
    // out because the two returns have different types.
    const auto needs = [&](const std::string& bonus) -> std::optional<std::string> {
        if (content.Sells(bonus)) {
            return std::nullopt;
        }
        return "nothing sells " + bonus;
    };
    switch (goal.achievementType) {
    case AchType::moneyCoins:
        // notationNr works as a power of ten on the goal's figure, so this is a limit on the
        // exponent: 300 passes and 301 does not.
        if (goal.notationNr > 300) {
            return "beyond the largest amount a save can hold";
        }
        switch (goal.moneyCoins) {
        case AchMoneyCoins::emeraldsCollectedINT:
            return needs("CoinChanceForEmerald");
        case AchMoneyCoins::SapphiresCollectedINT:
            return needs("CoinChanceForSapphire");
        case AchMoneyCoins::RubiesCollectedINT:
            return needs("CoinChanceForRuby");
        case AchMoneyCoins::DiamondsCollectedINT:
            return needs("CoinChanceForDiamond");
        // Goals on other coin figures need nothing that has to be bought first.
        default:
            return std::nullopt;
        }
    case AchType::upgrades:
        if (goal.upgrades == AchUpgrades::finishTier &&
            goal.upgradeTierToCheck > static_cast<int>(content.research["tiers"].size())) {
            return "there are fewer research tiers";
        }
        return std::nullopt;
    case AchType::elixirAscension:
        // A goal above the number of skills is still within reach when something sells
        // InfiniteBonusGps. Either way the goal needs ascension, which is checked last.
        if (goal.elixirAscension == AchElixirAscension::skillsBoughtINT &&
            goal.elixirAscensionInt > static_cast<int>(content.skills["skills"].size()) &&
            !content.Sells("InfiniteBonusGps")) {
            return "there are fewer skills";
        }
        return needs("AscensionUnlocked");
    case AchType::speedStep: {
        // Four steps are there from the start and the rest has to be sold. If research and skills
        // add up to 6, the highest is 10 and a goal of 11 is refused.
        const double highest = 4 + content.Amount("SpeedStepMaxMod");
        if (goal.speedStepInt > highest) {
            return "the highest speed step is " + std::to_string(static_cast<int>(highest));
        }
        // Goals of the kind noUpgradeSpeedStep, and those at step 1 or below, need no unlock. The
        // limit above holds for them too.
        return goal.speedStep == AchSpeedStep::noUpgradeSpeedStep || goal.speedStepInt <= 1
                   ? std::nullopt
                   : needs("SpeedStepUnlocked");
    }
    case AchType::abilityRopeHook:
        if (goal.abilityRopeHook == AchAbilityRopeHook::shieldbearerDestroyed &&
            !content.EnemyOnTheRoads("shieldbearer")) {
            return "no shieldbearer is on the roads";
        }
        return needs("RopeHookUnlocked");
    case AchType::abilityShurikenVortex:
        if (goal.abilityShurikenVortex == AchAbilityShurikenVortex::destroyFireflyINT) {
            // This goal needs two unlocks, fireflies and the vortex, and the first one missing is
            // the reason given.
            if (auto why = needs("FireflyUnlocked")) {
                return why;
            }
        }
        return needs("ShurikenVortexUnlocked");
    case AchType::abilityEnergy:
        return needs("EnergyUnlocked");
    case AchType::enemies:
        if (goal.enemies == AchEnemies::destroyShieldbearer && !content.EnemyOnTheRoads("shieldbearer")) {
            return "no shieldbearer is on the roads";
        }
        return std::nullopt;
    case AchType::events:
        switch (goal.events) {
        case AchEvents::fireflySwarmTriggered:
            return needs("EventUnlockFireflySwarm");
        case AchEvents::fireflyGemstoneFeverTriggered:
            return needs("EventUnlockGemstoneFever");
        default:
            // Every other event goal depends on fireflies being unlocked.
            return needs("FireflyUnlocked");
        }
    case AchType::achievements:
        // Compared with the achievements of other types only, which keeps these goals from
        // counting on each other. With 450 of those in reach, a goal of 450 passes and one of 451
        // does not.
        if (goal.achievements == AchAchievements::achievementsCompletedTotalINT &&
            goal.achievementsInt > earnableOthers) {
            return "only " + std::to_string(earnableOthers) + " achievements can be earned now";
        }
        return needs("AchievementsUnlocked");
    case AchType::IRLHolidays:
        // A goal on a single holiday has no condition here, since its window returns each year;
        // only the goal on all of them needs the full twelve.
        if (goal.IRLHolidays == AchIRLHolidays::holidaysAll && holidayFlags < 12) {
            return "only " + std::to_string(holidayFlags) + " of the 12 holidays have an achievement";
        }
        return std::nullopt;
    case AchType::challenges:
        if (goal.challenges == AchChallenges::fireflyKeysGotten) {
            return needs("EventUnlockKeyDrop");
        }
        if (goal.challenges == AchChallenges::challengePackComplete ||
            goal.challenges == AchChallenges::challengePackPerfected) {
            // The pack is looked at first, and a pack within reach still leaves the unlock of
            // challenges to be checked below.
            if (auto why = WhyPackOutOfReach(content.challenges, goal.challengesInt)) {
                return why;
            }
        }
        return needs("ChallengesUnlocked");
    default:
        return std::nullopt;
    }
}

// The earnability report: every achievement either can be earned with the game as it is (its figure is
// written by play, and the research that opens it and the enemies, tiers, speed steps and holidays it
// needs all exist), or is named with what it waits for.
TEST(AchievementEarnability, EveryAchievementCanBeEarnedOrIsNamedWithWhatItWaitsFor) {
    const Runtime runtime; // the texts are the game's
    // Whatever loading prints to stderr is caught and dropped, which keeps it out of the report.
    testing::internal::CaptureStderr();
    const AchievementCatalogue catalogue = AchievementCatalogue::Load(AchievementCatalogue::DefaultPath());
    testing::internal::GetCapturedStderr();
    LanguageManager::state().table.LoadFolder(AssetPath("i18n"));
    LanguageManager::state().table.SetCurrentLanguage("English");
    const Content content{Content::Read("data/research.json"), Content::Read("data/skills.json"),
                          Content::Read("data/enemy-waves.json"), ChallengeCatalogue::Shipped()};

    // A set, so two entries that share a holiday count once.
    std::set<int> holidayIds;
    for (const Achievement& entry : catalogue.lists[AchievementCatalogue::holidayList].entries) {
        if (entry.achievementGoal.IRLHolidays == AchIRLHolidays::holiday) {
            holidayIds.insert(entry.achievementGoal.IRLHolidayID);
            // Each holiday's window comes round every year.
            const HolidayWindow window =
                HolidayWindowAround(entry.achievementGoal.MonthDayStart, entry.achievementGoal.MonthDayEnd,
                                    DateTime::FromCivil(2026, 1, 1));
            // Also has to hold for a window that runs over New Year, where the end has the smaller
            // month number.
            EXPECT_GT(window.end, window.start) << AchievementTitle(entry);
            // Forty days in seconds. A window whose end landed in the wrong year would be about a
            // year long and fail here.
            EXPECT_LE(window.end.SecondsSince(window.start), 40.0 * 86400) << AchievementTitle(entry);
            EXPECT_EQ(entry.achievementGoal.IRLHolidayID, entry.ID) << "the saved flag is the entry's place";
        }
    }
    // Two passes: first everything but the count of earned achievements, then those counts.
    int earnable = 0;
    for (const AchievementList& list : catalogue.lists) {
        for (const Achievement& entry : list.entries) {
            // Goals on the number earned are left out before the call, so the 0 passed as that
            // number is never compared with anything.
            if (entry.achievementGoal.achievementType != AchType::achievements &&
                !WhyNotEarnable(entry, content, 0, static_cast<int>(holidayIds.size()))) {
                ++earnable;
            }
        }
    }
    std::ostringstream report;
    int waiting = 0;
    for (const AchievementList& list : catalogue.lists) {
        for (const Achievement& entry : list.entries) {
            const std::optional<std::string> why =
                WhyNotEarnable(entry, content, earnable, static_cast<int>(holidayIds.size()));
            if (why) {
                // Counts goals of every type, unlike the first pass, so the total less this number
                // also includes the earnable goals on achievements themselves.
                ++waiting;
                report << "  " << entry.listID << "." << entry.ID << " " << AchievementTitle(entry) << ": "
                       << *why << "\n";
                // Only a system still to come may keep an achievement out of reach.
                EXPECT_TRUE(
                    Waiting().count({entry.achievementGoal.achievementType, entry.achievementGoal.SubType()}))
                    << AchievementTitle(entry) << " cannot be earned: " << *why;
            }
        }
    }
    std::cout << "Achievements: " << catalogue.Total() << ", earnable now " << catalogue.Total() - waiting
              << ", waiting " << waiting << "\n"
              << report.str();
    // Twelve entries with two on the same flag would give 11 here and leave the goal on all
    // holidays out of reach.
    EXPECT_EQ(holidayIds.size(), 12u);
}

} // namespace
} // namespace vellomir
