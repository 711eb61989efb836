#pragma once

#include <string_view>

namespace vellomir {

/// A pressable menu button: presses and releases play its press animation and sounds, and a locked
/// button ignores them and shows its lock look.
class ButtonCustom {
public:
    /// The button has no press animation (its look stays still).
    bool dontUseAnimation = false;
    bool locked = false;
    /// The button receives input.
    bool interactable = true;
    /// The look the button's animator was last sent to ("up", "down" or "lock"); empty before any.
    std::string_view look;
    /// Times each look was sent, so the front end can play the animation again for a repeated one.
    int looksSent = 0;

    /// Press (true) and release (false).
    void ButtonState(bool pressed);
    /// The click of a press (true) or release; also for the buttons the front end draws by itself.
    static void PressSound(bool pressed);
    /// Makes the button interactable or locks it; only a change does anything.
    void ButtonLockInteraction(bool interactableImport);

private:
    void SendLook(std::string_view name);
};

} // namespace vellomir
