/*
 * Gathers firefly tallies, event timers and event counters of a player record into one value that
 * compares member by member. Many counters come in pairs ending in Lifetime and Ascension, held as
 * independent fields: nothing here adds one to the other or clears either, so keeping a pair in
 * step is up to the code that counts. VisitFields hands out name and reference of each field in
 * declaration order. The timer list is the one member whose length can change at run time.
 */
#pragma once

#include "core/FireflyEventCount.h"

#include <cstdint>
#include <vector>

namespace vellomir {

/// Fireflies caught, the saved timers of the firefly events and the event counters.
struct PlayerDataFireflies {
    int fireflyDestroyedLifetime = 0;
    int fireflyDestroyedAscension = 0;
    int fireflyRainbowDestroyedLifetime = 0;
    int fireflyRainbowDestroyedAscension = 0;
    int fireflyMissedInRow = 0;
    int holidayFireflyDestroyedToday = 0;
    float fireflySpawnTimer = 0;
    // The parentheses matter: they ask for fireflyEventCount entries, each 0, where braces would
    // be taken as a list of values. The type does not fix the length, so code that indexes by
    // event relies on the list having been brought to that length after a load.
    std::vector<float> eventTimers =
        std::vector<float>(fireflyEventCount); ///< seconds left, by event table index
    int eventsTriggeredLifetime = 0;
    int eventsTriggeredAscension = 0;
    // Eight bits wide: the count goes up to 255, and one more increment wraps it to 0.
    std::uint8_t regularEventSafetyCountNow = 0;
    double eventCoinValueGotLifetime = 0;
    double eventCoinValueGotAscension = 0;
    // Each event kind has its own named field instead of an array slot, so a new kind needs a
    // Lifetime field, an Ascension field and a visit line for both.
    int eventCountCoinDropRegularLifetime = 0;
    int eventCountCoinDropBigLifetime = 0;
    int eventCountCoinDropMegaLifetime = 0;
    int eventCountIncreaseGpsLifetime = 0;
    int eventCountIncreaseCoinValueLifetime = 0;
    int eventCountIncreaseGpsBigLifetime = 0;
    int eventCountEnemyCoinDropMultiplyLifetime = 0;
    int eventCountSamuraiFrenzyLifetime = 0;
    int eventCountGemstoneFeverLifetime = 0;
    int eventCountFireflySwarmLifetime = 0;
    int eventCountKeyDropLifetime = 0;
    // The same eleven kinds as the Lifetime counters above, in the same order.
    int eventCountCoinDropRegularAscension = 0;
    int eventCountCoinDropBigAscension = 0;
    int eventCountCoinDropMegaAscension = 0;
    int eventCountIncreaseGpsAscension = 0;
    int eventCountIncreaseCoinValueAscension = 0;
    int eventCountIncreaseGpsBigAscension = 0;
    int eventCountEnemyCoinDropMultiplyAscension = 0;
    int eventCountSamuraiFrenzyAscension = 0;
    int eventCountGemstoneFeverAscension = 0;
    int eventCountFireflySwarmAscension = 0;
    int eventCountKeyDropAscension = 0;
    bool eventDailyKeyDropGot = false;
    bool eventFirstSamuraiFrenzyDone = false;
    int highestPlayerClicksOnOneFireflyLifetime = 0;
    int highestPlayerClicksOnOneFireflyAscension = 0;

    // The timer list compares by length first, so two records that differ only by an extra 0 at
    // its end are unequal.
    friend bool operator==(const PlayerDataFireflies&, const PlayerDataFireflies&) = default;

