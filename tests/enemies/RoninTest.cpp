/*
 * Plays ronin enemies in a running game and parses ronin entries of the enemy catalogue. The stage
 * tests play a moment, place a ronin relative to the runner's current position, then advance play
 * and read his flag, sprite and clip. The catalogue test needs no stage and hands JSON text
 * straight to the parser.
 */
#include "enemies/Ronin.h"

#include "core/RunSeams.h"
#include "enemies/EnemyCatalogue.h"
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include "runner/RunFixture.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class RoninOnTheStage : public RunFixture {};

TEST_F(RoninOnTheStage, ARoninChargesTheRunnerSwingsOnceUponItAndFallsAsASamurai) {
    Play(0.1f);
    const float startX = RunOutputs::state().playerPosition.x + 12;
    EnemyController& enemy = Place("ronin", startX);
    // Unlike the reference, the handle can be asked whether the enemy still exists, so the loop
    // below can stop at his death.
    const Handle<EnemyController> ronin(enemy);
    Ronin* kind = enemy.gameObject().GetComponent<Ronin>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(enemy.enemyType, EnemyType::samurai);
    Play(1.0f);
    EXPECT_LT(enemy.transform().position().x, startX - 1.4f) << "he runs at the runner";
    EXPECT_FALSE(kind->slashed);
    const SpriteRenderer& sprite = *enemy.gameObject().GetComponent<SpriteRenderer>();
    // A match by rfind from position 0 can only lie at the start, so this accepts whichever run
    // frame is showing.
    EXPECT_EQ(sprite.sprite.rfind("enemy/ronin/run/", 0), 0u) << sprite.sprite;
    PlayPressingKatana(6, [&] { return !ronin; });
    EXPECT_FALSE(ronin);
    EXPECT_EQ(Record().samuraiDestroyedLifetime, 1);
}

TEST_F(RoninOnTheStage, HeSwingsOnceTheRunnerIsWithinReach) {
    Play(0.1f);
    EnemyController& enemy = Place("ronin", RunOutputs::state().playerPosition.x + 1.5f);
    Ronin* kind = enemy.gameObject().GetComponent<Ronin>();
    // At 1.5 units he is in reach from the start, so two frames are enough.
    Play(kFrame * 2);
    EXPECT_TRUE(kind->slashed);
    EXPECT_EQ(enemy.gameObject().GetComponent<Animator>()->currentClip(), "slash");
}

class RoninCatalogue : public QuietLog {};

TEST_F(RoninCatalogue, ARoninWithoutSpeedIsLeftOut) {
    const EnemyCatalogue catalogue = EnemyCatalogue::Parse(R"({"enemies": [
        {"name": "a", "type": "samurai", "ronin": true, "health": 1, "sprite": "s", "centre": [0, 0.8],
         "hitBox": {"size": [1, 1], "offset": [0, 0]}},
        {"name": "b", "type": "samurai", "ronin": true, "health": 1, "coins": 1, "sprite": "s", "speed": 2, "centre": [0, 0.8],
         "hitBox": {"size": [1, 1], "offset": [0, 0]}}]})",
                                                           "test.json");
    // The refused entry drops only itself: "b", which follows it, is still read.
    ASSERT_EQ(catalogue.enemies.size(), 1u);
    EXPECT_EQ(catalogue.enemies[0].name, "b");
    EXPECT_TRUE(catalogue.enemies[0].ronin);
}

} // namespace
} // namespace vellomir
