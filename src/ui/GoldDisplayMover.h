#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace vellomir {

class GameObject;
class HUDEvents;

/// Keeps the gold display where the layout wants it for the screen's orientation: under the landscape
/// anchor or under the portrait anchor, at the anchor's own place.
class GoldDisplayMover : public Component {
public:
    GameObject* goldDisplay = nullptr;
    GameObject* anchorLandscape = nullptr;
    GameObject* anchorPortrait = nullptr;

    void OrientationChange();

    void OnEnable() override;
    void OnDisable() override;

private:
    HUDEvents* hub_ = nullptr;
    SubscriptionToken token_ = 0;
};

} // namespace vellomir
