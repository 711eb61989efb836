/*
 * Runs short sequences of activation, background and quit events through ApplicationLifecycle and
 * compares the calls that reach a recording game. Each case is a row of data with its steps as a
 * function and its expected calls as a list, and one test body serves them all. A new case needs
 * only another row.
 */
#include "host/ApplicationLifecycle.h"

#include "RecordingGame.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

using ::testing::ElementsAreArray;

struct LifecycleCase {
    // Becomes the end of the generated test's name, so it must be unique among the cases and hold
    // only letters, digits and underscores.
    const char* name;
    std::function<void(ApplicationLifecycle&)> steps;
    std::vector<std::string> expectedCalls;
};

class ApplicationLifecycleCases : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(ApplicationLifecycleCases, CallsTheGameOncePerChange) {
    testing::RecordingGame game;
    ApplicationLifecycle lifecycle(game);
    GetParam().steps(lifecycle);
    // The whole list is compared in order, so an extra call fails the case as much as a missing
    // one.
    EXPECT_THAT(game.calls, ElementsAreArray(GetParam().expectedCalls));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationLifecycleCases,
    ::testing::Values(LifecycleCase{"otherWindowTakesFocus",
                                    [](ApplicationLifecycle& l) {
                                        l.SetActive(false);
                                        // The repeat changes nothing and must add no second
                                        // unfocus.
                                        l.SetActive(false);
                                        l.SetActive(true);
                                    },
                                    {"unfocus", "focus"}},
                      LifecycleCase{"minimisedAndRestored",
                                    [](ApplicationLifecycle& l) {
                                        l.SetActive(false);
                                        l.SetInBackground(true);
                                        l.SetActive(
                                            true); // restoring activates before the window is shown again
                                        // The focus regained while in the background is held back
                                        // until now, so resume comes before focus.
                                        l.SetInBackground(false);
                                    },
                                    {"unfocus", "pause", "resume", "focus"}},
                      LifecycleCase{"suspendedAtOnce",
                                    [](ApplicationLifecycle& l) {
                                        // No loss of focus was reported first, yet the game still
                                        // gets unfocus before pause.
                                        l.SetInBackground(true);
                                        l.SetInBackground(false);
                                    },
                                    {"unfocus", "pause", "resume", "focus"}},
                      LifecycleCase{"quitOnceAndNothingAfter",
                                    [](ApplicationLifecycle& l) {
                                        l.Quit();
                                        l.SetActive(false);
                                        l.Quit();
                                    },
                                    {"quit"}},
                      LifecycleCase{"closedWhileMinimised",
                                    [](ApplicationLifecycle& l) {
                                        l.SetInBackground(true);
                                        // Quitting from the background goes straight to quit, with
                                        // no resume or focus between.
                                        l.Quit();
                                    },
                                    {"unfocus", "pause", "quit"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vellomir
