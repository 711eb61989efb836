#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace vellomir {

class Camera;
class EnemyController;
class GameObject;
class SpriteRenderer;

/// A firefly crossing the screen: it flies straight along at its own speed relative to the camera
/// (it is carried by the camera-follow point, no gravity), is gone once it strays 30 units from that
/// point, and remembers when it was on screen, which the vortex and the achievements ask about.
class Firefly : public Component {
public:
    static constexpr float maxFlyRange = 30.0f;
    /// Seconds after leaving the screen that the vortex still goes after it (landscape, portrait).
    static constexpr float vortexGraceLandscape = 2.0f;
    static constexpr float vortexGracePortrait = 4.0f;
    /// A tap this soon after it showed counts as a quick catch.
    static constexpr float quickCatchSeconds = 0.9f;

    EnemyController* enemyController = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    /// What it flies relative to and which view tells whether it is on screen.
    GameObject* followPoint = nullptr;
    Camera* cameraMain = nullptr;
    bool rainbow = false;
    /// The winter holiday's gift firefly and the spring festival's blossom firefly.
    bool gift = false;
    bool cherryBlossom = false;
    float speed = 2.55f;
    Vector2 velocityValue;
    /// Its direction is set.
    bool ready = false;
    bool hasAppeared = false;
    bool hasDisappeared = false;
    float hasAppearedTimer = 0;
    float hasDissapearedTimer = 0;
    bool targetableByShurikenVortex = false;
    int playerClicksOnThisEnemy = 0;

    /// A holiday firefly brings amber, not an event.
    bool holiday() const { return gift || cherryBlossom; }
    /// Sets off along `direction` (x: ±1 × the speed factor); a player who keeps missing gets a larger one.
    void SetCoordinates(Vector2 direction, float safetyMultiplier);
    /// The player tapped it (the runner throws a shuriken at it).
    void PlayerClick();
    /// Its kill.
    void Destroyed();
    /// Its picture is within the camera's view.
    bool OnScreen() const;

    void FixedUpdate() override;
};

} // namespace vellomir
