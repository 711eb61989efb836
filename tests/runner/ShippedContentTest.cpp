#include "enemies/EnemyCatalogue.h"
#include "engine/ErrorLog.h"
#include "progression/ResearchCatalogue.h"
#include "runner/EnemyWaveCatalogue.h"
#include "runner/RunnerSettings.h"
#include "runner/StageCatalogue.h"
#include "support/QuietLog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace vellomir {
namespace {

// The content the game ships with: it must load without a single complaint and play well on a
// 1280×720 screen with a camera 10 units tall.
class ShippedContent : public QuietLog {
protected:
    void TearDown() override {
        EXPECT_TRUE(ErrorLog::Recent().empty()) << ErrorLog::Recent().front();
        QuietLog::TearDown();
    }
};

TEST_F(ShippedContent, EveryFighterHasATemplate) {
    const EnemyCatalogue enemies = EnemyCatalogue::Load(EnemyCatalogue::DefaultPath());
    std::set<EnemyType> kinds;
    for (const EnemyTemplate& enemy : enemies.enemies) {
        kinds.insert(enemy.type);
        // Between a child and a giant on a screen 10 units tall.
        EXPECT_GE(enemy.hitBox.size.y, 0.5f) << enemy.name;
        EXPECT_LE(enemy.hitBox.size.y, 3.0f) << enemy.name;
    }
    EXPECT_EQ(kinds, (std::set<EnemyType>{EnemyType::samurai, EnemyType::spearman, EnemyType::hellhound,
                                          EnemyType::shieldBearer}));
    ASSERT_NE(enemies.Find("shieldbearer"), nullptr);
    EXPECT_TRUE(enemies.Find("shieldbearer")->shield.has_value());
    EXPECT_EQ(enemies.Find("shieldbearer")->health, 2);
}

TEST_F(ShippedContent, TheRunnerSeesEveryEnemyInReachOfItsShortestSlashBeforeRunningIntoIt) {
    const EnemyCatalogue enemies = EnemyCatalogue::Load(EnemyCatalogue::DefaultPath());
    const RunnerSettings runner = RunnerSettings::Load(RunnerSettings::DefaultPath());
    const float detectorFront = runner.enemyDetector.offset.x + runner.enemyDetector.size.x / 2;
    const float shortestSlash = 0.67f;
    const float slashFront =
        runner.spawnPointKatanaSlash.x +
        (runner.katanaSlashBox.offset.x + runner.katanaSlashBox.size.x / 2) * shortestSlash;
    const float bodyFront = runner.hitBox.offset.x + runner.hitBox.size.x / 2;
    // An enemy the detector reports is inside the slash: pressing then never misses.
    EXPECT_LE(detectorFront, slashFront);
    for (const EnemyTemplate& enemy : enemies.enemies) {
        const float enemyBack = enemy.hitBox.offset.x - enemy.hitBox.size.x / 2;
        const float detectedAt = detectorFront - enemyBack;
        if (enemy.blockingBox) {
            const float blockedAt = bodyFront - (enemy.blockingBox->offset.x - enemy.blockingBox->size.x / 2);
            // Every kind leaves a person's hand the same room between coming in reach and running into the
            // runner: about 160 ms at the first speed step, 85 ms at the last (a hand a little late on a
            // phone still cuts it down).
            EXPECT_GE(detectedAt - blockedAt, 0.85f - 1e-4f) << enemy.name;
        }
    }
}

TEST_F(ShippedContent, EachWaveTierBringsTheEnemyItsResearchTierAnnounces) {
    const EnemyCatalogue enemies = EnemyCatalogue::Load(EnemyCatalogue::DefaultPath());
    const EnemyWaveCatalogue waves = EnemyWaveCatalogue::Load(EnemyWaveCatalogue::DefaultPath(), enemies);
    // Wave tier i opens with the i-th research tier that brings an enemy, whose newcomer the research
    // tab names: that kind must be the one that appears, and none before its own tier.
    std::vector<EnemyType> newcomer{EnemyType::samurai};
    for (const ResearchTierEntry& tier : ResearchCatalogue::Load(ResearchCatalogue::DefaultPath()).tiers) {
        if (tier.enemyType != EnemyType::none) {
            newcomer.push_back(tier.enemyType);
        }
    }
    ASSERT_EQ(waves.tiers.size(), 4u);
    ASSERT_EQ(newcomer.size(), waves.tiers.size());
    for (std::size_t tier = 0; tier < waves.tiers.size(); ++tier) {
        ASSERT_FALSE(waves.tiers[tier].empty());
        bool brings = false;
        for (const EnemySectionTemplate& section : waves.tiers[tier]) {
            for (const EnemyPlacement& placed : section.enemies) {
                brings = brings || placed.enemy->type == newcomer[tier];
                const auto arrives = std::find(newcomer.begin(), newcomer.end(), placed.enemy->type);
                EXPECT_LE(arrives - newcomer.begin(), static_cast<std::ptrdiff_t>(tier)) << section.name;
                EXPECT_LE(placed.x, section.end) << section.name;
            }
        }
        EXPECT_TRUE(brings) << "tier " << tier;
    }
    EXPECT_FALSE(waves.samuraiHorde.empty());
    ASSERT_EQ(waves.tutorialWave.size(), 1u);
}

TEST_F(ShippedContent, SixZonesOrMoreEachWithFourLayersSectionsAndMusic) {
    const StageCatalogue stage = StageCatalogue::Load(StageCatalogue::DefaultPath());
    EXPECT_GE(stage.zones.size(), 6u);
    std::set<std::string> music;
    for (const ZoneTemplate* zone : {&stage.zones.front(), &stage.challenge}) {
        EXPECT_FALSE(zone->sections.empty());
    }
    for (const ZoneTemplate& zone : stage.zones) {
        EXPECT_EQ(zone.used, (std::array<bool, 4>{true, true, true, true})) << zone.name;
        EXPECT_GE(zone.sections.size(), 5u) << zone.name;
        music.insert(zone.music);
        for (const StageSectionTemplate* section : zone.sections) {
            // Longer than the look-ahead would be wasteful, shorter than a screen leaves gaps on wide
            // screens.
            EXPECT_GE(section->end, 10.0f);
            EXPECT_LE(section->end, 26.0f);
        }
    }
    EXPECT_EQ(music.size(), stage.zones.size());
    EXPECT_FALSE(stage.challenge.music.empty());
    EXPECT_GE(stage.snowStorm.particles.size(), 2u);
    EXPECT_GE(stage.cherryBlossom.particles.size(), 2u);
}

} // namespace
} // namespace vellomir
