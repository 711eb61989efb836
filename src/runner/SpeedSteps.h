#pragma once

#include <array>

namespace vellomir {

/// The arithmetic of the runner's speed steps: the bonus table, raising a step by a hit and
/// losing steps on a collision. Every result lies inside the table, whatever the upgrades say.
struct SpeedSteps {
    /// Entries of the bonus table; steps 0..20.
    static constexpr int speedStepMaxTotal = 21;
    static constexpr int lastStep = speedStepMaxTotal - 1;
    /// Bonus added per step (5 % of the base speed).
    static constexpr float stepIncrease = 0.05f;

    using Table = std::array<float, speedStepMaxTotal>;

    /// Entry j is entry j-1 plus 0.05, summed in single precision as the game always has.
    static Table SpeedIncreaseTable();

    /// The highest step that can really be reached: `maxEffective` cut to 1..20.
    static int Reachable(int maxEffective);

    /// `now` + `speedUpBy` + `byHitMod`, kept within 1..the reachable maximum.
    static int Raised(int now, int speedUpBy, int byHitMod, int maxEffective);

    /// Steps a collision costs at this deterioration level (0..3). Another level is an
    /// authoring fault: it is logged ("Exceeding max lose step level") and costs 10 steps.
    static int LossOnHit(int deteriorationLevel, int maxEffective);

    /// The step after a collision (or a full reset to 1), kept within 1..the reachable maximum.
    static int Lowered(int now, bool fullReset, int deteriorationLevel, int maxEffective);
};

} // namespace vellomir
