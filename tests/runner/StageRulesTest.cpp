#include "runner/ParallaxWrap.h"
#include "runner/StageFade.h"
#include "runner/WeatherRhythm.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(ParallaxWrap, FollowsByItsFactor) {
    EXPECT_FLOAT_EQ(ParallaxWrap::Follow(3.0f, 2.0f, 0.25f), 3.5f);
}

TEST(ParallaxWrap, JumpsAheadOnceAWholeTextureBehind) {
    // 20 units wide: within reach it stays, a full width behind it continues in front of the runner.
    EXPECT_FLOAT_EQ(ParallaxWrap::Wrap(0.0f, 19.0f, 20.0f), 0.0f);
    EXPECT_FLOAT_EQ(ParallaxWrap::Wrap(0.0f, 20.0f, 20.0f), 20.0f);
    EXPECT_FLOAT_EQ(ParallaxWrap::Wrap(0.0f, 27.0f, 20.0f), 34.0f);
    // Ahead of the anchor (weather drifting the other way) the remainder is negative.
    EXPECT_FLOAT_EQ(ParallaxWrap::Wrap(30.0f, 5.0f, 20.0f), 0.0f);
    EXPECT_FLOAT_EQ(ParallaxWrap::Wrap(-5.0f, 100.0f, 0.0f), -5.0f);
}

TEST(StageFade, FadesInOverNineSeconds) {
    StageFade fade;
    fade.StartFadeIn();
    EXPECT_EQ(fade.alpha, 0.0f);
    fade.Refresh();
    EXPECT_FALSE(fade.Advance(4.5f));
    EXPECT_FLOAT_EQ(fade.alpha, 0.5f);
    fade.Refresh();
    EXPECT_FALSE(fade.Advance(4.5f));
    EXPECT_EQ(fade.alpha, 1.0f);
    EXPECT_FALSE(fade.fadeIn);
}

TEST(StageFade, AnInstanceNoLongerRefreshedFadesOutAndGoes) {
    StageFade fade;
    float elapsed = 0;
    bool gone = false;
    while (!gone && elapsed < 60) {
        gone = fade.Advance(0.5f);
        elapsed += 0.5f;
    }
    EXPECT_TRUE(gone);
    // Five seconds of grace, then the nine-second fade (which starts within the frame the grace ends).
    EXPECT_NEAR(elapsed, 14.0f, 0.5f);
}

TEST(StageFade, FadeOutAsksOnceAndRunsFromFullOpacity) {
    StageFade fade;
    fade.StartFadeOut();
    fade.Refresh();
    fade.Advance(3.0f);
    fade.StartFadeOut();
    fade.Refresh();
    fade.Advance(3.0f);
    EXPECT_NEAR(fade.alpha, 1.0f / 3.0f, 1e-6f);
}

struct RhythmRun {
    bool weatherOn = false;
    float timer = 0;
    float cooldown = 0;
    int enables = 0;
    int disables = 0;
    void Frame(bool holiday, float dt, bool bootup = false) {
        const WeatherRhythm::Change change =
            WeatherRhythm::Check(holiday, weatherOn, timer, cooldown, dt, bootup);
        if (change.enable) {
            weatherOn = true;
            ++enables;
        }
        if (change.disable) {
            // Switching off when nothing is on does nothing.
            disables += weatherOn ? 1 : 0;
            weatherOn = false;
        }
    }
};

TEST(WeatherRhythm, NinetySecondsOfWeatherThenTwoHundredSeventyWithout) {
    RhythmRun run;
    run.Frame(true, 1.0f);
    // A fresh save begins with the pause.
    EXPECT_FALSE(run.weatherOn);
    EXPECT_FLOAT_EQ(run.cooldown, 270.0f);
    int secondsOn = 0;
    for (int second = 0; second < 600; ++second) {
        run.Frame(true, 1.0f);
        secondsOn += run.weatherOn ? 1 : 0;
    }
    EXPECT_EQ(run.enables, 1);
    EXPECT_EQ(run.disables, 1);
    EXPECT_NEAR(secondsOn, 90, 1);
    for (int second = 0; second < 60; ++second) {
        run.Frame(true, 1.0f);
    }
    // The next spell comes 270 seconds after the last one ended.
    EXPECT_EQ(run.enables, 2);
}

TEST(WeatherRhythm, ASpellRunningAtStartResumesWithoutFade) {
    float timer = 40;
    float cooldown = 0;
    const WeatherRhythm::Change change = WeatherRhythm::Check(true, false, timer, cooldown, 0.02f, true);
    EXPECT_TRUE(change.enable);
    EXPECT_FALSE(change.enableWithFade);
    EXPECT_FLOAT_EQ(timer, 39.98f);
    float later = 40;
    EXPECT_TRUE(WeatherRhythm::Check(true, false, later, cooldown, 0.02f, false).enableWithFade);
}

TEST(WeatherRhythm, TheHolidayEndingClearsTheWeather) {
    float timer = 40;
    float cooldown = 0;
    EXPECT_TRUE(WeatherRhythm::Check(false, true, timer, cooldown, 1.0f, false).disable);
    EXPECT_FALSE(WeatherRhythm::Check(false, false, timer, cooldown, 1.0f, false).disable);
    EXPECT_EQ(timer, 40.0f);
}

} // namespace
} // namespace vellomir
