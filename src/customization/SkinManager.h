#pragma once

#include "core/CatalogueShapes.h"
#include "customization/Skin.h"
#include "engine/ClassStates.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SingleInstance.h"

#include <array>
#include <string>
#include <vector>

namespace vellomir {

class CustomizationEvents;
class PlayerController;
struct WardrobeCatalogue;

/// Puts the chosen skin on the runner: its frames for every move and its rope-hook point. A skin that is
/// not owned can be looked at but not worn.
class SkinManager : public Component, public SingleInstance<SkinManager> {
public:
    /// Class-wide state, owned by the live runtime (`state()`); it lasts the whole run of the game.
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        /// The worn skin.
        int indexActive = 0;
        /// The skin the choice menus show.
        int indexTrying = 0;
        /// Skin changes in the current fifteen-second window (an achievement counts quick changes).
        int achSkinChanges = 0;
    };
    static State& state();

    /// The wardrobe whose skins it puts on.
    const WardrobeCatalogue* wardrobe = nullptr;
    PlayerController* playerController = nullptr;
    /// The puff that hides a change of outfit during play.
    EffectTemplate smokePuff;
    /// The pose the choice menus show: the tried skin's.
    std::string skinChoiceActive;
    float achTimer = 0;

    const Skin* Find(int index) const;
    /// Shows the tried skin and wears it when owned.
    void TrySkin();
    /// Back to the worn skin.
    void ResetSkin();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Wear(const Skin& skin);

    Handle<CustomizationEvents> events_;
    std::array<SubscriptionToken, 2> subscriptions_{};
};

} // namespace vellomir
