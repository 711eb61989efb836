/*
 * Checks how the length passed to Runtime::Frame becomes scaled time, unscaled time and a number
 * of fixed steps. What is left after the last whole step of 0.02 s carries over to the next frame,
 * so the steps follow the total of scaled time and not the number of frames. Components count or
 * time the hooks they get, and the tests compare this with Time::state(). That state is reached
 * without a runtime object, so a new Runtime has to reset it.
 */
#include "engine/Application.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>
#include <limits>

namespace vellomir {
namespace {

struct StepCounter : Component {
    int fixedSteps = 0;
    int updates = 0;
    float deltaSeenInFixedUpdate = -1;
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside a fixed step deltaTime reads as the step length, whatever the length of the frame
        // around it.
        deltaSeenInFixedUpdate = Time::state().deltaTime;
    }
    void Update() override { ++updates; }
};

class FrameTiming : public QuietLog {
protected:
    Runtime runtime;
    StepCounter& counter = runtime.activeScene().CreateObject("counter").AddComponent<StepCounter>();
};

TEST(FrameTimingFresh, FixedStepsAccumulateAcrossFrames) {
    struct Case {
        float frameSeconds;
        int frames;
        int expectedSteps;
    };
    // One second holds 50 steps at either frame rate, and 4 frames of 0.05 s make 0.2 s or 10
    // steps. Three frames of 0.01 s give one step with 0.01 s left over.
    for (const Case& c : {Case{1.0f / 60, 60, 50}, Case{1.0f / 30, 30, 50}, Case{0.05f, 4, 10},
                          Case{0.01f, 3, 1}, Case{0.02f, 1, 1}}) {
        // A runtime for each case keeps the remainder of one from adding to the next.
        Runtime fresh;
        auto& steps = fresh.activeScene().CreateObject("c").AddComponent<StepCounter>();
        for (int i = 0; i < c.frames; ++i) {
            fresh.Frame(c.frameSeconds);
        }
        EXPECT_EQ(steps.fixedSteps, c.expectedSteps) << c.frames << " frames of " << c.frameSeconds;
        EXPECT_FLOAT_EQ(steps.deltaSeenInFixedUpdate, Time::fixedDeltaTime);
    }
}

TEST_F(FrameTiming, EachFixedStepSeesItsOwnTimeAndTheFrameItsStartTime) {
    struct StepTimes : Component {
        std::vector<double> times;
        void FixedUpdate() override { times.push_back(Time::state().time); }
        void Update() override { times.push_back(-Time::state().time); } // negative marks the frame
    };
    auto& steps = runtime.activeScene().CreateObject("s").AddComponent<StepTimes>();
    // The first frame steps at 0.02 and 0.04 and keeps 0.005 s; the second reaches 0.09 and steps
    // at 0.06 and 0.08.
    runtime.Frame(0.045f);
    runtime.Frame(0.045f);
    ASSERT_EQ(steps.times.size(), 6u);
    const double expected[] = {0.02, 0.04, -0.045, 0.06, 0.08, -0.09};
    for (std::size_t i = 0; i < steps.times.size(); ++i) {
        EXPECT_NEAR(steps.times[i], expected[i], 1e-6) << i;
    }
}

TEST_F(FrameTiming, TimeScaleZeroFreezesScaledTimeAndFixedStepsButNotFrames) {
    runtime.Frame(0.02f);
    const int stepsBefore = counter.fixedSteps;
    const double timeBefore = Time::state().time;
    Time::state().timeScale = 0;
    for (int i = 0; i < 10; ++i) {
        runtime.Frame(0.1f);
    }
    EXPECT_EQ(counter.fixedSteps, stepsBefore);
    EXPECT_EQ(Time::state().time, timeBefore);
    EXPECT_EQ(Time::state().deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::state().unscaledDeltaTime, 0.1f);
    // Unscaled time runs on while frozen: 0.02 + 10 * 0.1 = 1.02.
    EXPECT_NEAR(Time::state().unscaledTime, 1.02, 1e-6);
    EXPECT_EQ(counter.updates, 11);
    EXPECT_EQ(Time::state().frameCount, 11);
}

TEST_F(FrameTiming, HalfTimeScaleHalvesScaledTimeAndFixedSteps) {
    Time::state().timeScale = 0.5f;
    // 100 frames of 0.02 s at half scale make 1 s of scaled time, or 50 steps.
    for (int i = 0; i < 100; ++i) {
        runtime.Frame(0.02f);
    }
    EXPECT_NEAR(Time::state().time, 1.0, 1e-5);
    EXPECT_NEAR(Time::state().unscaledTime, 2.0, 1e-5);
    EXPECT_EQ(counter.fixedSteps, 50);
}

TEST_F(FrameTiming, ALongFrameCountsAsAtMostTheMaximumDeltaTime) {
    runtime.Frame(30.0f); // the app was suspended for half a minute
    EXPECT_FLOAT_EQ(Time::state().deltaTime, Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::state().unscaledDeltaTime, 30.0f);
    EXPECT_EQ(counter.fixedSteps, 16); // 1/3 s holds 16 whole steps; the rest carries over
    // About 0.013 s was carried over, so this frame brings it to 0.033 s, enough for one step.
    runtime.Frame(0.02f);
    EXPECT_EQ(counter.fixedSteps, 17);
}

TEST_F(FrameTiming, NegativeOrNonFiniteFrameTimesCountAsZero) {
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A NaN added to a running clock would stay in it for good, so bad lengths have to become
        // zero before they are summed.
        runtime.Frame(bad);
        EXPECT_EQ(Time::state().deltaTime, 0.0f) << bad;
        EXPECT_EQ(Time::state().unscaledDeltaTime, 0.0f) << bad;
    }
    EXPECT_EQ(Time::state().time, 0.0);
    EXPECT_EQ(counter.fixedSteps, 0);
}

TEST(FrameTimingFresh, ANewRuntimeStartsTheClocksAndTheApplicationStateAfresh) {
    {
        Runtime earlier;
        Time::state().timeScale = 0;
        earlier.Frame(0.5f);
        Application::state().targetFrameRate = 60;
        Application::Quit();
    }
    Runtime fresh;
    EXPECT_FALSE(Application::state().quitRequested);
    EXPECT_EQ(Application::state().targetFrameRate, -1);
    EXPECT_EQ(Time::state().frameCount, 0);
    EXPECT_EQ(Time::state().timeScale, 1.0f);
    EXPECT_EQ(Time::state().unscaledTime, 0.0);
    EXPECT_EQ(Time::state().realtimeSinceStartup, 0.0);
}

} // namespace
} // namespace vellomir
