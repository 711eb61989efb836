#pragma once

#include "engine/Vector2.h"

#include <cstddef>

namespace vellomir {

/// The keys the game listens to on desktop.
enum class KeyCode { escape, space, enter, backspace, tab, leftArrow, rightArrow, upArrow, downArrow };

/// Taps, clicks and keys. The host queues what happened at any time; the frame applies the queue in its
/// input phase, so "pressed this frame" holds for exactly one frame and a press and release between two
/// frames still counts as a press. One pointer is tracked: the mouse or the most recent touch.
class Input {
public:
    // The host side.
    static void QueuePointerDown(Vector2 screenPosition, bool touch = false);
    static void QueuePointerUp(Vector2 screenPosition);
    static void QueuePointerMove(Vector2 screenPosition);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);

    // The game side, valid for the current frame.
    /// The pointer went down during this frame.
    static bool GetPointerDown();
    /// The pointer went up during this frame.
    static bool GetPointerUp();
    /// The pointer is held down.
    static bool GetPointer();
    /// The last pointer press or current hold came from a touch screen.
    static bool pointerIsTouch();
    /// Touches currently on the screen (0 or 1: one pointer is tracked).
    static int touchCount();
    /// In screen pixels (top-left origin, y down).
    static Vector2 pointerPosition();
    /// Through the main camera; the screen position itself when there is no camera.
    static Vector2 pointerWorldPosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);

    /// The frame's input phase: forgets last frame's presses and applies the queue in order.
    static void BeginFrame();
};

} // namespace vellomir
