/*
 * Fills a player record in memory with large, fixed values, so that benchmarks which write, read
 * or save it work on a full record and the same assigned amounts each time.
 */
#pragma once

#include "core/PlayerData.h"
#include "engine/ErrorLog.h"

namespace vellomir {

// A record after months of play: every achievement earned with its date, every upgrade bought,
// skills and star upgrades, a long zone history, amounts near the top of the notation tables.
inline PlayerData LateGameRecord() {
    ErrorLog::SetEcho(false);
    PlayerData record;
    ErrorLog::SetEcho(true);
    record.gold = 4.2e98;
    record.goldTotalLifetime = 9.7e121;
    record.gpsRaw = 3.3e95;
    record.gpsFull = 1.2e97;
    record.elixir = 8.1e14;
    record.amber = 12'450;
    record.timeActivePlay = 4.1e6f;
    DateTime earned = DateTime::FromCivil(2025, 1, 1, 9, 30, 15).AddSeconds(0.1234567);
    for (std::size_t list = 0; list < record.achievements.size(); ++list) {
        for (std::size_t id = 0; id < record.achievements[list].size(); ++id) {
            record.achievements[list][id] = true;
            record.achievementsDateDone[list][id] = earned;
            // Steps of 1 h 2 min 1.25 s give each achievement its own date with a fraction of a
            // second: 9:30:15.12 is followed by 10:32:16.37.
            earned = earned.AddSeconds(3'721.25);
        }
    }
    for (auto& tier : record.upgrades) {
        tier.fill(25);
    }
    // Copied after the loop above, so the highest level had equals the current one.
    record.upgradeLevelMaxHad = record.upgrades;
    record.buildingLevel.fill(1'500);
    record.buildingLevelMaxHad.fill(2'400);
    record.buildingDiscovered.fill(true);
    record.skillUpgrades.fill(true);
    for (auto& pack : record.challengeProgress) {
        pack.fill(3);
    }
    for (auto& row : record.starUpgrades) {
        row.fill(5);
    }
    record.zoneActiveAndHistory.assign(300, 4);
    record.achZoneAscension.assign(300, true);
    for (std::size_t i = 0; i < record.goldNotationReachedMinutes.size(); ++i) {
        // Squares make the times grow with the index: 0, 37.5, 150, 337.5. The gold table's size
        // bounds the loop for both tables, so the other must be at least as long.
        record.goldNotationReachedMinutes[i] = 37.5 * static_cast<double>(i * i);
        record.gpsNotationReachedMinutes[i] = 41.25 * static_cast<double>(i * i);
    }
    // Parsed from text because 104.95 has no exact binary form. The result is dereferenced
    // unchecked, so the literal must stay a valid number.
    record.vipMoneyDollarsSpent = *Decimal::Parse("104.95");
    return record;
}

} // namespace vellomir
