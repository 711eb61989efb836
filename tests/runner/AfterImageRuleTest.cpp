/*
 * Pins how strong the after-image is and how it looks: Intensity gives a strength or nothing for a
 * state and step, and LookFor turns a strength into colour and opacity.
 */
#include "runner/AfterImageRule.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(AfterImageRule, ShowsOnlyFromStepFourWhenRunningNormally) {
    // The normal values checked from step 4 up fit (step - 2) / 19: step 4 gives 2/19, step 21
    // gives 19/19 = 1.
    EXPECT_FALSE(AfterImageRule::Intensity(CharacterState::normal, 3));
    ASSERT_TRUE(AfterImageRule::Intensity(CharacterState::normal, 4));
    EXPECT_FLOAT_EQ(*AfterImageRule::Intensity(CharacterState::normal, 4), 2.0f / 19.0f);
    EXPECT_FLOAT_EQ(*AfterImageRule::Intensity(CharacterState::normal, 21), 1.0f);
}

TEST(AfterImageRule, RushIsFullStrengthVortexShowsNothingHookFadesAtLowSteps) {
    EXPECT_EQ(AfterImageRule::Intensity(CharacterState::rushing, 1), 1.0f);
    EXPECT_FALSE(AfterImageRule::Intensity(CharacterState::shurikenVortex, 20));
    // This is a strength of 0, not an empty result, which would not compare equal to 0.
    EXPECT_EQ(AfterImageRule::Intensity(CharacterState::ropeHook, 3), 0.0f);
    EXPECT_FLOAT_EQ(*AfterImageRule::Intensity(CharacterState::ropeHook, 6), 4.0f / 19.0f);
}

TEST(AfterImageRule, FullIntensityIsADeepRedAtSixtyPercent) {
    const AfterImageRule::Look look = AfterImageRule::LookFor(1.0f);
    EXPECT_FLOAT_EQ(look.red, 0.8f);
    EXPECT_FLOAT_EQ(look.green, 0.1f);
    EXPECT_FLOAT_EQ(look.blue, 0.2f);
    EXPECT_FLOAT_EQ(look.opacity, 0.6f);
}

} // namespace
} // namespace vellomir
