/*
 * Checks how queued pointer and key events become the state that components read during a frame.
 * The Queue calls only store events; the input phase of the next Runtime::Frame applies them. Down
 * and up flags then last for that one frame, while held state stays until the release. The camera
 * tests cover the mapping from screen to world and the choice of the main camera.
 */
#include "engine/Input.h"

#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

struct PointerWatcher : Component {
    // One entry for each Update records what a component sees while the frame runs, not what is
    // left after it.
    std::vector<bool> downs;
    void Update() override { downs.push_back(Input::GetPointerDown()); }
};

class InputFrames : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(InputFrames, APressHoldsForExactlyTheNextFrame) {
    auto& watcher = runtime.activeScene().CreateObject("w").AddComponent<PointerWatcher>();
    Input::QueuePointerDown({100, 200});
    EXPECT_FALSE(Input::GetPointerDown()) << "nothing applies before the frame's input phase";
    runtime.Frame(0.01f);
    runtime.Frame(0.01f);
    EXPECT_EQ(watcher.downs, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 200}));
}

TEST_F(InputFrames, ATapBetweenTwoFramesIsBothAPressAndARelease) {
    // The second argument marks the pointer as a touch. Both events fall into one frame, so both
    // flags are set, yet nothing is held and the position is that of the release.
    Input::QueuePointerDown({10, 10}, true);
    Input::QueuePointerUp({12, 10});
    runtime.Frame(0.01f);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_TRUE(Input::pointerIsTouch());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::pointerPosition(), (Vector2{12, 10}));
}

TEST_F(InputFrames, KeysReportDownHeldAndUp) {
    Input::QueueKeyDown(KeyCode::escape);
    runtime.Frame(0.01f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::space));
    // A second down event for a key already held must not count as a new press.
    Input::QueueKeyDown(KeyCode::escape); // the system's key repeat while held
    runtime.Frame(0.01f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::escape));
    Input::QueueKeyUp(KeyCode::escape);
    runtime.Frame(0.01f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::escape));
}

TEST(InputOfAFreshGame, ANewRuntimeForgetsHeldAndQueuedInput) {
    {
        Runtime earlier;
        Input::QueuePointerDown({1, 1});
        earlier.Frame(0.01f);
        ASSERT_TRUE(Input::GetPointer());
        // This is never applied, as no further frame runs in the block. The new runtime has to
        // drop it along with the pointer still held.
        Input::QueueKeyDown(KeyCode::space);
    }
    Runtime fresh;
    fresh.Frame(0.01f);
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_FALSE(Input::GetKey(KeyCode::space));
}

TEST_F(InputFrames, PointerWorldPositionGoesThroughTheMainCamera) {
    Screen::state().width = 1280;
    Screen::state().height = 720;
    GameObject& cameraObject = runtime.activeScene().CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform.SetPosition({10, 1.5f});
    auto& camera = cameraObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);

    struct Case {
        Vector2 screen;
        Vector2 world;
    };
    // The camera shows 5 world units above and below its centre, so the vertical edges lie at 6.5
    // and -3.5; the aspect ratio widens this to about 8.89 on each side. Screen y grows downwards,
    // so the screen's origin maps to the top left corner.
    const float halfWidth = 5 * 1280.0f / 720.0f;
    for (const Case& c : {Case{{640, 360}, {10, 1.5f}}, Case{{0, 0}, {10 - halfWidth, 6.5f}},
                          Case{{1280, 720}, {10 + halfWidth, -3.5f}}}) {
        Input::QueuePointerDown(c.screen);
        runtime.Frame(0.01f);
        EXPECT_EQ(Input::pointerWorldPosition(), c.world) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(camera.WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(InputFrames, ACameraOnAnObjectTaggedMainCameraWinsOverEarlierOnes) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto& other = runtime.activeScene().CreateObject("minimap").AddComponent<Camera>();
    // Without a tagged camera an untagged one serves as the main camera.
    EXPECT_EQ(Camera::main(), &other);
    GameObject& mainObject = runtime.activeScene().CreateObject("Main Camera");
    mainObject.tag = "MainCamera";
    auto& main = mainObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    // A camera on an inactive object no longer counts, even if tagged, so the choice falls back to
    // the other one.
    mainObject.SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
}

} // namespace
} // namespace vellomir
