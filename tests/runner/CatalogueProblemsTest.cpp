/*
 * Feeds small JSON texts to the enemy, wave, stage and runner parsers and checks two things each
 * time: what survives in the returned object, and what the shared ErrorLog was told. A bad entry
 * costs itself, not its neighbours, and the message names the file and the place of the entry. The
 * wave parser also needs an already parsed enemy catalogue, since it looks its enemy names up
 * there.
 */
#include "enemies/EnemyCatalogue.h"
#include "engine/ErrorLog.h"
#include "runner/EnemyWaveCatalogue.h"
#include "runner/RunnerSettings.h"
#include "runner/StageCatalogue.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using CatalogueProblems = QuietLog;

// Two members without enclosing braces, 'coin' and 'smokePuff', because EnemyFile splices them in
// after the 'enemies' list.
constexpr const char* kCoin =
    R"("coin": {"sprite": "coin", "sizes": {"coin": 0.3, "emerald": 0.4, "sapphire": 0.4,
    "ruby": 0.4, "diamond": 0.5}, "startJump": [1, 4], "lifetime": 3}, "smokePuff": {"sprite": "s", "lifetime": 1})";

// `enemies` goes between the list's brackets as it is, so several entries must come already joined
// by commas.
std::string EnemyFile(const std::string& enemies) {
    return std::string(R"({"enemies": [)") + enemies + "], " + kCoin + "}";
}

// A template that parses cleanly. It is entry 0 in the template cases, so it is the one that
// survives, and it already holds the name 'samurai' that the duplicate case asks for.
constexpr const char* kSamurai =
    R"({"name": "samurai", "type": "samurai", "health": 1, "coins": 1, "sprite": "s", "spriteSize": [1, 1],
    "centre": [0, 0.8], "hitBox": {"size": [0.9, 1.6], "offset": [0, 0.8]}})";

// `entry` is one JSON template with something wrong in it, `logged` a fragment that the message
// about it must contain.
struct EnemyProblem {
    const char* entry;
    const char* logged;
};

class EnemyTemplateProblems : public CatalogueProblems, public ::testing::WithParamInterface<EnemyProblem> {};

TEST_P(EnemyTemplateProblems, AreNamedAndTheEntryLeftOut) {
    const EnemyCatalogue catalogue =
        EnemyCatalogue::Parse(EnemyFile(std::string(kSamurai) + ", " + GetParam().entry), "enemies.json");
    // The size of 1 is the good samurai; the entry under test stands second, hence 'enemy entry 1'
    // in the message, counted from 0.
    EXPECT_EQ(catalogue.enemies.size(), 1u);
    EXPECT_TRUE(ErrorLog::Contains("Bad enemy template (enemies.json, enemy entry 1"))
        << ErrorLog::Recent().back();
    EXPECT_TRUE(ErrorLog::Contains(GetParam().logged)) << ErrorLog::Recent().back();
}

// 'ronin' is no type at all, while 'firefly' is a known type that a template file may not use, so
// the two get different messages. The samurai entries with a zero 'size', a one-number 'centre' or
// the misspelt 'helth' lack 'coins' as well, yet each must still have its own problem logged.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EnemyTemplateProblems,
    ::testing::Values(
        EnemyProblem{
            R"({"name": "samurai", "type": "samurai", "health": 1, "coins": 1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}})",
            "already taken"},
        EnemyProblem{R"({"name": "x", "type": "ronin", "health": 1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}})",
                     "'type' names nothing known"},
        EnemyProblem{R"({"name": "x", "type": "firefly", "health": 1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}})",
                     "must be samurai, spearman, hellhound or shieldBearer"},
        EnemyProblem{R"({"name": "x", "type": "hellhound", "health": 1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}})",
                     "needs a 'speed' above 0"},
        EnemyProblem{R"({"name": "x", "type": "shieldBearer", "health": 3, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}, "shield": {"sprite": "t", "spawnPosition": [0, 1], "startJump": [1, 1]}})",
                     "always takes two hits"},
        EnemyProblem{R"({"name": "x", "type": "samurai", "health": 1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [0, 1]}})",
                     "'size' must be above 0"},
        EnemyProblem{R"({"name": "x", "type": "samurai", "health": 1, "sprite": "s", "centre": [0],
            "hitBox": {"size": [1, 1]}})",
                     "'centre' must be a list of 2 numbers"},
        EnemyProblem{R"({"name": "x", "type": "samurai", "health": 1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}})",
                     "lacks 'coins'"},
        EnemyProblem{
            R"({"name": "x", "type": "samurai", "health": 1, "coins": -1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}})",
            "'coins' must be"},
        EnemyProblem{R"({"name": "x", "type": "samurai", "helth": 1, "sprite": "s", "centre": [0, 0],
            "hitBox": {"size": [1, 1]}})",
                     "unknown field 'helth'"}));

