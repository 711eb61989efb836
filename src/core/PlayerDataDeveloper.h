/*
 * Groups the debug and automation switches of a player record into one plain value that compares
 * member by member. VisitFields passes each field with its name to a visitor, so code that walks
 * the whole record needs no field list of its own. A field added to the struct joins the equality
 * at once, but visitors see it only after it is listed in VisitFields too.
 */
#pragma once

#include "engine/DateTime.h"

#include <array>
#include <optional>

namespace vellomir {

/// Developer switches: cleared at every start and never used in play.
struct PlayerDataDeveloper {
    static constexpr std::size_t kDebugMilestones = 200;

    bool debugMode = false;
    DateTime debugDataTimeNow;
    // An absent array still takes its 200 doubles (1600 bytes) inside the record, because optional
    // keeps its value in place.
    std::optional<std::array<double, kDebugMilestones>>
        debugGpsNotationReachedMinutes; ///< absent until CheckNewVariables
    std::optional<std::array<double, kDebugMilestones>> debugGoldNotationReachedMinutes;
    bool autoKatanaSlash = false;
    bool autoBuyUpgrades = false;
    bool autoBuyUpgradesContinuous = false;
    bool autoBuyBuildings = false;
    bool debugSkipEvents = false;

    friend bool operator==(const PlayerDataDeveloper&, const PlayerDataDeveloper&) = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("debugMode", self.debugMode);
        visit("debugDataTimeNow", self.debugDataTimeNow);
        visit("debugGpsNotationReachedMinutes", self.debugGpsNotationReachedMinutes);
        visit("debugGoldNotationReachedMinutes", self.debugGoldNotationReachedMinutes);
        visit("autoKatanaSlash", self.autoKatanaSlash);
        visit("autoBuyUpgrades", self.autoBuyUpgrades);
        visit("autoBuyUpgradesContinuous", self.autoBuyUpgradesContinuous);
        visit("autoBuyBuildings", self.autoBuyBuildings);
        visit("debugSkipEvents", self.debugSkipEvents);
    }
};

} // namespace vellomir
