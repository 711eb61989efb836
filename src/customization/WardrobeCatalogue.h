#pragma once

#include "customization/Dye.h"
#include "customization/Skin.h"

#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

/// The skins (skins.json) and dyes (dyes.json) a player can wear, in index order. A bad entry is logged
/// with its file and place and left out; the wardrobe always keeps at least the first skin and dye, so a
/// damaged file still dresses the runner.
struct WardrobeCatalogue {
    std::vector<Skin> skins;
    std::vector<Dye> dyes;

    static std::vector<Skin> ParseSkins(std::string_view text, std::string_view fileName);
    static std::vector<Dye> ParseDyes(std::string_view text, std::string_view fileName);
    /// The game's own wardrobe from the assets' data folder.
    static WardrobeCatalogue Shipped();

    const Skin* FindSkin(int index) const;
    Dye* FindDye(int index);
    const Dye* FindDye(int index) const;
};

} // namespace vellomir