    // The visitor is called as one and the same object for the whole walk, so it may gather state
    // such as a list of repairs. It must accept int, float, double, bool, std::uint8_t and
    // std::vector<float>; a missing overload shows up when the template is instantiated.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("fireflyDestroyedLifetime", self.fireflyDestroyedLifetime);
        visit("fireflyDestroyedAscension", self.fireflyDestroyedAscension);
        visit("fireflyRainbowDestroyedLifetime", self.fireflyRainbowDestroyedLifetime);
        visit("fireflyRainbowDestroyedAscension", self.fireflyRainbowDestroyedAscension);
        visit("fireflyMissedInRow", self.fireflyMissedInRow);
        visit("holidayFireflyDestroyedToday", self.holidayFireflyDestroyedToday);
        visit("fireflySpawnTimer", self.fireflySpawnTimer);
        // On a changeable record the visitor gets the list itself and can replace or resize it.
        visit("eventTimers", self.eventTimers);
        visit("eventsTriggeredLifetime", self.eventsTriggeredLifetime);
        visit("eventsTriggeredAscension", self.eventsTriggeredAscension);
        // std::uint8_t is a character type to C++ streams, so a visitor that prints values has to
        // convert this one to a wider integer to get digits.
        visit("regularEventSafetyCountNow", self.regularEventSafetyCountNow);
        visit("eventCoinValueGotLifetime", self.eventCoinValueGotLifetime);
        visit("eventCoinValueGotAscension", self.eventCoinValueGotAscension);
        visit("eventCountCoinDropRegularLifetime", self.eventCountCoinDropRegularLifetime);
        visit("eventCountCoinDropBigLifetime", self.eventCountCoinDropBigLifetime);
        visit("eventCountCoinDropMegaLifetime", self.eventCountCoinDropMegaLifetime);
        visit("eventCountIncreaseGpsLifetime", self.eventCountIncreaseGpsLifetime);
        visit("eventCountIncreaseCoinValueLifetime", self.eventCountIncreaseCoinValueLifetime);
        visit("eventCountIncreaseGpsBigLifetime", self.eventCountIncreaseGpsBigLifetime);
        visit("eventCountEnemyCoinDropMultiplyLifetime", self.eventCountEnemyCoinDropMultiplyLifetime);
        visit("eventCountSamuraiFrenzyLifetime", self.eventCountSamuraiFrenzyLifetime);
        visit("eventCountGemstoneFeverLifetime", self.eventCountGemstoneFeverLifetime);
        visit("eventCountFireflySwarmLifetime", self.eventCountFireflySwarmLifetime);
        visit("eventCountKeyDropLifetime", self.eventCountKeyDropLifetime);
        visit("eventCountCoinDropRegularAscension", self.eventCountCoinDropRegularAscension);
        visit("eventCountCoinDropBigAscension", self.eventCountCoinDropBigAscension);
        visit("eventCountCoinDropMegaAscension", self.eventCountCoinDropMegaAscension);
        visit("eventCountIncreaseGpsAscension", self.eventCountIncreaseGpsAscension);
        visit("eventCountIncreaseCoinValueAscension", self.eventCountIncreaseCoinValueAscension);
        visit("eventCountIncreaseGpsBigAscension", self.eventCountIncreaseGpsBigAscension);
        visit("eventCountEnemyCoinDropMultiplyAscension", self.eventCountEnemyCoinDropMultiplyAscension);
        visit("eventCountSamuraiFrenzyAscension", self.eventCountSamuraiFrenzyAscension);
        visit("eventCountGemstoneFeverAscension", self.eventCountGemstoneFeverAscension);
        visit("eventCountFireflySwarmAscension", self.eventCountFireflySwarmAscension);
        visit("eventCountKeyDropAscension", self.eventCountKeyDropAscension);
        visit("eventDailyKeyDropGot", self.eventDailyKeyDropGot);
        visit("eventFirstSamuraiFrenzyDone", self.eventFirstSamuraiFrenzyDone);
        visit("highestPlayerClicksOnOneFireflyLifetime", self.highestPlayerClicksOnOneFireflyLifetime);
        visit("highestPlayerClicksOnOneFireflyAscension", self.highestPlayerClicksOnOneFireflyAscension);
    }
};

} // namespace vellomir
