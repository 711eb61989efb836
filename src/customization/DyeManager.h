#pragma once

#include "customization/Dye.h"
#include "engine/ClassStates.h"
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
    /// Class-wide state, owned by the live runtime (`state()`); it lasts the whole run of the game.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// The worn dye.
        int indexActive = 0;
        /// The dye the choice menus show.
        int indexTrying = 0;
    };
    static State& state();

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
