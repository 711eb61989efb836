#pragma once

#include <QString>
#include <functional>

namespace vellomir {

/// The exit code of a game that found no desktop session to open its window in.
inline constexpr int kExitNoDesktop = 3;

/// Reads one environment variable (empty when unset).
using EnvironmentLookup = std::function<QString(const char* name)>;

/// Empty when the window system Qt will use (QT_QPA_PLATFORM, else X11 or Wayland) has a display to
/// connect to; otherwise the one line that tells the player what to do.
QString MissingDesktop(const EnvironmentLookup& environment);

/// The same for this process's environment.
QString MissingDesktop();

/// Until `Release`, a window system that fails to start (a display that has gone away) ends the program
/// with that line and kExitNoDesktop instead of a core dump.
class DesktopStartGuard {
public:
    DesktopStartGuard();
    ~DesktopStartGuard();
    DesktopStartGuard(const DesktopStartGuard&) = delete;
    DesktopStartGuard& operator=(const DesktopStartGuard&) = delete;
    void Release();

private:
    bool installed_ = true;
};

} // namespace vellomir
