#pragma once

namespace vellomir {

class Scene;
struct RunContent;

/// Builds the run into the game scene: the camera with the wave points, the runner with its boxes,
/// pictures and spawn points, the abilities, the ground, the stage generator and the wave spawner.
/// Call it inside the scene's build (after the event hubs), so everything awakes wired.
void BuildRunScene(Scene& scene, const RunContent& content);

} // namespace vellomir
