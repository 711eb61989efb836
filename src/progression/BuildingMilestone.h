#pragma once

namespace vellomir {

/// The milestone state of one building: levels 10, 25, 50, 100 and every further 50 levels
/// each double that building's income (`BuildingManager::Milestone`).
struct BuildingMilestone {
    /// The level of the next milestone; 0 while the building has no level.
    int nextMilestoneLevel = 0;
    /// How many milestone bands the level has entered (1 from level 1 on).
    int index = 0;
    /// Income multiplier of the building: 2^(index − 1), 1 at level 0, saturating at the int maximum.
    int multiplier = 1;

    /// Recomputes the three from the building's level.
    void SetMilestone(int buildingLevel);
    /// Milestones passed: max(index − 1, 0).
    int MilestonesPassed() const;
    /// How far `buildingLevel` has come from the milestone before to the next one, 0..1 (the row's
    /// milestone bar); 0 without a level.
    float ProgressToNext(int buildingLevel) const;
};

} // namespace vellomir
