/*
 * Records purchases, temporary boosts, permanent benefits and advertisement counts of a player.
 * Per-size and per-pack figures are small fixed arrays, and the permanent benefits are single
 * flags. Daily and total advertisement counts are separate fields with no link here, so the code
 * that counts a view or starts a new day must update the right ones. VisitFields hands everything
 * to a visitor by name.
 */
#pragma once

#include "core/Decimal.h"

#include <array>

namespace vellomir {

/// The amber store, VIP benefits and the rewarded advertisements watched.
struct PlayerDataStore {
    std::array<int, 6> vipAmberPacksBought{}; ///< per pack
    bool vipStatus = false;
    // The sole Decimal in the record: a sum such as 0.1 + 0.2 has no exact double, and rounding
    // could make equal amounts compare as different.
    Decimal vipMoneyDollarsSpent; ///< exact: compared when local and cloud copies are chosen
    int vipItemsBought = 0;
    // Has the same length as the timers below, so one index from 0 to 2 fits both.
    std::array<int, 3> vipTempGpsBonusUsed{};
    std::array<float, 3> vipTempGpsBonusTimer{}; ///< seconds left of each temporary boost
    int vipNoResetAscendUsed = 0;
    std::array<int, 3> vipTimeWarpUsed{}; ///< bags of gold bought, per size
    int vipDailyAmberAdWatchedTotal = 0;
    int vipDailyAmberAdWatchedToday = 0;
    int vipDailyKeyAdWatchedTotal = 0;
    int vipDailyKeyAdWatchedToday = 0;
    bool vipSkinArchangel = false;
    int vipMultistepItemLevel0 = 0;
    // Four separate flags, not an array, so each needs its own visit line and cannot be reached by
    // a run-time index.
    bool vipPermaGpsBonus0 = false;
    bool vipPermaGpsBonus1 = false;
    bool vipPermaGpsBonus2 = false;
    bool vipPermaGpsBonus3 = false;

    friend bool operator==(const PlayerDataStore&, const PlayerDataStore&) = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("vipAmberPacksBought", self.vipAmberPacksBought);
        visit("vipStatus", self.vipStatus);
        // Visitors need a case for Decimal; the matching ReadScalar takes it as text or as a JSON
        // number.
        visit("vipMoneyDollarsSpent", self.vipMoneyDollarsSpent);
        visit("vipItemsBought", self.vipItemsBought);
        visit("vipTempGpsBonusUsed", self.vipTempGpsBonusUsed);
        visit("vipTempGpsBonusTimer", self.vipTempGpsBonusTimer);
        visit("vipNoResetAscendUsed", self.vipNoResetAscendUsed);
        visit("vipTimeWarpUsed", self.vipTimeWarpUsed);
        visit("vipDailyAmberAdWatchedTotal", self.vipDailyAmberAdWatchedTotal);
        visit("vipDailyAmberAdWatchedToday", self.vipDailyAmberAdWatchedToday);
        visit("vipDailyKeyAdWatchedTotal", self.vipDailyKeyAdWatchedTotal);
        visit("vipDailyKeyAdWatchedToday", self.vipDailyKeyAdWatchedToday);
        visit("vipSkinArchangel", self.vipSkinArchangel);
        visit("vipMultistepItemLevel0", self.vipMultistepItemLevel0);
        visit("vipPermaGpsBonus0", self.vipPermaGpsBonus0);
        visit("vipPermaGpsBonus1", self.vipPermaGpsBonus1);
        visit("vipPermaGpsBonus2", self.vipPermaGpsBonus2);
        visit("vipPermaGpsBonus3", self.vipPermaGpsBonus3);
    }
};

} // namespace vellomir
