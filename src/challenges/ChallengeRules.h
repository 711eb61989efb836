#pragma once

#include "core/PlayerData.h"

#include <vector>

namespace vellomir {

struct ChallengePackTemplate;

/// The pure rules of challenge levels: grading, the level locks and the pack unlocks.
struct ChallengeRules {
    /// The shares of enemies destroyed that earn one, two and three stars (`ChallengeHUD.starPercentA..C`).
    static constexpr float starPercentA = 0.6f;
    static constexpr float starPercentB = 0.8f;
    static constexpr float starPercentC = 1.0f;
    /// Amber paid for each newly earned star.
    static constexpr int amberPerStar = 3;

    /// The grade on the cell scale, 1..4 (stars + 1), from the share destroyed in single precision. A
    /// level without enemies earns no star.
    static int Grade(int enemiesDestroyed, int enemiesTotal);
    /// Stars shown filled for this share destroyed, 0..3.
    static int StarsReached(int enemiesDestroyed, int enemiesTotal);
    /// A level opens once the one before it was started (whatever its stars); the first never locks.
    static bool LevelLocked(const PlayerData& record, int pack, int level);
    /// The saved cell of a level; 0 outside the record.
    static int Cell(const PlayerData& record, int pack, int level);
    static void SetCell(PlayerData& record, int pack, int level, int cell);

    /// One pack tile as the pack overview shows it.
    struct PackTile {
        int pack = 0;
        int starsNow = 0;
        /// Stars still missing to open it (0 or less: open).
        int starsToUnlock = 0;
        bool unlocked = false;
    };
    /// The tiles in their order: a tile opens when the stars of the tiles listed before it reach its
    /// threshold; pack 1 is always open, and a pack without a playable level never is.
    static std::vector<PackTile> PackTiles(const PlayerData& record,
                                           const std::vector<ChallengePackTemplate>& packs);
};

} // namespace vellomir
