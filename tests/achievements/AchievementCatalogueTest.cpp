/*
 * Feeds the catalogue parser small JSON texts with mistakes in them and checks that each mistake
 * is logged by name, that only the faulty entry or list is dropped and that the rest stays. The
 * texts are built around a valid belt list, because a catalogue with a short belt list is reported
 * in its own right. Results are read from the shared ErrorLog, so a test that parses several texts
 * clears it in between. The shipped catalogue is then loaded and must leave the log empty.
 */
#include "achievements/AchievementCatalogue.h"

#include "core/AssetFile.h"
#include "support/QuietLog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace vellomir {
namespace {

class AchievementCatalogueTest : public QuietLog {};

// Six belt entries, so that the catalogue itself is sound and each case shows only its own fault.
std::string Belts() {
    std::string entries;
    for (int id = 0; id < 6; ++id) {
        // A comma goes before every entry but the first, and the goals come out as 0, 10, 20 and
        // so on up to 50. The line breaks inside the raw strings are plain white space to the JSON
        // parser.
        entries += std::string(id ? "," : "") + R"({"ID": )" + std::to_string(id) +
                   R"(, "icon": "achievement-belt", "goal": {"achievementType": "achievements",
                   "achievements": "achievementsCompletedTotalINT", "achievementsInt": )" +
                   std::to_string(10 * id) + "}}";
    }
    // Number and name have to agree, since the parser compares a list's name with the one that
    // belongs to its number.
    return R"({"listID": 21, "name": "achievementsUnlockedTotal", "category": "general", "achievements": [)" +
           entries + "]}";
}

// The text is pasted between the brackets as it is, so two entries joined by a comma work too, as
// the duplicate test needs.
std::string WithGoldEntry(const std::string& entry) {
    return R"({"lists": [)" + Belts() +
           R"(, {"listID": 0, "name": "achievementsGoldTotal", "category": "gold", "achievements": [)" +
           entry + "]}]}";
}

TEST_F(AchievementCatalogueTest, AuthoringMistakesAreNamedAndTheEntryIsLeftOut) {
    struct Case {
        const char* entry;
        const char* logged;
    };
    // The first case pins the start of the message with file, list and entry. The list is 1 there
    // because the belts come first in the text, although the gold list's own number is 0. Later
    // cases look only for the part that tells them apart. Dates are held against the calendar, so
    // 30 February fails though both numbers look in range. The last case adds a key that its goal
    // has no use for, and the message names that key.
    const std::vector<Case> cases = {
        {R"({"ID": 60, "icon": "i", "goal": {"achievementType": "vipStore", "vipStore": "startUnlock"}})",
         "Bad achievement entry (a.json, list 1 entry 0): 'ID'"},
        {R"({"ID": 99, "icon": "i", "goal": {"achievementType": "vipStore", "vipStore": "startUnlock"}})",
         "'ID'"},
        {R"({"ID": -1, "icon": "i", "goal": {"achievementType": "vipStore", "vipStore": "startUnlock"}})",
         "'ID'"},
        {R"({"ID": 0, "goal": {"achievementType": "vipStore", "vipStore": "startUnlock"}})", "'icon'"},
        {R"({"ID": 0, "icon": "i", "rarity": 7, "goal": {"achievementType": "vipStore", "vipStore": "startUnlock"}})",
         "'rarity'"},
        {R"({"ID": 0, "icon": "i", "tier": 6, "goal": {"achievementType": "vipStore", "vipStore": "startUnlock"}})",
         "'tier'"},
        {R"({"ID": 0, "icon": "i"})", "'goal'"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "treasure"}})",
         "'achievementType' names nothing"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "moneyCoins"}})", "lacks 'moneyCoins'"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "upgrades", "upgrades": "buyTierAllInstantly"}})",
         "cannot be measured"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "vipStore", "vipStore": "unlockInStore"}})",
         "cannot be measured"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "buildings", "buildings": "levelBuildingInduvidualINT",
            "buildingIndex": 16, "buildingInt": 5}})",
         "'buildingIndex'"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "speedStep", "speedStep": "maintainSpeedStepFor",
            "speedStepInt": 21, "speedStepTimer": 5}})",
         "'speedStepInt'"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "IRLHolidays", "IRLHolidays": "holiday",
            "IRLHolidayID": 12, "MonthDayStart": [1, 1], "MonthDayEnd": [1, 2]}})",
         "'IRLHolidayID'"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "IRLHolidays", "IRLHolidays": "holiday",
            "IRLHolidayID": 1, "MonthDayStart": [2, 30], "MonthDayEnd": [3, 2]}})",
         "no day of the year"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "challenges", "challenges": "challengePackComplete",
            "challengesInt": 60}})",
         "names no challenge pack"},
        {R"({"ID": 0, "icon": "i", "goal": {"achievementType": "vipStore", "vipStore": "startUnlock", "coins": 3}})",
         "coins"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.entry);
        // Without this, a message left by an earlier case could satisfy the checks of the next
        // one.
        ErrorLog::Clear();
        const AchievementCatalogue catalogue =
            AchievementCatalogue::Parse(WithGoldEntry(test.entry), "a.json");
        // Parsed lists are found by their number and not by their place in the text, so the gold
        // list is at 0 although the belts were written first.
        EXPECT_TRUE(catalogue.lists[0].entries.empty());
        EXPECT_TRUE(ErrorLog::Contains("Bad achievement entry")) << ErrorLog::Recent().back();
        EXPECT_TRUE(ErrorLog::Contains(test.logged));
        EXPECT_EQ(catalogue.Total(), 6) << "the sound entries stay";
    }
}

