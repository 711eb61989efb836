#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "runner/StageFade.h"

#include <vector>

namespace vellomir {

class GameObject;
class StageGenerator;
struct WeatherTemplate;

/// A holiday weather overlay: particle layers drifting over the stage and wrapping round the camera,
/// an atmosphere fixed to the camera, nine-second fades, and at most ten minutes of life.
class StageWeather : public Component {
public:
    static constexpr float fadeTime = StageFade::fadeTime;
    static constexpr float lifetimeMax = 600.0f;
    /// The atmosphere's least size in world units: a landscape view and a little more. A taller or wider
    /// view stretches it to fill the view.
    static constexpr Vector2 atmosphereSize{20, 12};

    const WeatherTemplate* weather = nullptr;
    std::vector<GameObject*> particleLayers;
    GameObject* atmosphere = nullptr;
    /// Layer C is optional.
    bool useC = false;
    GameObject* cameraTransform = nullptr;
    Vector2 lastCameraPosition;
    bool isInstantiated = false;
    float timerToFadeSafety = 0;
    StageFade fade;

    void StartParallaxGenerating(StageGenerator& generator, bool useTransition);

    void Update() override;
    void LateUpdate() override;

private:
    void ApplyAlpha();
    void CoverTheView();
};

} // namespace vellomir
