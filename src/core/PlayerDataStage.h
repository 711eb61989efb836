/*
 * Stores the stage timers, away income, chart histories and milestone times of a player record.
 * Timers and totals are plain numbers advanced elsewhere, while the histories are lists of varying
 * length, some of which may be absent. The milestone arrays use the power of ten as their index.
 * VisitFields lists all of this by name, so its visitor must cope with optional lists, date-times
 * and fixed arrays as well as scalars.
 */
#pragma once

#include "engine/DateTime.h"

#include <array>
#include <optional>
#include <vector>

namespace vellomir {

/// The stage, away time and income, the play statistics and the notification choice.
struct PlayerDataStage {
    // The last index, 119, stands for 10^120, well inside the range of a double.
    static constexpr std::size_t kNotationMilestones = 120;

    // Starts with one entry so that reading entry 0 is valid on a new record; the list must not
    // become empty.
    std::vector<int> zoneActiveAndHistory = {0}; ///< entry 0 is the active zone
    float zoneTimerNow = 0;
    float weatherTimerNow = 0;
    float weatherCooldownNow = 0;
    DateTime lastTimeBeforeAway; ///< written every frame; a new record sets it to now
    DateTime lastDailyDate;
    double awayIncomeBanked = 0;
    int awayIncomeBankOpened = 0;
    double awayIncomeEarnedLifetime = 0;
    double awayIncomeEarnedAscension = 0;
    float powerChartTimer = 0;
    // Absent and present-but-empty are different states, and the equality below tells them apart.
    std::optional<std::vector<double>> statsPowerChartGpsRaw; ///< obsolete; cleared on load
    std::optional<std::vector<double>> statsPowerChartGpsFull;
    std::optional<std::vector<double>> statsPowerChartMoneyTotal;
    // Index 0 is for 10 and index 2 for 1000, so the slot for 10^n is n - 1. Slots start at 0.
    std::array<double, kNotationMilestones>
        gpsNotationReachedMinutes{}; ///< [i]: play seconds when gpsRaw reached 10^(i+1)
    std::array<double, kNotationMilestones> goldNotationReachedMinutes{}; ///< the same for gold
    bool notificationsOn = true;
    bool steamDlcEarned0 = false;
    bool steamDlcEarned1 = false;
    bool steamDlcEarned2 = false;

    friend bool operator==(const PlayerDataStage&, const PlayerDataStage&) = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("zoneActiveAndHistory", self.zoneActiveAndHistory);
        visit("zoneTimerNow", self.zoneTimerNow);
        visit("weatherTimerNow", self.weatherTimerNow);
        visit("weatherCooldownNow", self.weatherCooldownNow);
        visit("lastTimeBeforeAway", self.lastTimeBeforeAway);
        visit("lastDailyDate", self.lastDailyDate);
        visit("awayIncomeBanked", self.awayIncomeBanked);
        visit("awayIncomeBankOpened", self.awayIncomeBankOpened);
        visit("awayIncomeEarnedLifetime", self.awayIncomeEarnedLifetime);
        visit("awayIncomeEarnedAscension", self.awayIncomeEarnedAscension);
        visit("powerChartTimer", self.powerChartTimer);
        visit("statsPowerChartGpsRaw", self.statsPowerChartGpsRaw);
        visit("statsPowerChartGpsFull", self.statsPowerChartGpsFull);
        visit("statsPowerChartMoneyTotal", self.statsPowerChartMoneyTotal);
        visit("gpsNotationReachedMinutes", self.gpsNotationReachedMinutes);
        visit("goldNotationReachedMinutes", self.goldNotationReachedMinutes);
        visit("notificationsOn", self.notificationsOn);
        visit("steamDlcEarned0", self.steamDlcEarned0);
        visit("steamDlcEarned1", self.steamDlcEarned1);
        visit("steamDlcEarned2", self.steamDlcEarned2);
    }
};

} // namespace vellomir
