/*
 * Tests the rules and the level reader without a running game: how kills become a grade, how the
 * challenge document is read and checked, and when packs and levels open. The reader tests build a
 * valid document in memory, spoil one thing in it and look at both the log and the catalogue that
 * comes out. The tile and lock tests write cells straight into a fresh player record and ask the
 * rules about it.
 */
#include "challenges/ChallengeRules.h"

#include "challenges/ChallengeCatalogue.h"
#include "runner/RunContent.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace vellomir {
namespace {

using json = nlohmann::json;

TEST(ChallengeGrade, SharesOfEnemiesDestroyedGradeAtSixtyEightyAndOneHundredPercent) {
    struct Case {
        int destroyed;
        int total;
        int grade;
    };
    // The cases sit on both sides of each limit, and a share exactly on a limit takes the higher
    // grade: 3 of 5 is 60 percent and grades 2, while 599 of 1000 grades 1. Grade 4 needs every
    // enemy, so 999 of 1000 stays at 3. A level with no enemies grades 1 and must not divide by
    // zero.
    for (const Case c :
         {Case{600, 1000, 2}, Case{599, 1000, 1}, Case{3, 5, 2}, Case{4, 5, 3}, Case{799, 1000, 2},
          Case{800, 1000, 3}, Case{999, 1000, 3}, Case{1000, 1000, 4}, Case{0, 7, 1}, Case{0, 0, 1}}) {
        EXPECT_EQ(ChallengeRules::Grade(c.destroyed, c.total), c.grade) << c.destroyed << "/" << c.total;
    }
}

// Three packs of 25 one-samurai levels; `edit` changes the document before it is read.
class ChallengeCatalogueText : public QuietLog {
protected:
    static json Level(int step = 2) {
        return {
            {"speedStep", step},
            {"ropeHook", true},
            {"course",
             {{"name", "l"}, {"end", 4.0}, {"enemies", json::array({{{"enemy", "samurai"}, {"x", 4.0}}})}}}};
    }
    static json Document() {
        json packs = json::array();
        for (int pack = 1; pack <= 3; ++pack) {
            json levels = json::array();
            for (int i = 0; i < 25; ++i) {
                levels.push_back(Level());
            }
            // The thresholds come out as 0, 10 and 20 stars.
            packs.push_back({{"pack", pack}, {"starsNeededToUnlock", (pack - 1) * 10}, {"levels", levels}});
        }
        return {{"packs", packs}};
    }
    // The document is turned back into text so that it passes through the real parser, and the
    // shipped enemies give the name samurai something to match.
    ChallengeCatalogue Read(const json& document) {
        return ChallengeCatalogue::Parse(document.dump(), "challenges.json", RunContent::Shipped().enemies);
    }
};

TEST_F(ChallengeCatalogueText, TheFinishLiesPastTheLastEnemyByTheRunOutOfTheLevelsSpeed) {
    json document = Document();
    document["packs"][0]["levels"][0] = Level(10);
    const ChallengeCatalogue catalogue = Read(document);
    EXPECT_TRUE(ErrorLog::Recent().empty());
    ASSERT_EQ(catalogue.packs.size(), 3u);
    // The finish is worked out from the last enemy at 4.0, not taken from the end of 4.0 in the
    // document: 4.0 + 1.5 + 10 * 0.05 = 6.0.
    EXPECT_FLOAT_EQ(catalogue.Level(1, 0)->course.end, 4.0f + 1.5f + 10 * 0.05f);
    EXPECT_EQ(catalogue.EnemyCount(1, 0), 1);
    // Asking past the end is allowed: index 25 counts no enemies, and an unknown pack gives a null
    // level.
    EXPECT_EQ(catalogue.EnemyCount(1, 25), 0);
    EXPECT_EQ(catalogue.Level(4, 0), nullptr);
}

TEST_F(ChallengeCatalogueText, ABadEnemyIsReportedWithThePackAndLevelItWasFoundInAndOnlyThatLevelIsLeftOut) {
    json document = Document();
    // Indexes 1 and 2 here are pack 2, level 3 in the log, which counts from one for the author.
    // Lookups take the pack's number but a zero-based level, hence Level(2, 2) below.
    document["packs"][1]["levels"][2]["course"]["enemies"][0]["enemy"] = "dragon";
    const ChallengeCatalogue catalogue = Read(document);
    ASSERT_FALSE(ErrorLog::Recent().empty());
    const std::string& first = ErrorLog::Recent().front();
    EXPECT_NE(first.find("challenges.json, pack 2, level 3"), std::string::npos) << first;
    EXPECT_NE(first.find("'dragon'"), std::string::npos) << first;
    // The bad level keeps its place in the list and is only marked unplayable, so the levels after
    // it do not shift to other cells of the player's record.
    EXPECT_FALSE(catalogue.Level(2, 2)->playable);
    EXPECT_TRUE(catalogue.Level(2, 1)->playable);
    EXPECT_EQ(catalogue.EnemyCount(2, 2), 0);
}

TEST_F(ChallengeCatalogueText, AuthoringFaultsAreLoggedAndThePackOrLevelLeftOut) {
    struct Case {
        const char* what;
        void (*edit)(json&);
        const char* logged;
    };
    // Each edit spoils one rule of an otherwise valid document. In the last case the correct
    // ropeHook is still present, so the log line shows that an unknown key is reported and not
    // passed over.
    const Case cases[] = {
        {"speed step past the last", [](json& d) { d["packs"][0]["levels"][4]["speedStep"] = 21; },
         "pack 1, level 5"},
        {"no enemy", [](json& d) { d["packs"][0]["levels"][4]["course"]["enemies"] = json::array(); },
         "pack 1, level 5"},
        {"24 levels", [](json& d) { d["packs"][2]["levels"].erase(24); }, "must be a list of 25 levels"},
        {"pack twice", [](json& d) { d["packs"][2]["pack"] = 2; }, "pack 2 is listed twice"},
        {"pack 60", [](json& d) { d["packs"][2]["pack"] = 60; },
         "'pack' must be a whole number from 1 to 59"},
        {"misspelt key", [](json& d) { d["packs"][0]["levels"][0]["ropehook"] = true; }, "pack 1, level 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, a line logged by an earlier case could satisfy a later one, as two of
        // them expect the same text.
        ErrorLog::Clear();
        json document = Document();
        c.edit(document);
        Read(document);
        EXPECT_TRUE(ErrorLog::Contains(c.logged))
            << (ErrorLog::Recent().empty() ? std::string("nothing logged") : ErrorLog::Recent().front());
    }
}

TEST_F(ChallengeCatalogueText, APackWithoutAPlayableLevelStaysLockedWithALogLine) {
    json document = Document();
    for (json& level : document["packs"][1]["levels"]) {
        level["speedStep"] = 0;
    }
    const ChallengeCatalogue catalogue = Read(document);
    EXPECT_TRUE(ErrorLog::Contains(
        "Bad challenge pack (challenges.json, pack 2): no playable level, the pack stays locked"));
    PlayerData record;
    for (int level = 0; level < 25; ++level) {
        ChallengeRules::SetCell(record, 1, level, 4); // 75 stars: far past the threshold of 10
    }
    const std::vector<ChallengeRules::PackTile> tiles = ChallengeRules::PackTiles(record, catalogue.packs);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_FALSE(tiles[1].unlocked);
    // Pack 3 still opens, since the 75 stars of pack 1 exceed its 20; a pack that cannot be played
    // does not block those listed after it.
    EXPECT_TRUE(tiles[2].unlocked);
}

TEST(ChallengePackTiles, ATileOpensOnTheStarsOfTheTilesListedBeforeIt) {
    std::vector<ChallengePackTemplate> packs(3);
    for (int i = 0; i < 3; ++i) {
        packs[static_cast<std::size_t>(i)].pack = i + 1;
        packs[static_cast<std::size_t>(i)].levels.resize(25);
        // One playable level is the least a pack needs; without it the tile would stay locked
        // whatever the stars.
        packs[static_cast<std::size_t>(i)].levels[0].playable = true;
    }
    packs[1].starsNeededToUnlock = 5;
    packs[2].starsNeededToUnlock = 8;
    struct Case {
        int pack1Stars;
        int pack2Stars;
        bool pack2Open;
        bool pack3Open;
        int pack3Missing;
    };
    // Each cell of 2 is one star, and a tile counts the stars of all tiles before it. With 4 and
    // 9, pack 2 sees only 4 of its 5 and stays shut, while pack 3 sees 13 against 8 and opens. The
    // missing count is then 8 - 13 = -5: it is not held at zero.
    for (const Case c : {Case{0, 0, false, false, 8}, Case{5, 0, true, false, 3}, Case{6, 2, true, true, 0},
                         Case{4, 9, false, true, -5}}) {
        SCOPED_TRACE(::testing::Message() << c.pack1Stars << " + " << c.pack2Stars);
        PlayerData record;
        for (int s = 0; s < c.pack1Stars; ++s) {
            ChallengeRules::SetCell(record, 1, s, 2);
        }
        for (int s = 0; s < c.pack2Stars; ++s) {
            ChallengeRules::SetCell(record, 2, s, 2);
        }
        const std::vector<ChallengeRules::PackTile> tiles = ChallengeRules::PackTiles(record, packs);
        EXPECT_TRUE(tiles[0].unlocked);
        EXPECT_EQ(tiles[1].unlocked, c.pack2Open);
        EXPECT_EQ(tiles[2].unlocked, c.pack3Open);
        EXPECT_EQ(tiles[2].starsToUnlock, c.pack3Missing);
    }
    // Listed in another order, a tile compares with the tiles before it in that list.
    std::swap(packs[0], packs[2]);
    PlayerData record;
    const std::vector<ChallengeRules::PackTile> tiles = ChallengeRules::PackTiles(record, packs);
    // Now pack 3 stands at the front with no tiles before it, so it has 0 stars to set against its
    // 8.
    EXPECT_EQ(tiles[0].pack, 3);
    EXPECT_FALSE(tiles[0].unlocked);
    EXPECT_TRUE(tiles[2].unlocked) << "pack 1 is always open";
}

TEST(ChallengeLevelLocks, ALevelOpensOnceTheOneBeforeWasStarted) {
    PlayerData record;
    EXPECT_FALSE(ChallengeRules::LevelLocked(record, 1, 0));
    EXPECT_TRUE(ChallengeRules::LevelLocked(record, 1, 1));
    ChallengeRules::SetCell(record, 1, 0, 1);
    EXPECT_FALSE(ChallengeRules::LevelLocked(record, 1, 1));
    EXPECT_TRUE(ChallengeRules::LevelLocked(record, 1, 2));
    // Index 4 was never started, so the lock of index 5 yields to its own cell alone.
    ChallengeRules::SetCell(record, 1, 5, 3);
    EXPECT_FALSE(ChallengeRules::LevelLocked(record, 1, 5)) << "a level played before stays open";
}

} // namespace
} // namespace vellomir