// Section 'a' is sound and section 'b' names 'ninja', which the enemy catalogue does not hold.
TEST_F(CatalogueProblems, AWaveSectionNamingAnUnknownEnemyIsLeftOut) {
    const EnemyCatalogue enemies = EnemyCatalogue::Parse(EnemyFile(kSamurai), "enemies.json");
    const EnemyWaveCatalogue waves = EnemyWaveCatalogue::Parse(
        R"({"tiers": [[{"name": "a", "end": 3, "enemies": [{"enemy": "samurai", "x": 1}]},
                       {"name": "b", "end": 3, "enemies": [{"enemy": "ninja", "x": 1}]}]],
            "samuraiHorde": [{"name": "h", "end": 3, "enemies": [{"enemy": "samurai", "x": 1}]}],
            "tutorialWave": []})",
        "enemy-waves.json", enemies);
    ASSERT_EQ(waves.tiers.size(), 1u);
    ASSERT_EQ(waves.tiers[0].size(), 1u);
    // The name has been resolved to the template inside `enemies`, not to a copy, so that
    // catalogue must outlive the waves made from it.
    EXPECT_EQ(waves.tiers[0][0].enemies[0].enemy, enemies.Find("samurai"));
    EXPECT_TRUE(
        ErrorLog::Contains("Bad enemy section (enemy-waves.json, tier 0, section 1, enemy 0): 'enemy' "
                           "names no enemy template: 'ninja'"));
    // An empty section list parses as JSON but leaves nothing to play, so it is logged as well.
    EXPECT_TRUE(
        ErrorLog::Contains("Bad enemy wave catalogue (enemy-waves.json, tutorialWave): no usable section"));
}

TEST_F(CatalogueProblems, AZoneNamingAnUnknownSectionIsLeftOutAndNotJSONIsSaidSo) {
    const StageCatalogue stage = StageCatalogue::Parse(
        R"({"sections": [{"name": "g", "end": 20, "sprite": "g"}],
            "zones": [{"name": "z", "music": "m", "sections": ["g"], "layers": {}},
                      {"name": "y", "music": "m", "sections": ["nowhere"], "layers": {}}],
            "challenge": {"name": "c", "music": "m", "sections": ["g"], "layers": {}},
            "weather": {"snowStorm": {"atmosphere": "a", "particles": [{"sprite": "p", "parallax": [1, 1],
                "textureSize": [1, 1]}]}, "cherryBlossom": {}}})",
        "stage.json");
    ASSERT_EQ(stage.zones.size(), 1u);
    // A zone points at the stage's own ground section, and that must still hold once Parse has
    // handed the catalogue back.
    EXPECT_EQ(stage.zones[0].sections.front(), &stage.sections.front());
    // An empty 'layers' object leaves all four flags false.
    EXPECT_EQ(stage.zones[0].used, (std::array<bool, 4>{}));
    EXPECT_TRUE(
        ErrorLog::Contains("Bad zone (stage.json, zone 1): 'sections' names no ground section: \"nowhere\""));
    // The snow storm lists one layer where at least A and B are required, so its whole particle
    // list stays empty instead of keeping the one.
    EXPECT_TRUE(ErrorLog::Contains("'particles' must list the layers A, B and optionally C"));
    EXPECT_TRUE(stage.snowStorm.particles.empty());

    // Without this, messages from the first parse could satisfy the check below.
    ErrorLog::Clear();
    EXPECT_TRUE(StageCatalogue::Parse("{ not json", "stage.json").zones.empty());
    EXPECT_TRUE(ErrorLog::Contains("Bad stage catalogue (stage.json): "));
}

TEST_F(CatalogueProblems, ABadRunnerGroupKeepsItsDefaults) {
    const RunnerSettings defaults;
    const RunnerSettings settings = RunnerSettings::Parse(
        R"({"katanaSlash": {"sprite": "k", "spawnPoint": [9, 9], "box": {"size": [-1, 1]}, "lifetime": 0.2},
            "camera": {"orthographicSizeLandscape": 6}})",
        "runner.json");
    // The spawn point [9, 9] is well formed, but the negative box width in the same group spoils
    // the group as a whole, so the default stays.
    EXPECT_EQ(settings.spawnPointKatanaSlash, defaults.spawnPointKatanaSlash);
    // The camera group is read on its own: neither the bad katana group nor the absent 'runner'
    // group keeps its 6 from being taken.
    EXPECT_EQ(settings.orthographicSizeLandscape, 6.0f);
    EXPECT_TRUE(ErrorLog::Contains("Bad box (runner.json, katanaSlash, box): 'size' must be above 0"));
    EXPECT_TRUE(ErrorLog::Contains("Bad runner settings (runner.json): lacks 'runner'"));
}

} // namespace
} // namespace vellomir
