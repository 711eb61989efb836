/*
 * Runs RuntimeGame without a window, on scenes built in code. Each test hands it a set-up
 * function, steps it with Frame and then looks at one side of it: the StageFrame that Capture
 * fills for drawing, or the Input and Screen state that host events end up in. Input and Screen
 * are reached through static calls, so they are not tied to one game object.
 */
#include "host/RuntimeGame.h"

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// The name serves as both object name and sprite id, so the ids in a captured frame tell which
// object was drawn. The renderer is returned for callers that go on to hide, disable or empty it.
SpriteRenderer& AddSprite(Scene& scene, const char* name, Vector2 position, const char* layer = "Default",
                          int order = 0) {
    GameObject& object = scene.CreateObject(name);
    object.transform.localPosition = position;
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = name;
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

// A game scene with a camera and sprites in every state the stage must tell apart.
void BuildScene(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    // Place and size differ from the default view, (0, 0) and 5, so a camera that was not found
    // cannot pass unnoticed.
    cameraObject.transform.localPosition = {3, 1};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 7.5f;
    camera.backgroundColor = Color::FromBytes(10, 20, 30);

    // The sprites are created out of drawing order on purpose: this one comes first here but is
    // drawn after the whole Default layer.
    AddSprite(scene, "front", {0, 0}, "Foreground");
    AddSprite(scene, "ground-late", {0, 0}, "Default", 5);
    AddSprite(scene, "ground-early", {0, 0}, "Default", -1);
    // Shares layer and order 5 with "ground-late", so age decides: the later one is drawn on top.
    AddSprite(scene, "ground-same-order", {0, 0}, "Default", 5);
    AddSprite(scene, "sky", {0, 0}, "Background");
    // A layer name the sorting does not know counts as Default here, so order 6 places it after
    // the sprites of order 5 and still before Foreground.
    AddSprite(scene, "odd-layer", {0, 0}, "Weather", 6);
    // Four ways of not being drawn: invisible, disabled, on an inactive object, or without a
    // sprite. None of them may reach the frame.
    AddSprite(scene, "hidden", {0, 0}).visible = false;
    AddSprite(scene, "disabled", {0, 0}).SetEnabled(false);
    AddSprite(scene, "inactive", {0, 0}).gameObject().SetActive(false);
    AddSprite(scene, "nothing", {0, 0}).sprite.clear();

    GameObject& parent = scene.CreateObject("turned parent");
    // The child at (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
    // the parent's (10, 0), which gives (10, 2).
    parent.transform.localPosition = {10, 0};
    parent.transform.localRotation = 90;
    parent.transform.localScale = {2, 2};
    GameObject& child = scene.CreateObject("child", &parent);
    child.transform.localPosition = {1, 0};
    auto& renderer = child.AddComponent<SpriteRenderer>();
    renderer.sprite = "child";
    renderer.size = {2.8f, 2.0f};
    renderer.flipX = true;
    renderer.color = {1, 0.5f, 0.5f, 0.25f};
    renderer.sortingLayer = "UI";
    auto palette = std::make_shared<Texture2D>(4, 1);
    for (int letter = 0; letter < 4; ++letter) {
        // The reds are 10, 20, 30 and 40, all different, so a palette read in the wrong order
        // shows up.
        palette->SetPixel(letter, 0, Color::FromBytes(static_cast<std::uint8_t>(10 * (letter + 1)), 0, 0));
    }
    renderer.OwnMaterial().SetTexture(kPaletteSwapTexture, palette);
}

RuntimeGame::SceneSetUp GameScene() {
    return [](Runtime& runtime) {
        // The builder must be registered before the scene is loaded, as loading is what calls for
        // it.
        runtime.SetSceneBuilder(Runtime::kGameScene, BuildScene);
        runtime.LoadScene(Runtime::kGameScene);
    };
}

TEST(RuntimeGame, DrawsWhatTheMainCameraSeesBackToFrontByLayerOrderAndAge) {
    RuntimeGame game(GameScene());
    game.Frame(0.02f);
    StageFrame frame;
    game.Capture(frame);

    EXPECT_EQ(frame.camera.position, QPointF(3, 1));
    EXPECT_EQ(frame.camera.orthographicSize, 7.5);
    EXPECT_EQ(frame.camera.background, QColor(10, 20, 30));

    std::vector<std::string> ids;
    for (const StageSprite& sprite : frame.sprites) {
        ids.push_back(sprite.spriteId);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"sky", "ground-early", "ground-late", "ground-same-order",
                                             "odd-layer", "front", "child"}));

    const StageSprite& child = frame.sprites.back();
    EXPECT_NEAR(child.position.x(), 10, 1e-5) << "a quarter turn puts the child above its parent";
    EXPECT_NEAR(child.position.y(), 2, 1e-5);
    EXPECT_NEAR(child.rotationDegrees, 90, 1e-5);
    EXPECT_EQ(child.scale, QSizeF(2, 2));
    EXPECT_NEAR(child.size.width(), 2.8, 1e-6);
    EXPECT_TRUE(child.flipX);
    EXPECT_FLOAT_EQ(child.alpha, 0.25f);
    // rgb() leaves the alpha out on both sides, so this compares the colour alone; the alpha is
    // checked separately above.
    EXPECT_EQ(child.tint.rgb(), QColor::fromRgbF(1, 0.5f, 0.5f).rgb()) << "the colour without its alpha";
    ASSERT_TRUE(child.palette.has_value()) << "the palette its material swaps in";
    EXPECT_EQ(*child.palette, (DyePalette{qRgb(10, 0, 0), qRgb(20, 0, 0), qRgb(30, 0, 0), qRgb(40, 0, 0)}));
    EXPECT_FALSE(frame.sprites.front().palette.has_value()) << "no material: the art's own colours";
    EXPECT_EQ(frame.sprites.front().tint, QColor(Qt::white));
}

TEST(RuntimeGame, WithoutACameraTheViewIsTheDefaultOne) {
    // The set-up does nothing, so there is neither a scene of its own nor a camera, and Capture
    // must still give a usable view.
    RuntimeGame game([](Runtime&) {});
    game.Frame(0.02f);
    StageFrame frame;
    game.Capture(frame);
    EXPECT_EQ(frame.camera.position, QPointF(0, 0));
    EXPECT_EQ(frame.camera.orthographicSize, 5);
    EXPECT_TRUE(frame.sprites.empty());
}

TEST(RuntimeGame, TapsKeysAndTheScreenSizeReachTheGamesInput) {
    RuntimeGame game(GameScene());
    game.ScreenResized(QSizeF(720, 1280));
    EXPECT_EQ(Screen::state().width, 720);
    EXPECT_EQ(Screen::state().height, 1280);

    // Events are handed over between frames, and the game's input is read after the next Frame.
    game.PointerPressed(1, QPointF(100, 200));
    game.KeyPressed(KeyCode::escape);
    game.Frame(0.02f);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::pointerIsTouch()) << "pointer 1 is a finger";
    EXPECT_EQ(Input::pointerPosition(), (Vector2{100, 200}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::escape));

    // The release gets a frame of its own, so that pressing and letting go are seen as two
    // separate steps.
    game.PointerReleased(1, QPointF(100, 200));
    game.KeyReleased(KeyCode::escape);
    game.Frame(0.02f);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetKey(KeyCode::escape));
}

} // namespace
} // namespace vellomir
