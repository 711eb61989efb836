#pragma once

#include "engine/DateTime.h"

#include <nlohmann/json.hpp>

namespace vellomir {

/// The clock time away is paid on. It runs on universal time, so a time-zone change or a daylight-saving
/// shift is never taken for time away, and it never falls behind the furthest moment play is known to have
/// reached, which follows the run's own real-time clock: a device clock set back, then forward again, pays
/// only the real time in between. It is kept beside the record, in its own entry of the save files.
class AwayTimeline {
public:
    static constexpr const char* kEntryKey = "awayTimeline";

    /// Takes up the stored timeline (`ToJson`); nothing, or an entry that does not read, leaves it unknown.
    void Restore(const nlohmann::ordered_json* entry, double realSeconds);
    /// False until play was first seen on this timeline (a record from before it keeps its local times).
    bool Known() const { return known_; }
    /// Seconds from the moment play was last seen to now; never negative. 0 while unknown.
    double AwaySeconds(DateTime utcNow, double realSeconds) const;
    /// Play is going on now.
    void MarkSeen(DateTime utcNow, double realSeconds);
    /// The timeline as it stands now, to be stored; null while unknown.
    nlohmann::ordered_json ToJson(DateTime utcNow, double realSeconds) const;

private:
    /// The furthest moment known now: the device's time, or later when the device clock stands behind
    /// the real time that has passed since the furthest moment seen before.
    DateTime Reached(DateTime utcNow, double realSeconds) const;

    bool known_ = false;
    DateTime seen_;            ///< when play was last seen (UTC)
    DateTime reached_;         ///< the furthest moment known (UTC) ...
    double reachedAtReal_ = 0; ///< ... and the run's real seconds at that moment
};

} // namespace vellomir
