/*
 * Checks how an Animator turns frames of game time into sprite names on the SpriteRenderer beside
 * it. The fixture registers three clips at 10 frames per second, so one picture lasts 0.1 s, and
 * the clip added first plays without being asked for. Tests advance the runtime in small slices or
 * fire triggers, then compare the clip and frame with the renderer's sprite.
 */
#include "engine/Animator.h"

#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class Animating : public QuietLog {
protected:
    Runtime runtime;
    // Declaration order matters: the object needs the runtime's scene, and both components need
    // the object.
    GameObject& body = runtime.activeScene().CreateObject("body");
    SpriteRenderer& renderer = body.AddComponent<SpriteRenderer>();
    Animator& animator = body.AddComponent<Animator>();

    void SetUp() override {
        QuietLog::SetUp();
        // The last field names the clip that follows: "hit" returns to "run", while the empty one
        // leaves "die" on its last picture.
        animator.AddClip({"run", {"run0", "run1", "run2"}, 10, true, ""});
        animator.AddClip({"hit", {"hit0", "hit1"}, 10, false, "run"});
        animator.AddClip({"die", {"die0", "die1"}, 10, false, ""});
        animator.BindTrigger("hit", "hit");
    }
    void Seconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest count, so a quotient just below 5 still
        // gives five slices.
        for (int i = 0; i < static_cast<int>(seconds / 0.025f + 0.5f); ++i) {
            runtime.Frame(0.025f);
        }
    }
};

TEST_F(Animating, TheFirstClipLoopsAtItsFrameRateAndDrivesTheSprite) {
    EXPECT_EQ(animator.currentClip(), "run");
    EXPECT_EQ(renderer.sprite, "run0");
    Seconds(0.125f);
    EXPECT_EQ(animator.currentFrame(), 1);
    EXPECT_EQ(renderer.sprite, "run1");
    Seconds(0.2f); // 0.325 s: 3 frames in, wrapped
    EXPECT_EQ(renderer.sprite, "run0");
}

TEST_F(Animating, ABoundTriggerPlaysItsClipThenTheNextOne) {
    Seconds(0.1f);
    animator.SetTrigger("hit");
    EXPECT_EQ(animator.currentClip(), "hit");
    EXPECT_EQ(renderer.sprite, "hit0");
    // The two pictures of "hit" last 0.2 s, so 0.25 s is past its end.
    Seconds(0.25f);
    EXPECT_EQ(animator.currentClip(), "run");
}

TEST_F(Animating, AClipWithoutNextHoldsItsLastFrame) {
    animator.Play("die");
    Seconds(1);
    EXPECT_TRUE(animator.isFinished());
    EXPECT_EQ(renderer.sprite, "die1");
}

TEST_F(Animating, OverriddenClipsKeepThePlaceOfTheClipPlaying) {
    // This stops on frame 1, and the override keeps that index: run1 turns into kasa1, not kasa0.
    Seconds(0.125f);
    animator.OverrideClips(
        {{"run", {"kasa0", "kasa1", "kasa2"}, 10, true, ""}, {"fly", {"fly0"}, 10, true, ""}});
    EXPECT_EQ(animator.currentClip(), "run");
    EXPECT_EQ(renderer.sprite, "kasa1") << "the new skin shows at once, in step";
    animator.SetTrigger("hit");
    EXPECT_EQ(renderer.sprite, "hit0") << "clips not overridden stay";
    animator.Play("fly");
    EXPECT_EQ(animator.currentClip(), "hit") << "an override names no new clip";
}

TEST_F(Animating, SpeedScalesPlaybackAndTimeScaleZeroFreezesIt) {
    animator.speed = 2;
    // At double speed 0.1 s plays as 0.2 s, which is frame 2.
    Seconds(0.1f);
    EXPECT_EQ(animator.currentFrame(), 2);
    Time::state().timeScale = 0;
    Seconds(1);
    EXPECT_EQ(animator.currentFrame(), 2);
}

TEST_F(Animating, ParametersAreKeptByName) {
    animator.SetInteger("currency type", 3);
    animator.SetBool("grounded", true);
    animator.SetFloat("blend", 0.5f);
    animator.SetTrigger("shuriken");
    EXPECT_EQ(animator.GetInteger("currency type"), 3);
    EXPECT_TRUE(animator.GetBool("grounded"));
    EXPECT_FLOAT_EQ(animator.GetFloat("blend"), 0.5f);
    EXPECT_EQ(animator.GetInteger("unset"), 0);
    // Consuming a trigger also clears it, so the second call finds nothing.
    EXPECT_TRUE(animator.ConsumeTrigger("shuriken"));
    EXPECT_FALSE(animator.ConsumeTrigger("shuriken"));
}

TEST_F(Animating, AnUnknownClipIsLoggedAndTheCurrentOneKept) {
    animator.Play("fly");
    EXPECT_EQ(animator.currentClip(), "run");
    EXPECT_TRUE(ErrorLog::Contains("Animator has no clip \"fly\""));
}

} // namespace
} // namespace vellomir
