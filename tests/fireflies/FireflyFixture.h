/*
 * Gives the firefly tests a run with fireflies unlocked and a plain coin multiplier, plus
 * shortcuts to the spawner, the events and the live fireflies. Toasts gather in one list from
 * SetUp on, and a test clears it when it wants only the later ones.
 */
#pragma once

#include "../runner/RunFixture.h"
#include "core/RunSeams.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "fireflies/Firefly.h"
#include "fireflies/FireflyEvents.h"
#include "fireflies/FireflySpawner.h"
#include "runner/StageGenerator.h"

#include <string>
#include <vector>

namespace vellomir {

/// The run with its fireflies unlocked, hearing every toast.
class FireflyFixture : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Upgrade::state().upgrade.fireflyUnlocked = true;
        Upgrade::state().upgrade.fireflyCoinMultiplier = 1;
        ListenToToasts();
    }
    void ListenToToasts() {
        HUDEvents::instance()->OnToastEvent.Subscribe(
            [this](const std::string& text, bool) { toasts.push_back(text); });
    }

    // The spawner's list may still hold handles of fireflies that are gone; Get returns null for
    // those and they are skipped.
    std::vector<Firefly*> Alive() const {
        std::vector<Firefly*> alive;
        for (const Handle<Firefly>& firefly : FireflySpawner::state().fireflyList) {
            if (Firefly* living = firefly.Get()) {
                alive.push_back(living);
            }
        }
        return alive;
    }
    FireflySpawner& Spawner() { return *FireflySpawner::instance(); }
    FireflyEvents& Events() { return *FireflyEvents::instance(); }
    // Input takes screen points, so the world position goes through the camera. The tap is only
    // queued and acts when the next frame is played.
    void Tap(Vector2 world) {
        Input::QueuePointerDown(Camera::main()->WorldToScreenPoint(world), true);
        Input::QueuePointerUp(Camera::main()->WorldToScreenPoint(world));
    }

    std::vector<std::string> toasts;
};

} // namespace vellomir
