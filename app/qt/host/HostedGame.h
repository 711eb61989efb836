#pragma once

#include "engine/Input.h"
#include "stage/StageFrame.h"

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <string>

namespace vellomir {

/// What the window drives: the game's runtime with its scenes, seen from the front end. The host calls
/// these on the GUI thread only.
class HostedGame {
public:
    virtual ~HostedGame() = default;

    /// Runs one frame of `deltaSeconds` real seconds.
    virtual void Frame(float deltaSeconds) = 0;
    virtual void ApplicationFocus(bool hasFocus) = 0;
    virtual void ApplicationPause(bool paused) = 0;
    virtual void ApplicationQuit() = 0;
    /// Starts the game again from its save files, as a new start of the program would, writing nothing
    /// first (after the player replaced the main save). Between frames only.
    virtual void Reload() {}
    /// After `ApplicationQuit`: the player's progress was kept (a game without saves always keeps it).
    virtual bool QuitSaved() const { return true; }
    /// The game asked to end ("Save and quit"); read after every frame.
    virtual bool QuitRequested() const { return false; }

    /// Why the game did not start, in the player's words.
    struct Refusal {
        std::string message;
        std::string closeText; ///< the label of the control that closes the message
    };
    /// Set when the game may not run at all (another copy plays from the same save); then nothing
    /// else is called.
    virtual std::optional<Refusal> StartRefusal() const { return std::nullopt; }

    /// The stage's size in pixels, whenever it changes (the camera needs it to turn taps into the world).
    virtual void ScreenResized(QSizeF pixels) = 0;
    /// Presses on the stage, in stage pixels from its top left; pointer 0 is the mouse.
    virtual void PointerPressed(int pointerId, QPointF position) = 0;
    virtual void PointerMoved(int pointerId, QPointF position) = 0;
    virtual void PointerReleased(int pointerId, QPointF position) = 0;
    virtual void KeyPressed(KeyCode key) = 0;
    virtual void KeyReleased(KeyCode key) = 0;

    /// What the camera sees now, back to front.
    virtual void Capture(StageFrame& frame) const = 0;
};

} // namespace vellomir
