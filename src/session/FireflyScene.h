#pragma once

namespace vellomir {

class Camera;
class GameObject;
class Scene;
struct EnemyCatalogue;

/// Adds the firefly spawner with its two entry points and the firefly events to the game scene; the
/// fireflies fly as children of `cameraFollowPoint`.
void BuildFireflies(Scene& scene, const EnemyCatalogue& enemies, GameObject& cameraFollowPoint,
                    Camera& camera);

} // namespace vellomir
