/*
 * Moves alpha between 0 and 1 with one shared timer, where a fade-out takes precedence over a
 * fade-in and begins by itself once the safety timer runs down.
 */
#include "runner/StageFade.h"

namespace vellomir {

void StageFade::StartFadeIn() {
    alpha = 0;
    timerNow = 0;
    fadeIn = true;
}

void StageFade::ShowAtOnce() {
    alpha = 1;
    timerNow = fadeTime;
    fadeIn = false;
}

void StageFade::StartFadeOut() {
    if (!fadeOut) {
        fadeOut = true;
        timerNow = 0;
    }
}

bool StageFade::Advance(float deltaTime) {
    safetyTimer -= deltaTime;
    if (safetyTimer <= 0) {
        StartFadeOut();
    }
    if (fadeOut) {
        timerNow += deltaTime;
        if (timerNow >= fadeTime) {
            alpha = 0;
            return true;
        }
        // Three seconds into the nine this gives 1 - 3 / 9, about 0.67.
        alpha = 1 - timerNow / fadeTime;
    } else if (fadeIn) {
        timerNow += deltaTime;
        if (timerNow >= fadeTime) {
            alpha = 1;
            fadeIn = false;
        } else {
            alpha = timerNow / fadeTime;
        }
    }
    return false;
}

} // namespace vellomir
