/*
 * Turns kill counts into grades and derives level locks and pack tiles from the saved cells.
 * Nothing is kept between calls; the record passed in is the only source. A cell outside the
 * record reads as 0 and a write to it is dropped, so callers need no range check.
 */
#include "challenges/ChallengeRules.h"

#include "challenges/ChallengeCatalogue.h"
#include "core/ChallengeStars.h"

namespace vellomir {

namespace {

// Pack numbers index the table unshifted, so row 0 stays unused and the highest pack is
// kChallengePacks - 1.
bool InRecord(int pack, int level) {
    return pack >= 1 && static_cast<std::size_t>(pack) < PlayerData::kChallengePacks && level >= 0 &&
           static_cast<std::size_t>(level) < PlayerData::kChallengeLevels;
}

} // namespace

int ChallengeRules::Grade(int enemiesDestroyed, int enemiesTotal) {
    return StarsReached(enemiesDestroyed, enemiesTotal) + 1;
}

int ChallengeRules::StarsReached(int enemiesDestroyed, int enemiesTotal) {
    if (enemiesTotal <= 0) {
        return 0;
    }
    // Tested from the top down: 9 of 10 is 0.9 and gives 2 stars, 7 of 10 gives 1.
    const float share = static_cast<float>(enemiesDestroyed) / static_cast<float>(enemiesTotal);
    if (share >= starPercentC) {
        return 3;
    }
    if (share >= starPercentB) {
        return 2;
    }
    return share >= starPercentA ? 1 : 0;
}

int ChallengeRules::Cell(const PlayerData& record, int pack, int level) {
    return InRecord(pack, level)
               ? record.challengeProgress[static_cast<std::size_t>(pack)][static_cast<std::size_t>(level)]
               : 0;
}

void ChallengeRules::SetCell(PlayerData& record, int pack, int level, int cell) {
    if (InRecord(pack, level)) {
        record.challengeProgress[static_cast<std::size_t>(pack)][static_cast<std::size_t>(level)] = cell;
    }
}

bool ChallengeRules::LevelLocked(const PlayerData& record, int pack, int level) {
    // The level's own cell counts too, so a started level stays open whatever the one before it
    // holds.
    return level > 0 && Cell(record, pack, level) < 1 && Cell(record, pack, level - 1) < 1;
}

std::vector<ChallengeRules::PackTile>
ChallengeRules::PackTiles(const PlayerData& record, const std::vector<ChallengePackTemplate>& packs) {
    std::vector<PackTile> tiles;
    int starsBefore = 0;
    for (const ChallengePackTemplate& pack : packs) {
        PackTile tile;
        tile.pack = pack.pack;
        tile.starsNow = ChallengeStars::OfPack(record, pack.pack);
        // With 12 stars needed and 5 and 4 in the packs listed before, 3 are missing.
        tile.starsToUnlock = pack.pack == 1 ? 0 : pack.starsNeededToUnlock - starsBefore;
        tile.unlocked = pack.HasPlayableLevel() && tile.starsToUnlock <= 0;
        starsBefore += tile.starsNow;
        tiles.push_back(tile);
    }
    return tiles;
}

} // namespace vellomir
