#pragma once

#include "launch/FrontEndOptions.h"

#include <QString>

class QQmlApplicationEngine;
class QQuickWindow;

namespace vellomir {

class HudState;

/// The exit status of a window that did not start because another copy of the game runs with its save.
inline constexpr int kExitSaveFolderInUse = 3;

/// Loads the refusal's window into `engine`: `message` and a button labelled `closeText` that closes it,
/// drawn with `idleHud`'s look (no game runs behind it). Null when it cannot be opened.
QQuickWindow* LoadAlreadyRunningWindow(QQmlApplicationEngine& engine, HudState& idleHud,
                                       const QString& message, const QString& closeText);

/// Tells the player in a small window of its own that Vellomir already runs with this save, until they
/// close it or a quit signal comes; in scripted play it is photographed ("already-running.png") and closes
/// by itself. Nothing is written. Returns the process's exit code.
int RunAlreadyRunningWindow(const QString& message, const QString& closeText, const FrontEndOptions& options);

} // namespace vellomir
