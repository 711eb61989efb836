#pragma once

#include <functional>

namespace vellomir {

/// Press-and-hold buying, shared by the building rows, the research buttons and the tier buy-all
/// button: a short tap buys once on release; a hold buys twice after 0.5 s and then once every
/// 0.1 s. Moving the button more than 50 units vertically while it is held means the list is being
/// scrolled: nothing more is bought for that press.
class HoldToBuy {
public:
    static constexpr float firstWaitSeconds = 0.5f;
    static constexpr float repeatSeconds = 0.1f;
    static constexpr float slideDistance = 50.0f;

    /// Buys once.
    std::function<void()> buy;
    /// Whether buying may go on (steps remain, the tier is not complete…); always when unset.
    std::function<bool()> mayContinue;

    /// Press (true) or release (false) of the button; `y` is the button's vertical position.
    void ButtonActive(bool activeImport, float y);
    /// Advances a running hold by the frame time; `y` is the button's position this frame. Every
    /// research button asks every frame, so the common answer (no hold running) costs no call.
    void Update(float deltaTime, float y) {
        if (running_) {
            AdvanceHold(deltaTime, y);
        }
    }
    /// The list began to scroll under the held button (however little it moved): this press buys
    /// nothing more, not even on release.
    void Slide();

    bool buyButtonActive() const { return held_; }
    bool routineRunning() const { return running_; }
    bool sliding() const { return sliding_; }

private:
    void AdvanceHold(float deltaTime, float y);
    bool MayContinue() const { return !mayContinue || mayContinue(); }
    void Stop();

    bool held_ = false;
    bool running_ = false;
    bool firstWait_ = false;
    bool sliding_ = false;
    float yCoordinate_ = 0.0f;
    float waitLeft_ = 0.0f;
};

} // namespace vellomir
