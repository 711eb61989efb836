/*
 * Follows what the stage shows when an enemy is struck. A hit it survives tints its picture for a
 * moment; a killing hit leaves a separate FallingBody that keeps the enemy's art, drifts back,
 * fades and disappears, and a smoke puff appears as well. The stage tests place an enemy 8 units
 * ahead of the runner, strike it through TakeDamage, play for a set time and then read sprites,
 * colours and positions. One of them repeats this with reduced motion. The last test needs no
 * stage and checks how the fall settings are parsed.
 */
#include "core/PlayerControls.h"
#include "core/RunSeams.h"
#include "enemies/EnemyCatalogue.h"
#include "enemies/FallingBody.h"
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "runner/RunFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace vellomir {
namespace {

class EnemyReactions : public RunFixture {
protected:
    // These are plain pointers that say nothing once a body is destroyed, so the tests wrap one in
    // a Handle before they play on.
    std::vector<FallingBody*> Bodies() { return Stage().FindObjectsOfType<FallingBody>(); }

    /// Cuts the enemy down with as many katana hits as it takes.
    void Kill(EnemyController& enemy) {
        // The killing hit may destroy the enemy, which would leave the reference dangling. The
        // handle turns false in that case, and the alive flag ends the loop if the object outlasts
        // its death.
        const Handle<EnemyController> alive(enemy);
        while (alive && alive.Get()->alive) {
            alive.Get()->TakeDamage(Ability::katanaSlash, false);
        }
    }
};

struct FallCase {
    const char* kind;
    const char* picture; ///< the art its body keeps while it falls
};

class EnemyFalls : public EnemyReactions, public testing::WithParamInterface<FallCase> {};

TEST_P(EnemyFalls, AKilledEnemyIsStruckThrownBackAndFadesAboveTheGroundThenIsGone) {
    Play(0.1f);
    // The place is kept as a number because the enemy may no longer exist after Kill, and the
    // body's drift is measured from it.
    const float x = RunOutputs::state().playerPosition.x + 8;
    EnemyController& enemy = Place(GetParam().kind, x);
    Kill(enemy);
    const std::vector<FallingBody*> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    // The handle turns false when the body is destroyed, which the last check relies on. The
    // picture belongs to the body, so it may be read only while the handle holds.
    const Handle<FallingBody> body(*bodies[0]);
    const SpriteRenderer& picture = *body.Get()->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(picture.sprite.rfind(GetParam().picture, 0), 0u) << picture.sprite;
    EXPECT_EQ(picture.color, FallingBody::struckTint) << "the blow shows as a flash";
    EXPECT_EQ(body.Get()->gameObject().GetComponent<Rigidbody2D>(), nullptr)
        << "it touches nothing in the run";

    // Copied now, since the body and its fall settings are gone by the end of the second half.
    const float seconds = body.Get()->fall.seconds;
    Play(seconds * 0.5f);
    ASSERT_TRUE(body);
    const Transform& at = body.Get()->transform();
    EXPECT_GT(at.position().x, x + 0.1f) << "thrown back, away from the runner";
    EXPECT_EQ(at.rotation(), 0.0f) << "moved only, never turned: a turned picture is slow to draw";
    EXPECT_GE(at.position().y, kGround) << "never below the ground it stood on";
    EXPECT_EQ(picture.color.r, 1.0f) << "the flash is over";
    EXPECT_LT(picture.color.a, 1.0f) << "fading";
    // Time passes in whole frames, so two extra ones make sure the full duration is over.
    Play(seconds * 0.5f + 2 * kFrame);
    EXPECT_FALSE(body);
}

// The kind becomes the suffix of the test name, so a failure names its enemy. GoogleTest therefore
// needs each kind to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, EnemyFalls,
    testing::Values(FallCase{"samurai", "enemy/samurai/"}, FallCase{"spearman", "enemy/spearman/"},
                    FallCase{"hellhound", "enemy/hellhound/"},
                    FallCase{"shieldbearer", "enemy/shieldbearer/"}, FallCase{"ronin", "enemy/ronin/"}),
    [](const testing::TestParamInfo<FallCase>& info) { return std::string(info.param.kind); });

TEST_F(EnemyReactions, AHitThatDoesNotKillFlashesTheEnemyForAMoment) {
    Play(0.1f);
    EnemyController& enemy = Place("shieldbearer", RunOutputs::state().playerPosition.x + 8);
    const SpriteRenderer& picture = *enemy.gameObject().GetComponent<SpriteRenderer>();
    enemy.TakeDamage(Ability::katanaSlash, false);
    // Guards the premise that a shieldbearer survives one katana hit; otherwise the picture read
    // below might belong to a removed enemy.
    ASSERT_TRUE(enemy.alive);
    EXPECT_EQ(picture.color, FallingBody::struckTint);
    Play(0.2f);
    EXPECT_EQ(picture.color, Color::white());
}

