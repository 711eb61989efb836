#pragma once

namespace vellomir {

class BuildingManager;
class GameObject;
class HUDManager;
class HUDScaler;
class HUDSideMenu;
class IncomeFromCoinsDisplay;
class MainController;
class Popout;
class Scene;
class UIButtonBuyQuantity;
class UpdateShine;

/// The interface's part of the game scene: the HUD canvas with its controls and toasts, the kill
/// income counter, the side menu with its highlights and buy-quantity selector, and the popouts.
/// Every text starts as its translated format.
struct HUDScene {
    HUDManager* hud = nullptr;
    HUDScaler* scaler = nullptr;
    HUDSideMenu* sideMenu = nullptr;
    UpdateShine* shine = nullptr;
    UIButtonBuyQuantity* buyQuantity = nullptr;
    Popout* popout = nullptr;
    IncomeFromCoinsDisplay* killIncome = nullptr;
    /// Where floating texts appear.
    GameObject* floatingTexts = nullptr;

    /// Creates the objects in `scene` (inside the scene's build); the side menu reads `buildings`.
    static HUDScene Build(Scene& scene, MainController& mainController, BuildingManager* buildings);
};

} // namespace vellomir
