/*
 * Implements HostedGame for tests that check what a host passes on. Focus, pause, quit, pointer
 * and key events become texts in one list, which keeps their order across kinds; frames, captures
 * and the screen size are kept as plain values beside it.
 */
#pragma once

#include "host/HostedGame.h"

#include <string>
#include <vector>

namespace vellomir::testing {

/// A hosted game that writes down every call it gets, and shows one sprite.
class RecordingGame : public HostedGame {
public:
    // Frames are counted and not listed, so they do not crowd the events in calls.
    void Frame(float deltaSeconds) override {
        ++frames;
        lastDelta = deltaSeconds;
    }
    void ApplicationFocus(bool hasFocus) override { calls.push_back(hasFocus ? "focus" : "unfocus"); }
    void ApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void ApplicationQuit() override { calls.push_back("quit"); }
    void ScreenResized(QSizeF pixels) override { screen = pixels; }
    void PointerPressed(int pointerId, QPointF position) override { Pointer("press", pointerId, position); }
    void PointerMoved(int pointerId, QPointF position) override { Pointer("move", pointerId, position); }
    void PointerReleased(int pointerId, QPointF position) override {
        Pointer("release", pointerId, position);
    }
    void KeyPressed(KeyCode key) override {
        calls.push_back("key down " + std::to_string(static_cast<int>(key)));
    }
    void KeyReleased(KeyCode key) override {
        calls.push_back("key up " + std::to_string(static_cast<int>(key)));
    }
    void Capture(StageFrame& frame) const override {
        ++captures;
        StageSprite block;
        block.spriteId = "block";
        // The place follows from the frame count, so 50 frames give x = 0.5 and two captures
        // without a frame between them agree.
        if (moving) {
            block.position = QPointF(0.01 * frames, 0); // walks a little every frame
        }
        frame.sprites.push_back(block);
    }

    std::vector<std::string> calls;
    int frames = 0;
    // Negative until the first frame, so a real delta of 0 can be told from no frame at all.
    float lastDelta = -1;
    mutable int captures = 0;
    /// The block moves every frame instead of standing still.
    bool moving = false;
    QSizeF screen;

private:
    // The casts cut off fractions: a press of pointer 1 at (100.7, 200.2) reads "press 1 100,200".
    void Pointer(const char* what, int pointerId, QPointF position) {
        calls.push_back(std::string(what) + " " + std::to_string(pointerId) + " " +
                        std::to_string(static_cast<int>(position.x())) + "," +
                        std::to_string(static_cast<int>(position.y())));
    }
};

} // namespace vellomir::testing
