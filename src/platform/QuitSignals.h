#pragma once

namespace vellomir {

/// SIGTERM (a desktop logging out or shutting down), SIGHUP (its terminal closing) and SIGINT (Ctrl+C)
/// are caught so that the game ends the way quitting does: it saves first. A second such signal while
/// that save runs ends the process at once, as the player who presses Ctrl+C twice expects.
class QuitSignals {
public:
    /// Catches the three signals from now on; calling it again changes nothing.
    static void Install();
    /// The signal caught, 0 while none was.
    static int Received();
    /// Becomes readable once a signal was caught, for a host that waits on descriptors; -1 before
    /// `Install`.
    static int WakeDescriptor();
};

} // namespace vellomir
