#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "runner/StageFade.h"

#include <array>

namespace vellomir {

class GameObject;
class HUDEvents;
class SpriteRenderer;
class StageGenerator;
struct ZoneTemplate;

/// One live zone: its four background layers (close, mid, far, static) following the runner by their
/// parallax factors and wrapping round so the pictures never end, and its nine-second fades.
class StageConfigurationTileset : public Component {
public:
    static constexpr float fadeTime = StageFade::fadeTime;
    /// Copies of each layer's picture side by side, so a wrapped layer still fills the screen.
    static constexpr int tilesPerLayer = 3;

    const ZoneTemplate* zone = nullptr;
    /// The layer objects (each with its tiles) and whether each is used.
    std::array<GameObject*, 4> layers{};
    std::array<bool, 4> used{};
    /// Each layer's picture width and height in world units at its current scale.
    std::array<Vector2, 4> textureUnitSize{};
    GameObject* playerTransform = nullptr;
    Vector2 lastPlayerPosition;
    bool isInstantiated = false;
    StageFade fade;

    void StartParallaxGenerating(StageGenerator& generator);
    void FadeInThisStage();
    void OrientationChange();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ApplyAlpha();

    Handle<HUDEvents> hudEvents_;
    SubscriptionToken orientationToken_ = 0;
};

} // namespace vellomir
