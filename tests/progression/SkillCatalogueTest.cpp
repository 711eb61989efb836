/*
 * Checks how a skill tree written as JSON is read into a SkillCatalogue, first with small trees
 * built in place and then with the tree the game loads from its default path. The string helpers
 * produce one skill each and Tree wraps them into a document, so a case spells out little more
 * than its own mistake. Parse reports problems through the global ErrorLog rather than to the
 * caller, so the tests clear that log before reading and search it afterwards.
 */
#include "progression/SkillCatalogue.h"

#include "core/AssetFile.h"
#include "engine/ErrorLog.h"
#include "support/QuietLog.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace vellomir {
namespace {

class SkillCatalogueTest : public QuietLog {};

// Unlocks is raw JSON, one or more link objects separated by commas and without the brackets. Left
// empty, the "unlocks" key is missing altogether instead of being an empty list.
std::string Gps(int id, int row, const std::string& unlocks = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "row": )" + std::to_string(row) +
           R"(, "debugTitle": "t", "icon": "sprite-10", "upgradeVariable": {"upgradeType": "gps",
           "upgradeGps": "GpsMod", "incrementBy": 0.5})" +
           (unlocks.empty() ? "" : R"(, "unlocks": [)" + unlocks + "]") + "}";
}
std::string Infinite(int id, int row, const std::string& kind, const std::string& unlocks = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "row": )" + std::to_string(row) +
           R"(, "debugTitle": "t", "icon": "sprite-10", "upgradeVariable": {"upgradeType": "elixir",
           "upgradeElixir": ")" +
           kind + R"(", "incrementBy": 0.02})" +
           (unlocks.empty() ? "" : R"(, "unlocks": [)" + unlocks + "]") + "}";
}
// Adds the InfiniteBonusGps and InfiniteBonusCoin skills, so a case does not also trip the rule
// that the tree needs exactly one of a kind. Skills must not be empty, because a comma follows it
// directly and the JSON would break.
std::string Tree(const std::string& skills, const std::string& elements = "") {
    return R"({"skills": [)" + skills + "," + Infinite(198, 3, "InfiniteBonusGps") + "," +
           Infinite(199, 3, "InfiniteBonusCoin") + R"(], "elements": [)" + elements + "]}";
}

TEST_F(SkillCatalogueTest, AuthoringMistakesAreNamedAndLeftOut) {
    struct Case {
        std::string tree;
        std::string logged;
        // Counts the two skills Tree adds as well: Tree(Gps(200, 0)) writes three, loses the one
        // with the bad id and keeps 2.
        int skillsKept;
    };
    const std::string aether =
        R"({"type": "aether", "icon": "sprite-6", "upgradeVariable": {"upgradeType": "gps",
        "upgradeGps": "GpsMod", "incrementBy": 1}})";
    // The counts show how far a mistake reaches. A bad id, a repeated id or an unknown anchor
    // costs a skill, while an arrow to an earlier row, to a missing skill or out of a repeatable
    // skill leaves the skill count whole. A missing infinite skill is reported for the catalogue,
    // yet the one good skill stays. Text that is no such document gives an empty catalogue.
    const Case cases[] = {
        {Tree(Gps(200, 0)), "Bad skill entry (tree.json, skill entry 0): 'id' must be", 2},
        {Tree(Gps(999, 0)), "'id' must be", 2},
        {Tree(Gps(0, 0) + "," + Gps(0, 1)), "id 0 is already taken", 3},
        {Tree(Gps(0, 2, R"({"to": 1})") + "," + Gps(1, 1)), "its arrow to skill 1 must point to a later row",
         4},
        {Tree(Gps(0, 0, R"({"to": 7})")), "its arrow points to skill 7, which does not exist", 3},
        {Tree(Gps(0, 0, R"({"to": 1, "anchorOut": "sideways"})") + "," + Gps(1, 1)), "names nothing known",
         3},
        {R"({"skills": [)" + Gps(0, 0) + "," + Infinite(1, 0, "InfiniteBonusGps", R"({"to": 2})") + "," +
             Gps(2, 1) + "," + Infinite(3, 1, "InfiniteBonusCoin") + R"(], "elements": []})",
         "Bad skill entry (tree.json, skill 1): a repeatable skill cannot be a prerequisite", 4},
        {R"({"skills": [)" + Gps(0, 0) + R"(], "elements": []})",
         "Bad skill catalogue (tree.json): the tree needs exactly one InfiniteBonusGps skill, not 0", 1},
        {Tree(Gps(0, 0), aether), "aether needs 'priceMultiplier' and 'priceSecondLevel'", 3},
        {Tree(Gps(0, 0), R"({"type": "none", "icon": "x", "upgradeVariable": {"upgradeType": "gps",
            "upgradeGps": "GpsMod", "incrementBy": 1}})"),
         "'type' must name an element", 3},
        {Tree(R"({"id": 0, "row": 0, "debugTitle": "t", "icon": "sprite-10", "upgradeVariable":
            {"upgradeType": "vip", "upgradeVIP": "dailyAmber"}})"),
         "vip dailyAmber is not a bonus a skill can give", 2},
        {"[1, 2]", "Bad skill catalogue (tree.json): needs a 'skills' list and an 'elements' list", 0},
        {"{", "Bad skill catalogue (tree.json): ", 0},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the search below.
        ErrorLog::Clear();
        const SkillCatalogue catalogue = SkillCatalogue::Parse(c.tree, "tree.json");
        EXPECT_TRUE(ErrorLog::Contains(c.logged)) << c.logged;
        EXPECT_EQ(static_cast<int>(catalogue.skills.size()), c.skillsKept) << c.logged;
    }
}

TEST_F(SkillCatalogueTest, TheShippedTreeLoadsCleanAndEveryNodeCanBeReached) {
    ErrorLog::Clear();
    const SkillCatalogue catalogue = SkillCatalogue::Load(SkillCatalogue::DefaultPath());
    for (const std::string& line : ErrorLog::Recent()) {
        EXPECT_EQ(line.find("Bad "), std::string::npos) << line;
    }
    ASSERT_GE(catalogue.skills.size(), 40u);
    EXPECT_EQ(catalogue.elements.size(), 5u);
    int roots = 0;
    for (const SkillEntry& skill : catalogue.skills) {
        // A skill is a root when no arrow in the whole tree leads to it. Arrows have to point to a
        // later row, so following them backwards cannot go round in circles and must end at a
        // root; with a single root, each skill is therefore reachable from it.
        bool pointedTo = false;
        for (const SkillEntry& other : catalogue.skills) {
            for (const SkillLink& link : other.unlocks) {
                pointedTo = pointedTo || link.to == skill.id;
            }
        }
        roots += pointedTo ? 0 : 1;
        EXPECT_TRUE(std::filesystem::exists(AssetPath("icons/" + skill.icon + ".svg"))) << skill.icon;
    }
    EXPECT_EQ(roots, 1); // one way in: everything else opens from it
    for (const ElementEntry& element : catalogue.elements) {
        EXPECT_TRUE(std::filesystem::exists(AssetPath("icons/" + element.icon + ".svg"))) << element.icon;
    }
}

} // namespace
} // namespace vellomir
