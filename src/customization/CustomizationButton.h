#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

#include <array>

namespace vellomir {

class CustomizationEvents;

/// One skin or dye button of the choice menus: whether its item is owned (a lock shows otherwise),
/// whether it is the one worn (a marker shows), and the press that tries it on.
class CustomizationButton : public Component {
public:
    int index = 0;
    bool isSkin = false;
    bool isDye = false;
    /// The item is owned; the lock shows while it is not.
    bool unlocked = true;
    /// The item is the one worn.
    bool selected = false;

    void Setup(int itemIndex, bool skin);
    /// Shows the item on the preview and wears it when owned.
    void ButtonActivate();
    /// Reads whether the item is owned.
    void CheckButtonState();
    /// Reads whether the item is the one worn.
    void CheckButtonActive();

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<CustomizationEvents> events_;
    std::array<SubscriptionToken, 4> subscriptions_{};
};

} // namespace vellomir
