#pragma once

#include "core/PlayerData.h"

namespace vellomir {

/// What the saved challenge progress (`PlayerData.challengeProgress`) says about stars: the readings
/// the challenges, the achievements and the fire element share. A cell is 0 (never started), 1
/// (started, no star) or 2..4 (best result one to three stars).
struct ChallengeStars {
    /// Levels in a pack and the stars a pack can give.
    static constexpr int levelsPerPack = 25;
    static constexpr int starsPerPack = 3 * levelsPerPack;

    /// Stars of one cell: clamp(cell − 1, 0, 3).
    static int OfCell(int cell);
    /// Stars earned in one pack (1-based pack number); 0 for a pack outside the record.
    static int OfPack(const PlayerData& record, int pack);
    /// Stars earned in packs 1..`packs`.
    static int Total(const PlayerData& record, int packs);
    /// Levels of a pack finished with at least one star.
    static int LevelsWithStars(const PlayerData& record, int pack);
    /// Levels of a pack finished with three stars.
    static int LevelsPerfect(const PlayerData& record, int pack);
};

} // namespace vellomir