TEST_F(EnemyReactions, WithReducedMotionTheBodyOnlyFadesWhereItStoodAndNothingFlashes) {
    PlayerControls::Live().reducedMotion = true;
    Play(0.1f);
    const float x = RunOutputs::state().playerPosition.x + 8;
    EnemyController& shielded = Place("shieldbearer", x);
    const SpriteRenderer& picture = *shielded.gameObject().GetComponent<SpriteRenderer>();
    shielded.TakeDamage(Ability::katanaSlash, false);
    EXPECT_EQ(picture.color, Color::white());
    Kill(shielded);
    ASSERT_EQ(Bodies().size(), 1u);
    const Handle<FallingBody> body(*Bodies()[0]);
    // After 0.15 s the body is still there and partly faded, and after 0.3 s it is gone, so the
    // calm fade ends between the two.
    Play(0.15f);
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body.Get()->transform().position().x, x);
    EXPECT_FLOAT_EQ(body.Get()->transform().rotation(), 0.0f);
    const Color colour = body.Get()->gameObject().GetComponent<SpriteRenderer>()->color;
    // Full red and green show that no tint is mixed in; only alpha has dropped.
    EXPECT_EQ(colour.r, 1.0f);
    EXPECT_EQ(colour.g, 1.0f);
    EXPECT_LT(colour.a, 1.0f);
    Play(0.15f);
    EXPECT_FALSE(body) << "a calm fade is short";
    // The puff outlives the body, so it can still be counted 0.3 s after the kill. Without an
    // Animator nothing moves it past picture 0.
    int puffs = 0;
    for (const SpriteRenderer* sprite : Stage().FindObjectsOfType<SpriteRenderer>()) {
        if (sprite->sprite.rfind("effect/smoke/", 0) == 0) {
            ++puffs;
            EXPECT_EQ(sprite->sprite, "effect/smoke/0");
            EXPECT_EQ(sprite->gameObject().GetComponent<Animator>(), nullptr)
                << "the puff keeps to its first picture";
        }
    }
    EXPECT_EQ(puffs, 1);
}

TEST_F(EnemyReactions, TheSmokePuffOfAKillPlaysItsPictures) {
    Play(0.1f);
    Kill(Place("samurai", RunOutputs::state().playerPosition.x + 8));
    const std::vector<Animator*> animators = Stage().FindObjectsOfType<Animator>();
    const Animator* puff = nullptr;
    for (const Animator* animator : animators) {
        // Other animators run on the stage too, so the puff is recognised by the folder of the
        // picture it shows.
        if (animator->currentSprite().rfind("effect/smoke/", 0) == 0) {
            puff = animator;
        }
    }
    ASSERT_NE(puff, nullptr);
    const Handle<Animator> playing(*const_cast<Animator*>(puff));
    EXPECT_EQ(playing.Get()->currentSprite(), "effect/smoke/0");
    // Pictures count from 0, so 0.45 s brings the puff to its fourth. With pictures of equal
    // length that means roughly 0.11 to 0.15 s each.
    Play(0.45f);
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing.Get()->currentSprite(), "effect/smoke/3");
}

class FallCatalogue : public QuietLog {};

TEST_F(FallCatalogue, AFallIsReadWithItsDefaultsAndABadOneLeavesTheEntryOut) {
    // The third entry is built like the first apart from its fall, so the fall alone costs it its
    // place, while the two entries before it are kept.
    const EnemyCatalogue catalogue = EnemyCatalogue::Parse(R"({"enemies": [
        {"name": "plain", "type": "samurai", "health": 1, "coins": 1, "sprite": "s", "centre": [0, 0.8],
         "hitBox": {"size": [1, 1], "offset": [0, 0]}},
        {"name": "tumbler", "type": "samurai", "health": 1, "coins": 1, "sprite": "s", "centre": [0, 0.8],
         "hitBox": {"size": [1, 1], "offset": [0, 0]}, "fall": {"knockBack": [3, 4.5], "seconds": 0.6}},
        {"name": "bad", "type": "samurai", "health": 1, "coins": 1, "sprite": "s", "centre": [0, 0.8],
         "hitBox": {"size": [1, 1], "offset": [0, 0]}, "fall": {"seconds": 0, "wobble": 1}}]})",
                                                           "test.json");
    ASSERT_EQ(catalogue.enemies.size(), 2u);
    // Compared with a fresh FallTemplate, not with a written number, so the test still holds if a
    // default changes. Defaults fill in key by key: the tumbler sets knockBack and seconds but
    // still gets the default swell.
    EXPECT_EQ(catalogue.enemies[0].fall.seconds, FallTemplate{}.seconds);
    EXPECT_EQ(catalogue.enemies[1].fall.knockBack.y, 4.5f);
    EXPECT_EQ(catalogue.enemies[1].fall.seconds, 0.6f);
    EXPECT_EQ(catalogue.enemies[1].fall.swell, FallTemplate{}.swell);
    EXPECT_TRUE(ErrorLog::Contains("has a bad 'fall'"));
}

} // namespace
} // namespace vellomir
