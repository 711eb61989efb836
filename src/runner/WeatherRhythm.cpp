/*
 * Counts the two saved timers down, one at a time, and reports when the overlay must change;
 * without a holiday both stand still.
 */
#include "runner/WeatherRhythm.h"

namespace vellomir {

WeatherRhythm::Change WeatherRhythm::Check(bool holidayActive, bool weatherIsActive, float& weatherTimerNow,
                                           float& weatherCooldownNow, float deltaTime, bool bootupCall) {
    Change change;
    if (!holidayActive) {
        change.disable = weatherIsActive;
        return change;
    }
    if (weatherCooldownNow > 0) {
        weatherCooldownNow -= deltaTime;
        return change;
    }
    if (!weatherIsActive && weatherTimerNow > 0) {
        change.enable = true;
        change.enableWithFade = !bootupCall;
    }
    // A spell saved with 0 seconds left is not enabled: the timer refills to 90 and the 270-second
    // cooldown begins.
    weatherTimerNow -= deltaTime;
    if (weatherTimerNow <= 0) {
        weatherTimerNow = weatherTimeMax;
        weatherCooldownNow = weatherCooldownMax;
        change.disable = true;
    }
    return change;
}

} // namespace vellomir
