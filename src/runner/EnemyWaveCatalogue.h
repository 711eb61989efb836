#pragma once

#include "enemies/EnemyCatalogue.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// One enemy of a section, placed at `x` units from the section's start, on the ground.
struct EnemyPlacement {
    const EnemyTemplate* enemy = nullptr;
    float x = 0;
};

/// An enemy section (`SectionEnemy`): a short stretch with its enemies and where it ends.
struct EnemySectionTemplate {
    std::string name;
    /// `sectionEnd`: where the next section may start, units from this one's start.
    float end = 1;
    std::vector<EnemyPlacement> enemies;
};

/// The enemy sections of the waves: by research tier (`enemySectionTier0` …), the samurai horde
/// of the firefly event and the one tutorial wave of a brand-new save.
struct EnemyWaveCatalogue {
    std::vector<std::vector<EnemySectionTemplate>> tiers;
    std::vector<EnemySectionTemplate> samuraiHorde;
    std::vector<EnemySectionTemplate> tutorialWave;

    /// Reads and validates the catalogue against the enemy templates it places (which must outlive
    /// it). Problems are logged with file and entry; a bad section is left out. Tier 0, the horde
    /// and the tutorial each need at least one good section.
    static EnemyWaveCatalogue Parse(std::string_view text, std::string_view fileName,
                                    const EnemyCatalogue& enemies);
    static EnemyWaveCatalogue Load(const std::string& path, const EnemyCatalogue& enemies);
    static std::string DefaultPath();
    /// One section ({"name", "end", "enemies": [{"enemy", "x"}]}), or nothing after logging each
    /// problem as "Bad enemy section (<where>): ..." (the challenge levels are sections too).
    static std::optional<EnemySectionTemplate>
    ReadSection(const nlohmann::json& object, const std::string& where, const EnemyCatalogue& enemies);
};

} // namespace vellomir