TEST_F(AchievementCatalogueTest, ListsMustBeTheNamedOnesEachOnceAndIdsUnique) {
    const std::string start =
        R"({"ID": 0, "icon": "i", "goal": {"achievementType": "vipStore", "vipStore": "startUnlock"}})";
    const AchievementCatalogue twice =
        AchievementCatalogue::Parse(WithGoldEntry(start + "," + start), "a.json");
    // The first entry with an ID keeps it and the second is refused, which leaves one.
    EXPECT_EQ(twice.lists[0].entries.size(), 1u);
    EXPECT_TRUE(ErrorLog::Contains("ID 0 is already taken"));

    ErrorLog::Clear();
    // Each of the three lists after the belts breaks one rule: a name that belongs to another
    // list, a number out of range and a number given twice. The first belt list keeps its six
    // entries, so the total is still 6.
    const std::string misnamed =
        R"({"lists": [)" + Belts() +
        R"(, {"listID": 0, "name": "achievementsCoinsValue", "category": "gold", "achievements": []},
        {"listID": 45, "name": "x", "category": "gold", "achievements": []},
        {"listID": 21, "name": "achievementsUnlockedTotal", "category": "general", "achievements": []}]})";
    AchievementCatalogue catalogue = AchievementCatalogue::Parse(misnamed, "a.json");
    EXPECT_TRUE(ErrorLog::Contains("list 0 is achievementsGoldTotal, not achievementsCoinsValue"));
    EXPECT_TRUE(ErrorLog::Contains("'listID'"));
    EXPECT_TRUE(ErrorLog::Contains("list 21 is already given"));
    EXPECT_EQ(catalogue.Total(), 6);
}

TEST_F(AchievementCatalogueTest, TheBeltListNeedsAnEntryForEveryBelt) {
    // Valid JSON, but with no belt list at all, which counts as one with 0 entries.
    AchievementCatalogue::Parse(R"({"lists": []})", "a.json");
    EXPECT_TRUE(
        ErrorLog::Contains("Bad achievement catalogue (a.json): achievementsUnlockedTotal holds 0 entries"));
    ErrorLog::Clear();
    // The text breaks off in the middle of an array. The failure has to end in the log and not as
    // an exception that leaves Parse.
    AchievementCatalogue::Parse("[1, 2", "a.json");
    EXPECT_TRUE(ErrorLog::Contains("Bad achievement catalogue (a.json)"));
}

TEST_F(AchievementCatalogueTest, TheShippedCatalogueLoadsWithoutAComplaint) {
    const AchievementCatalogue catalogue = AchievementCatalogue::Load(AchievementCatalogue::DefaultPath());
    // The part after the comparison is evaluated only on failure, when the log holds at least one
    // line, so front() has something to return.
    EXPECT_EQ(ErrorLog::Recent().size(), 0u) << ErrorLog::Recent().front();
    EXPECT_GT(catalogue.Total(), 400);
    for (std::size_t list = 0; list < catalogue.lists.size(); ++list) {
        SCOPED_TRACE(catalogue.listNames[list]);
        EXPECT_FALSE(catalogue.lists[list].entries.empty()) << "every list has achievements";
        for (std::size_t i = 0; i < catalogue.lists[list].entries.size(); ++i) {
            const Achievement& entry = catalogue.lists[list].entries[i];
            // IDs have to match places from 0 on: 0, 1, 3 would fail at place 2, where 3 is found.
            EXPECT_EQ(entry.ID, static_cast<int>(i)) << "no gaps";
            // The catalogue gives icons without root folder or ending, so the path is completed
            // here.
            EXPECT_TRUE(std::filesystem::is_regular_file(AssetPath("icons/" + entry.icon + ".svg")))
                << entry.icon;
        }
    }
    // A holiday ID of 12 is refused in the mistakes above, so twelve entries fill the room there
    // is.
    EXPECT_LE(catalogue.lists[AchievementCatalogue::holidayList].entries.size(), 12u);
}

} // namespace
} // namespace vellomir
