#pragma once

#include "runner/EnemyWaveCatalogue.h"

#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// One challenge level (`Challenge`): a fixed line of enemies run at one speed step, and whether the
/// rope hook may be thrown in it.
struct ChallengeLevel {
    int speedStep = 1;
    bool ropeHookAvailable = true;
    /// The enemies and the finish marker, already moved past the last enemy by the run-out the level's
    /// speed needs.
    EnemySectionTemplate course;
    /// False when the level's entry was bad: it is shown locked and never started.
    bool playable = false;
};

/// One pack tile (`ChallengePack`) with its 25 levels, in the order the tiles are shown.
struct ChallengePackTemplate {
    int pack = 1;
    /// Stars earned in the tiles before this one that open it (pack 1 is always open).
    int starsNeededToUnlock = 0;
    std::vector<ChallengeLevel> levels;

    /// A pack without one playable level stays locked whatever the stars say.
    bool HasPlayableLevel() const;
};

/// The challenge packs, read from assets/data/challenges.json (written by
/// tools/challenges/make_challenges.py). Every problem is logged as "Bad challenge level (<file>,
/// pack P, level L): ..." or "Bad challenge pack (<file>, ...): ...", naming the entry it was found in.
struct ChallengeCatalogue {
    static constexpr int levelsPerPack = 25;
    /// The finish lies this far past the last enemy, plus `runOutPerSpeedStep` for every speed step.
    static constexpr float runOutBase = 1.5f;
    static constexpr float runOutPerSpeedStep = 0.05f;

    std::vector<ChallengePackTemplate> packs;

    /// The tile of this pack number, or nullptr.
    const ChallengePackTemplate* Pack(int pack) const;
    /// The level, or nullptr when the pack has no such level.
    const ChallengeLevel* Level(int pack, int level) const;
    /// Enemies of a level (`ChallengeManager.enemyCount`); 0 for a level that does not exist.
    int EnemyCount(int pack, int level) const;

    static ChallengeCatalogue Parse(std::string_view text, std::string_view fileName,
                                    const EnemyCatalogue& enemies);
    static ChallengeCatalogue Load(const std::string& path, const EnemyCatalogue& enemies);
    static std::string DefaultPath();
    /// The game's own packs, read on first use with the shipped enemies.
    static const ChallengeCatalogue& Shipped();
};

} // namespace vellomir
