/*
 * Checks how the HUD scaler reacts when the screen turns, when its safe area changes and when
 * landscape is the chosen setting. The first two tests write new values into the shared Screen
 * state and then play time, since the scaler notices a change by checking at intervals; the third
 * calls CheckLandscape directly. The tests put the screen back at the end because that state is
 * shared.
 */
#include "ui/HUDScaler.h"

#include "core/DataLocal.h"
#include "core/SessionFixture.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class ScreenTurn : public SessionFixture {
protected:
    static HUDScaler& scaler() { return *HUDScaler::runState().helpers.front(); }
    static void Turn(int width, int height, ScreenOrientation orientation) {
        Screen::state().width = width;
        Screen::state().height = height;
        Screen::state().orientation = orientation;
        // The whole screen counts as safe by default; a test that wants a notch sets its own area
        // after calling Turn.
        Screen::state().safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
};

TEST_F(ScreenTurn, TurnIsPickedUpWithinHalfASecondAndConfirmedFiveTimes) {
    ASSERT_FALSE(HUDScaler::runState().helpers.empty());
    Play(3.0); // the checks that follow the start are over
    int changes = 0;
    const SubscriptionToken token =
        HUDScaler::runState().OnResolutionOrOrientationChanged.Subscribe([&] { ++changes; });
    Turn(720, 1280, ScreenOrientation::portrait);
    // One frame more than the half second between checks, so that a check has surely run.
    Play(0.5 + kFrame);
    EXPECT_FALSE(HUDScaler::state().orientationLandscape);
    EXPECT_EQ(scaler().referenceResolution.x, 720);
    EXPECT_EQ(scaler().referenceResolution.y, 1280);
    // Counting starts again from here, which keeps the first reaction to the turn out of the
    // confirming passes.
    const int afterTurn = changes;
    EXPECT_GE(afterTurn, 1);
    // Five checks half a second apart take 2.5 seconds; the 0.1 is slack.
    Play(5 * 0.5 + 0.1);
    EXPECT_EQ(changes - afterTurn, 2 * HUDScaler::confirmingChecks); // each pass: orientation and size
    // Two more seconds without a further event show that the confirming has stopped.
    Play(2.0);
    EXPECT_EQ(changes - afterTurn, 2 * HUDScaler::confirmingChecks);
    // The handler refers to the local `changes`, so it must be gone before the test returns.
    HUDScaler::runState().OnResolutionOrOrientationChanged.Unsubscribe(token);
    Turn(1280, 720, ScreenOrientation::landscapeLeft);
}

TEST_F(ScreenTurn, SafeAreaBecomesThePanelsAnchors) {
    Turn(1000, 500, ScreenOrientation::landscapeLeft);
    Screen::state().safeArea = {50, 0, 900, 480};
    Play(0.5 + kFrame);
    // Anchors are fractions of the screen: 50 / 1000 = 0.05 and (50 + 900) / 1000 = 0.95 across, 0
    // and 480 / 500 = 0.96 up.
    EXPECT_FLOAT_EQ(scaler().safeAreaAnchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(scaler().safeAreaAnchorMin.y, 0.0f);
    EXPECT_FLOAT_EQ(scaler().safeAreaAnchorMax.x, 0.95f);
    EXPECT_FLOAT_EQ(scaler().safeAreaAnchorMax.y, 0.96f);
    Turn(1280, 720, ScreenOrientation::landscapeLeft);
}

TEST_F(ScreenTurn, LandscapeSettingKeepsLandscapeRight) {
    DataLocal::dataLocal().screenOrientation = ScreenOrientationNow::landscape;
    Screen::state().orientation = ScreenOrientation::landscapeRight;
    HUDScaler::CheckLandscape();
    // Both landscape directions satisfy the setting, so the player's current one is kept instead
    // of being flipped.
    EXPECT_EQ(Screen::state().orientationRequest, ScreenOrientation::landscapeRight);
    Screen::state().orientation = ScreenOrientation::landscapeLeft;
    DataLocal::dataLocal().screenOrientation = ScreenOrientationNow::autoRotate;
}

} // namespace
} // namespace vellomir
