#pragma once

#include <QString>

class QQmlApplicationEngine;
class QQuickWindow;

namespace vellomir {

class FirstChoiceModel;
class GameHost;
class HudState;

/// The URL of the interface icons in the assets folder, as the HUD's rich text names them.
QString IconFolderUrl(const QString& assetsFolder);

/// Loads the game's window into `engine` with `hud` as the HUD's state and `firstChoice` as the first
/// start's character choice; null when it cannot be opened.
QQuickWindow* LoadGameWindow(QQmlApplicationEngine& engine, HudState& hud, FirstChoiceModel& firstChoice);

/// The host follows the player's controls as they change: low power caps the frames at 30 a second, and a
/// screen that reads the keys itself keeps them from the game.
void FollowPlayerControls(GameHost& host, HudState& hud);

} // namespace vellomir
