#pragma once

namespace vellomir {

/// The application around the game. The game asks to quit; the host (the window or the headless
/// driver) sees the request after the frame and closes, delivering the quit to the game first.
class Application {
public:
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    /// For a new run of the game in the same process (tests).
    static void ClearQuitRequest() { quitRequested_ = false; }

private:
    static inline bool quitRequested_ = false;
};

} // namespace vellomir
