// A stand-in for the game while its scenes are being built: a camera running along a strip of the test
// art, so the window's smoke test can see the whole path from a game frame to a saved screenshot.
#include "launch/FrontEnd.h"

#include <cmath>

namespace vellomir {
namespace {

class StageDemo final : public HostedGame {
public:
    void Frame(float deltaSeconds) override { seconds_ += deltaSeconds; }
    void ApplicationFocus(bool /*hasFocus*/) override {}
    void ApplicationPause(bool /*paused*/) override {}
    void ApplicationQuit() override {}
    void ScreenResized(QSizeF /*pixels*/) override {}
    void PointerPressed(int /*pointerId*/, QPointF /*position*/) override {}
    void PointerMoved(int /*pointerId*/, QPointF /*position*/) override {}
    void PointerReleased(int /*pointerId*/, QPointF /*position*/) override {}
    void KeyPressed(HostKey /*key*/) override {}

    void Capture(StageFrame& frame) const override {
        constexpr double kRunSpeed = 3; // world units per second
        const double cameraX = seconds_ * kRunSpeed;
        frame.camera.position = {cameraX, 0};
        StageSprite ground;
        ground.spriteId = "halves";
        ground.position = {std::floor(cameraX / 2) * 2, -3};
        ground.tiledSize = {30, 0.5};
        ground.scale = {1, 2};
        frame.sprites.push_back(ground);
        for (int block = 0; block < 12; ++block) {
            StageSprite sprite;
            sprite.spriteId = block % 3 == 0 ? "effects/dot" : "block";
            sprite.position = {std::floor(cameraX) - 8 + block * 1.5, -1.5 + std::sin(seconds_ + block)};
            sprite.rotationDegrees = static_cast<float>(seconds_ * 45 * block);
            sprite.scale = {sprite.spriteId == "block" ? 0.8 : 4.0, sprite.spriteId == "block" ? 0.8 : 4.0};
            sprite.alpha = 0.4f + 0.05f * static_cast<float>(block);
            frame.sprites.push_back(sprite);
        }
    }

private:
    double seconds_ = 0;
};

} // namespace
} // namespace vellomir

int main(int argc, char* argv[]) {
    return vellomir::RunFrontEnd(argc, argv, [] { return std::make_unique<vellomir::StageDemo>(); });
}
