#pragma once

namespace vellomir {

class Ascending;
class StarUpgradeManager;
class BuildingManager;
class Scene;
class UpgradeManager;

/// The economy's part of the game scene: the research manager with the shipped research tiers, the
/// building manager with the shipped buildings, one row object per building, and the ascension with the
/// shipped skill tree.
struct EconomyScene {
    UpgradeManager* upgrades = nullptr;
    BuildingManager* buildings = nullptr;
    Ascending* ascending = nullptr;
    StarUpgradeManager* starUpgrades = nullptr;

    /// Creates the objects in `scene` (inside the scene's build).
    static EconomyScene Build(Scene& scene);
};

} // namespace vellomir
