#pragma once

#include "engine/DateTime.h"

#include <cstdint>

namespace vellomir {

/// Play clocks, calendar days and the holiday announcements. The `…Ticks` fields are an older form of
/// the clocks (100 ns ticks) that CheckNewVariables folds into the seconds beside them.
struct PlayerDataPlayTime {
    DateTime timeGameStarted; ///< a new record sets it to now
    std::int64_t timeActivePlayTicks = 0;
    float timeActivePlay = 0; ///< seconds of active play, all time
    std::int64_t timeSpeedStepMaxedTicks = 0;
    float timeSpeedStepMaxed = 0; ///< seconds at the top running speed step
    std::int64_t timeThisSessionTicks = 0;
    DateTime timeThisAscentionStarted; ///< a new record sets it to now
    std::int64_t timeThisAscensionTicks = 0;
    float timeThisAscension = 0; ///< seconds of active play in this ascension
    int daysSinceStart = 0;
    int daysPlayedDifferent = 0;
    int daysPlayedConsecutive = 0;
    double achPerfectAwayBonusHoursTimer = 0;
    int achGameRestartsDone = 0;
    DateTime achGameRestartsStartTime;
    bool winterSolsticeAnnouncmentSeen = false;
    bool springFestivalAnnouncmentSeen = false;

    friend bool operator==(const PlayerDataPlayTime&, const PlayerDataPlayTime&) = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("timeGameStarted", self.timeGameStarted);
        visit("timeActivePlayTicks", self.timeActivePlayTicks);
        visit("timeActivePlay", self.timeActivePlay);
        visit("timeSpeedStepMaxedTicks", self.timeSpeedStepMaxedTicks);
        visit("timeSpeedStepMaxed", self.timeSpeedStepMaxed);
        visit("timeThisSessionTicks", self.timeThisSessionTicks);
        visit("timeThisAscentionStarted", self.timeThisAscentionStarted);
        visit("timeThisAscensionTicks", self.timeThisAscensionTicks);
        visit("timeThisAscension", self.timeThisAscension);
        visit("daysSinceStart", self.daysSinceStart);
        visit("daysPlayedDifferent", self.daysPlayedDifferent);
        visit("daysPlayedConsecutive", self.daysPlayedConsecutive);
        visit("achPerfectAwayBonusHoursTimer", self.achPerfectAwayBonusHoursTimer);
        visit("achGameRestartsDone", self.achGameRestartsDone);
        visit("achGameRestartsStartTime", self.achGameRestartsStartTime);
        visit("winterSolsticeAnnouncmentSeen", self.winterSolsticeAnnouncmentSeen);
        visit("springFestivalAnnouncmentSeen", self.springFestivalAnnouncmentSeen);
    }
};

} // namespace vellomir
