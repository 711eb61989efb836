#pragma once

namespace vellomir {

class Scene;

/// The start scene: the record is loaded here before the game scene opens.
void BuildStartScene(Scene& scene);
/// The game scene: the event hubs first (every other component reaches them in `Awake`), then the
/// session controller with its menus, then the run.
void BuildGameScene(Scene& scene);

} // namespace vellomir
