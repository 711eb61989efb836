// A stand-in for the game's scenes while they are being built: the ninja running through the bamboo zone,
// made of the engine's own objects, so the window's smoke test sees the whole path from a game frame to a
// saved screenshot, with the real art.
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "host/RuntimeGame.h"
#include "launch/FrontEnd.h"

#include <QtQml/qqmlextensionplugin.h>
#include <string>
#include <vector>

namespace vellomir {
namespace {

constexpr float kRunSpeed = 4;    // world units per second
constexpr float kGroundY = -2.6f; // where the stage's sections are placed

// One endless background layer: equal pieces side by side under a common root. `parallax` is the
// share of the runner's step that the root follows. The pointers refer to objects created in the
// scene and don't own them.
struct Strip {
    GameObject* root;
    float parallax;
    float pieceWidth;
    std::vector<GameObject*> pieces;
};

// Moves the runner, keeps the camera on it and lets the background strips follow and wrap around.
class DemoRun final : public Component {
public:
    // `Update` uses both pointers without a null check, so they must be set before the first
    // frame.
    GameObject* runner = nullptr;
    Camera* camera = nullptr;
    std::vector<Strip> strips;

    void Update() override {
        const float step = kRunSpeed * Time::deltaTime;
        runner->transform.localPosition.x += step;
        const bool portrait = Screen::height > Screen::width;
        camera->orthographicSize = portrait ? 7.5f : 5.0f;
        // The camera sits ahead of the runner, which leaves more view in the running direction: 4
        // units in landscape, but 1 in the narrower portrait view.
        camera->transform().localPosition = {runner->transform.localPosition.x + (portrait ? 1.0f : 4.0f),
                                             portrait ? 1.5f : 0.0f};
        // Taken after the camera has moved, so the wrapping below tests against this frame's left
        // edge.
        const float viewLeft = camera->transform().position().x - camera->HalfWidth();
        for (Strip& strip : strips) {
            // At 1.0 a strip keeps pace with the camera and seems to stand still. At 0.9 it moves
            // 3.6 units a second against the runner's 4 and slips back by 0.4; at 0 it stays fixed
            // in the world.
            strip.root->transform.localPosition.x += step * strip.parallax;
            for (GameObject* piece : strip.pieces) {
                // A piece whose far end has left the view jumps by the length of the whole strip
                // and lands behind the last one: three pieces of 24 move by 72. It can jump once a
                // frame, which is enough while a frame's step is shorter than that.
                if (piece->transform.position().x + strip.pieceWidth < viewLeft) {
                    piece->transform.localPosition.x +=
                        strip.pieceWidth * static_cast<float>(strip.pieces.size());
                }
            }
        }
    }
};

Strip MakeStrip(Scene& scene, const std::string& sprite, Vector2 size, float y, float parallax, int pieces,
                const char* layer, int order) {
    Strip strip{&scene.CreateObject(sprite), parallax, size.x, {}};
    // Starts one piece width to the left of the origin, so the view is covered behind the runner
    // too.
    strip.root->transform.localPosition = {-size.x, y};
    for (int index = 0; index < pieces; ++index) {
        GameObject& piece = scene.CreateObject(sprite + " " + std::to_string(index), strip.root);
        piece.transform.localPosition = {size.x * static_cast<float>(index), 0};
        auto& renderer = piece.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = size;
        renderer.sortingLayer = layer;
        renderer.sortingOrder = order;
        strip.pieces.push_back(&piece);
    }
    return strip;
}

// Legs and body are separate children of the runner: moving the runner carries both, while each
// plays its own frames, named like "ninja/kage/legs/run/0" up to "/7".
void AddRunningPart(GameObject& runner, const char* part, int order) {
    GameObject& object = runner.scene().CreateObject(part, &runner);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.size = {2.8f, 2.0f};
    renderer.sortingOrder = order;
    AnimationClip run{"run", {}, 14, true, {}};
    for (int frame = 0; frame < 8; ++frame) {
        run.frames.push_back("ninja/kage/" + std::string(part) + "/run/" + std::to_string(frame));
    }
    object.AddComponent<Animator>().AddClip(std::move(run));
}

void BuildDemo(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color::FromBytes(0x9f, 0xc7, 0xb8);

    GameObject& runner = scene.CreateObject("Runner");
    runner.transform.localPosition = {0, kGroundY};
    AddRunningPart(runner, "legs", 10);
    AddRunningPart(runner, "body", 11);

    auto& run = scene.CreateObject("Demo").AddComponent<DemoRun>();
    run.runner = &runner;
    run.camera = &camera;
    // The share falls from 1.0 for the backdrop to 0 for the ground, so nearer layers pass faster.
    // The ground must stay at 0, or the runner's feet would slide over it.
    run.strips.push_back(MakeStrip(scene, "zone/bamboo/layer0", {24, 16}, -6.0f, 1.0f, 3, "Background", 0));
    run.strips.push_back(MakeStrip(scene, "zone/bamboo/layer1", {24, 8}, -3.2f, 0.9f, 3, "Background", 1));
    run.strips.push_back(MakeStrip(scene, "zone/bamboo/layer2", {24, 12}, -3.0f, 0.7f, 3, "Background", 2));
    run.strips.push_back(MakeStrip(scene, "zone/bamboo/layer3", {24, 12}, -3.0f, 0.4f, 3, "Background", 3));
    run.strips.push_back(MakeStrip(scene, "zone/bamboo/ground", {8, 4}, kGroundY, 0.0f, 6, "Default", 0));
}

} // namespace
} // namespace vellomir

// Pulls in the statically linked QML plugin. It stands outside the namespaces because the macro
// declares a function that has to match the plugin's global one.
Q_IMPORT_QML_PLUGIN(VellomirPlugin)

int main(int argc, char* argv[]) {
    return vellomir::RunFrontEnd(argc, argv, [](const vellomir::FrontEndOptions&) {
        return std::make_unique<vellomir::RuntimeGame>([](vellomir::Runtime& runtime) {
            // The builder is registered before the load that asks for this scene by name.
            runtime.SetSceneBuilder(vellomir::Runtime::kGameScene, vellomir::BuildDemo);
            runtime.LoadScene(vellomir::Runtime::kGameScene);
        });
    });
}
