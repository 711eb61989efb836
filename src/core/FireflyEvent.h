#pragma once

#include <string>

namespace vellomir {

/// What a destroyed firefly set off (`FireflyEvent.EventType`).
enum class FireflyEventType : int {
    none = 0,
    coinDropRegular = 1,
    coinDropBig = 2,
    coinDropMEGA = 3,
    increaseGps = 4,
    increaseGpsBIG = 5,
    enemyCoinDropMultiply = 6,
    samuraiFrenzy = 7,
    gemstoneFever = 8,
    fireflySwarm = 9,
};

/// One firefly event record: a drop, a timed boost, a horde, a swarm. The firefly events keep the
/// table; a kill reports the record it set off, and the runner's payout toasts by its type.
class FireflyEvent {
public:
    using EventType = FireflyEventType;

    std::string name;
    bool unlocked = false;
    /// Its own chance, and the upper end of its slot on the cumulative scale.
    float chanceMod = 0;
    float chanceEffective = 0;
    /// Seconds; 0 is an instant event.
    float durationMax = 0;
    /// Its chance is scaled by the big-event modifier.
    bool megaEvent = false;
    /// The announcement (translated), shown in the kill's toast.
    std::string toastString;
    /// Shown in its timer line (text or an inline sprite); empty: the event has no timer line.
    std::string timerString;
    /// Its timer line while it runs; empty when none is shown.
    std::string eventTimerText;
    /// The size of the effect ("5x", "400%").
    std::string eventVariableText;
    bool eventActive = false;
    EventType eventType = EventType::none;
};

} // namespace vellomir
