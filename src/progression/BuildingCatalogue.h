#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vellomir {

/// The sixteen buildings as authored: name, price of the first level and gold per second of one
/// level, in menu order. Index 15 is the Treasury, which research must unlock.
struct BuildingCatalogue {
    static constexpr int buildingCount = 16;

    struct Entry {
        /// The name the per-building achievements use; the shown name is translated.
        std::string name;
        double priceBase = 0.0;
        double revenueBase = 0.0;
    };

    std::array<Entry, buildingCount> buildings{};

    /// Reads and validates the catalogue. Every problem is logged with the file and the entry; an
    /// entry that cannot be used is unbuyable (infinite price) and earns nothing, so a broken file
    /// never gives gold away.
    static BuildingCatalogue Load(const std::string& path);
    static BuildingCatalogue Parse(std::string_view text, std::string_view fileName);
    /// The catalogue the game ships with, in the assets folder.
    static std::string DefaultPath();
};

} // namespace vellomir
