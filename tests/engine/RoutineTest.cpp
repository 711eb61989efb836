/*
 * Checks when coroutine routines started on a component resume and what ends them: a stop,
 * deactivation, destruction or an exception. The Sequencer's routines write notes such as
 * "scaled@3", a step and the frame it ran in. The Routines fixture puts one Sequencer into a live
 * Runtime, and Frames advances it by equal time steps. StartRoutine runs a routine up to its first
 * wait at once, which is why notes made before any frame end in @0.
 */
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/QuietLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vellomir {
namespace {

using ::testing::ElementsAre;

/// A component whose routines note the frame each step runs in.
struct Sequencer : Component {
    std::vector<std::string> steps;

    void Note(const std::string& step) {
        steps.push_back(step + "@" + std::to_string(Time::state().frameCount));
    }

    Routine Scaled(float seconds) {
        Note("begin");
        co_await WaitForSeconds{seconds};
        Note("scaled");
    }
    Routine Realtime(float seconds) {
        Note("begin");
        co_await WaitForSecondsRealtime{seconds};
        Note("realtime");
    }
    Routine Forever() {
        for (;;) {
            Note("tick");
            co_await NextFrame{};
        }
    }
    // Needs self to hold its own handle by the time it resumes. The first wait allows for that,
    // since the handle is known only once StartRoutine has returned.
    Routine StopsItself() {
        Note("begin");
        co_await NextFrame{};
        StopRoutine(self);
        Note("after stop"); // runs on to the next wait, then ends
        co_await NextFrame{};
        Note("never");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("bad clip");
    }
    // Keeps the pointer across frames, so the flag must live as long as the routine waits.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        Note("until");
    }

    RoutineHandle self;
};

class Routines : public QuietLog {
protected:
    // Must stay the first member, because the two references below are initialised through it.
    Runtime runtime;
    GameObject& object = runtime.activeScene().CreateObject("sequencer");
    Sequencer& sequencer = object.AddComponent<Sequencer>();

    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(seconds);
        }
    }
};

TEST_F(Routines, ScaledWaitEndsAfterItsSecondsOfGameTime) {
    sequencer.StartRoutine(sequencer.Scaled(0.25f));
    // The wait of 0.25 s is still open at 0.1 and 0.2 s and is over at 0.3 s, in frame 3.
    Frames(3); // 0.3 s
    EXPECT_THAT(sequencer.steps, ElementsAre("begin@0", "scaled@3"));
}

TEST_F(Routines, ScaledWaitIsFrozenByTimeScaleZeroAndRealtimeWaitIsNot) {
    sequencer.StartRoutine(sequencer.Scaled(0.15f));
    sequencer.StartRoutine(sequencer.Realtime(0.15f));
    Time::state().timeScale = 0;
    Frames(5);
    // Real time passes 0.15 s in frame 2, while the scaled wait has counted nothing after five
    // frames.
    EXPECT_THAT(sequencer.steps, ElementsAre("begin@0", "begin@0", "realtime@2"));
    Time::state().timeScale = 1;
    Frames(2);
    // The scaled wait starts counting in frame 6 (0.1 s) and ends in frame 7 (0.2 s).
    EXPECT_THAT(sequencer.steps, ElementsAre("begin@0", "begin@0", "realtime@2", "scaled@7"));
}

TEST_F(Routines, EveryWaitLastsAtLeastIntoTheNextFrame) {
    runtime.Frame(0.1f);
    // Even a wait of zero seconds resumes in the following frame, not inside StartRoutine.
    sequencer.StartRoutine(sequencer.Scaled(0));
    sequencer.StartRoutine(sequencer.Forever());
    runtime.Frame(0.1f);
    EXPECT_THAT(sequencer.steps, ElementsAre("begin@1", "tick@1", "scaled@2", "tick@2"));
}

TEST_F(Routines, StopRoutineAndStopAllEndThem) {
    const RoutineHandle ticking = sequencer.StartRoutine(sequencer.Forever());
    EXPECT_TRUE(sequencer.IsRoutineRunning(ticking));
    Frames(1);
    sequencer.StopRoutine(ticking);
    EXPECT_FALSE(sequencer.IsRoutineRunning(ticking));
    sequencer.StartRoutine(sequencer.Forever());
    sequencer.StopAllRoutines();
    Frames(2);
    // The second tick@1 is the first step of the second routine, run inside StartRoutine before
    // StopAllRoutines ended it.
    EXPECT_THAT(sequencer.steps, ElementsAre("tick@0", "tick@1", "tick@1"));
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
}

TEST_F(Routines, ARoutineStoppingItselfRunsOnToItsNextWaitOnly) {
    sequencer.self = sequencer.StartRoutine(sequencer.StopsItself());
    Frames(3);
    EXPECT_THAT(sequencer.steps, ElementsAre("begin@0", "after stop@1"));
}

TEST_F(Routines, RoutinesDieWhenTheirObjectIsDeactivatedAndStayDead) {
    sequencer.StartRoutine(sequencer.Forever());
    Frames(1);
    object.SetActive(false);
    Frames(1);
    // Activating the object again does not revive the routine, so no tick@3 follows.
    object.SetActive(true);
    Frames(1);
    EXPECT_THAT(sequencer.steps, ElementsAre("tick@0", "tick@1"));
}

TEST_F(Routines, DisablingOnlyTheComponentKeepsItsRoutinesRunning) {
    sequencer.StartRoutine(sequencer.Forever());
    sequencer.SetEnabled(false);
    Frames(1);
    EXPECT_THAT(sequencer.steps, ElementsAre("tick@0", "tick@1"));
}

TEST_F(Routines, RoutinesDieWithTheirDestroyedOwner) {
    sequencer.StartRoutine(sequencer.Forever());
    Destroy(object);
    Frames(3);
    EXPECT_EQ(runtime.routines().RunningCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    object.SetActive(false);
    const RoutineHandle handle = sequencer.StartRoutine(sequencer.Forever());
    EXPECT_FALSE(handle);
    // Not even the first tick was noted: calling Forever() merely creates the routine, and its
    // body waits for StartRoutine to run it.
    EXPECT_TRUE(sequencer.steps.empty());
    EXPECT_TRUE(ErrorLog::Contains("Routine not started"));
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutineWithALogLine) {
    sequencer.StartRoutine(sequencer.Throws());
    sequencer.StartRoutine(sequencer.Forever());
    // The first frame resumes Throws and meets the exception, which must not escape from Frame or
    // stop the other routine.
    Frames(2);
    EXPECT_TRUE(ErrorLog::Contains("bad clip"));
    EXPECT_EQ(runtime.routines().RunningCount(), 1u);
}

TEST_F(Routines, WaitUntilTestsItsConditionOncePerFrame) {
    bool ready = false;
    sequencer.StartRoutine(sequencer.Until(&ready));
    Frames(2);
    ready = true;
    Frames(1);
    // The condition fails in frames 1 and 2, and the flag set between frames is seen in frame 3.
    EXPECT_THAT(sequencer.steps, ElementsAre("until@3"));
}

} // namespace
} // namespace vellomir
