/*
 * Moves the gold display under the anchor that fits the orientation, once on enabling and again on
 * each orientation event.
 */
#include "ui/GoldDisplayMover.h"

#include "core/HUDEvents.h"
#include "engine/GameObject.h"
#include "ui/HUDScaler.h"

namespace vellomir {

void GoldDisplayMover::OrientationChange() {
    GameObject* anchor = HUDScaler::state().orientationLandscape ? anchorLandscape : anchorPortrait;
    if (goldDisplay == nullptr || anchor == nullptr) {
        return;
    }
    goldDisplay->transform.SetParent(&anchor->transform, false);
    goldDisplay->transform.localPosition = {0, 0};
}

void GoldDisplayMover::OnEnable() {
    // Drops an earlier subscription first, so enabling twice does not subscribe twice.
    OnDisable();
    hub_ = HUDEvents::instance();
    if (hub_ != nullptr) {
        token_ = hub_->OnOrientationChange.Subscribe([this] { OrientationChange(); });
    }
    OrientationChange();
}

void GoldDisplayMover::OnDisable() {
    // The stored pointer is only compared, not used, unless it is still the live hub.
    if (hub_ != nullptr && hub_ == HUDEvents::instance()) {
        hub_->OnOrientationChange.Unsubscribe(token_);
    }
    hub_ = nullptr;
}

} // namespace vellomir
