/*
 * Holds what the player has built up: building levels, upgrade grids, skills, ascension bonuses
 * and elixir figures. Levels sit in fixed-size arrays and grids indexed by building, tier or
 * skill, while the owned and completed counts are separate numbers that nothing here recomputes
 * from them. Code that changes a level must therefore keep the matching counts and the
 * highest-level arrays in step. VisitFields passes all stored fields by name; the size constants
 * are left out.
 */
#pragma once

#include "core/Grid.h"

#include <array>
#include <cstdint>

namespace vellomir {

/// Buildings, research upgrades, the skill tree, ascensions and the element upgrades.
struct PlayerDataProgression {
    /// The number of buildings; every per-building array has this length. Not stored.
    static constexpr std::size_t maxBuildings = 25;
    // Tiers times upgrades per tier gives 50 * 20 = 1000 cells in each of the two upgrade grids.
    static constexpr std::size_t kUpgradeTiers = 50;
    static constexpr std::size_t kUpgradesPerTier = 20;
    static constexpr std::size_t kSkills = 200;

    // Levels are 16 bits wide: 65535 is the highest, and adding 1 to it wraps to 0. A buyer of
    // many levels at once has to check the sum in a wider type first.
    std::array<std::uint16_t, maxBuildings> buildingLevel{};
    // The initializer sets entry 0 alone to true; the remaining 24 are filled with false. A new
    // record thus starts with the first building discovered.
    std::array<bool, maxBuildings> buildingDiscovered = {true};
    // Indexed like buildingLevel and kept apart from it, so it can hold a higher level than the
    // current one.
    std::array<std::uint16_t, maxBuildings> buildingLevelMaxHad{};
    int buildingsOwnedLifetime = 0;
    int buildingsOwnedAscension = 0;
    int buyQuantityActive = 0;
    // The braces set every cell to 0. Indices run from 0 to 49 for the tier and from 0 to 19
    // within it.
    Grid<int, kUpgradeTiers, kUpgradesPerTier> upgrades{};           ///< [tier][index within tier]
    Grid<int, kUpgradeTiers, kUpgradesPerTier> upgradeLevelMaxHad{}; ///< same indexing
    int upgradesLifetime = 0;
    int upgradesAscension = 0;
    int upgradesTiersCompleted = 0;
    // Valid skill IDs are 0 to 199; an ID of 200 would be past the end.
    std::array<bool, kSkills> skillUpgrades{}; ///< by skill ID
    int skillsLifetime = 0;
    int skillsTotal = 0;
    int ascendedTimesLifetime = 0;
    float elixirBonusGps = 0;
    float elixirBonusCoin = 0; ///< stored, not used
    int infiniteBonusGpsLevel = 0;
    int infiniteBonusCoinLevel = 0; ///< each level adds 1 % to the coin value
    // The cost multipliers are stored beside the levels, not worked out from them here, so a
    // change of level does not move them.
    int infiniteBonusGpsCostMultiplier = 0;
    int infiniteBonusCoinCostMultiplier = 0;
    int elementBonusAether = 0;
    int elementBonusWind = 0;
    int elementBonusFire = 0;
    int elementBonusWater = 0;
    int elementBonusEarth = 0;
    double goldTotalConvertedToElixir = 0;
    double elixirTotal = 0;
    double elixirMax = 0;
    double elixirMostGotAscending = 0;

    friend bool operator==(const PlayerDataProgression&, const PlayerDataProgression&) = default;

    // Self may be const or not, so the same list serves a writer that only reads the record and a
    // reader that fills it.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("buildingLevel", self.buildingLevel);
        visit("buildingDiscovered", self.buildingDiscovered);
        visit("buildingLevelMaxHad", self.buildingLevelMaxHad);
        visit("buildingsOwnedLifetime", self.buildingsOwnedLifetime);
        visit("buildingsOwnedAscension", self.buildingsOwnedAscension);
        visit("buyQuantityActive", self.buyQuantityActive);
        visit("upgrades", self.upgrades);
        visit("upgradeLevelMaxHad", self.upgradeLevelMaxHad);
        visit("upgradesLifetime", self.upgradesLifetime);
        visit("upgradesAscension", self.upgradesAscension);
        visit("upgradesTiersCompleted", self.upgradesTiersCompleted);
        visit("skillUpgrades", self.skillUpgrades);
        visit("skillsLifetime", self.skillsLifetime);
        visit("skillsTotal", self.skillsTotal);
        visit("ascendedTimesLifetime", self.ascendedTimesLifetime);
        visit("elixirBonusGps", self.elixirBonusGps);
        visit("elixirBonusCoin", self.elixirBonusCoin);
        visit("infiniteBonusGpsLevel", self.infiniteBonusGpsLevel);
        visit("infiniteBonusCoinLevel", self.infiniteBonusCoinLevel);
        visit("infiniteBonusGpsCostMultiplier", self.infiniteBonusGpsCostMultiplier);
        visit("infiniteBonusCoinCostMultiplier", self.infiniteBonusCoinCostMultiplier);
        visit("elementBonusAether", self.elementBonusAether);
        visit("elementBonusWind", self.elementBonusWind);
        visit("elementBonusFire", self.elementBonusFire);
        visit("elementBonusWater", self.elementBonusWater);
        visit("elementBonusEarth", self.elementBonusEarth);
        visit("goldTotalConvertedToElixir", self.goldTotalConvertedToElixir);
        visit("elixirTotal", self.elixirTotal);
        visit("elixirMax", self.elixirMax);
        visit("elixirMostGotAscending", self.elixirMostGotAscending);
    }
};

} // namespace vellomir
