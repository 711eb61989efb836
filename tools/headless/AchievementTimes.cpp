/*
 * Walks the catalogue list by list and gives one JSON object for each entry the record flags as
 * earned; a record with none gives an empty array.
 */
#include "headless/AchievementTimes.h"

#include "achievements/AchievementCatalogue.h"
#include "core/PlayerData.h"

#include <cstddef>

namespace vellomir {

nlohmann::ordered_json AchievementTimesJson(const AchievementCatalogue& catalogue, const PlayerData& record,
                                            DateTime start) {
    nlohmann::ordered_json earned = nlohmann::ordered_json::array();
    for (std::size_t list = 0; list < catalogue.lists.size(); ++list) {
        for (const Achievement& entry : catalogue.lists[list].entries) {
            // The record is indexed by the list's position and the entry's own ID, so the order of
            // entries inside a list affects only the output order.
            const auto id = static_cast<std::size_t>(entry.ID);
            if (!record.achievements[list][id]) {
                continue;
            }
            earned.push_back({{"listID", list},
                              {"ID", entry.ID},
                              {"list", catalogue.lists[list].name},
                              {"clock", record.achievementsDateDone[list][id].SecondsSince(start)}});
        }
    }
    return earned;
}

} // namespace vellomir
