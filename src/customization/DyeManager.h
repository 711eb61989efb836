#pragma once

#include "customization/Dye.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"

#include <array>
#include <memory>
#include <vector>

namespace vellomir {

class CustomizationEvents;
class PaletteSwapController;
struct WardrobeCatalogue;

/// Puts the chosen dye on the runner's pictures. A dye that is not owned can be looked at but not worn.
class DyeManager : public Component, public SingleInstance<DyeManager> {
public:
    /// The worn dye.
    static inline int indexActive = 0;
    /// The dye the choice menus show.
    static inline int indexTrying = 0;

    /// The wardrobe whose dyes it puts on.
    WardrobeCatalogue* wardrobe = nullptr;
    /// The runner's pictures that wear the dye.
    std::vector<PaletteSwapController*> paletteSwapController;
    /// The palette the choice menus show their pose in: the tried dye's.
    std::shared_ptr<const Texture2D> previewPalette;

    Dye* Find(int index) const;
    /// Shows the tried dye and wears it when owned.
    void TryDye();
    /// Back to the worn dye.
    void ResetDye();

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<CustomizationEvents> events_;
    std::array<SubscriptionToken, 2> subscriptions_{};
};

} // namespace vellomir
