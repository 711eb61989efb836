#pragma once

#include "host/HostedGame.h"

namespace vellomir {

/// Turns what the desktop or phone says about the application into the game's lifecycle calls, each
/// once per change: losing focus, being minimised or sent to the background, and quitting are the
/// moments the game saves.
class ApplicationLifecycle {
public:
    explicit ApplicationLifecycle(HostedGame& game) : game_(game) {}

    /// The application is the one in front and receives input.
    void SetActive(bool active);
    /// Its window is minimised or hidden, or the whole application is suspended.
    void SetInBackground(bool inBackground);
    /// The window closes or the application quits; later changes are ignored.
    void Quit();

    bool hasFocus() const { return hasFocus_; }
    bool paused() const { return paused_; }
    bool quit() const { return quit_; }

private:
    void Apply();

    HostedGame& game_;
    bool active_ = true;
    bool inBackground_ = false;
    bool hasFocus_ = true;
    bool paused_ = false;
    bool quit_ = false;
};

} // namespace vellomir
