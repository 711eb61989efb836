#pragma once

#include "stage/StageFrame.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <map>
#include <optional>
#include <string>

namespace vellomir {

/// The sprite pictures on disk: every SVG under the art folder, known by its path relative to that folder
/// without the ".svg" ("ninja/run-1"). This is the id a sprite renderer names. A character's rig
/// ("rig.svg", the figure its animation frames are posed from) is a source, not a sprite.
class SpriteArt {
public:
    /// Drawn sizes in the SVG files are in art pixels; this many make one world unit on the stage.
    static constexpr double kArtPixelsPerUnit = 100.0;

    /// The file that says where each picture is held: "pivots.json" in the art folder, an object from id
    /// prefixes to [x, y], the fractions of the picture's width from its left and of its height from its
    /// top ("ninja/": [0.5, 1] holds every ninja sprite by its feet). The longest prefix wins; a picture
    /// no prefix names is held by its centre.
    static constexpr const char* kPivotFile = "pivots.json";
    /// The file that names the dye key colours: "palette.json" in the art folder, whose "dyeKeys" lists
    /// the four "#RRGGBB" colours A, B, C and D that a dye replaces.
    static constexpr const char* kPaletteFile = "palette.json";

    struct Picture {
        QString file;
        QSizeF worldSize;        ///< in world units, from the picture's own size
        QPointF pivot{0.5, 0.5}; ///< the point its position names, as fractions from its top left
        bool dyeable = false;    ///< its SVG text holds a dye key colour, so a dye changes it
    };

    /// Reads every SVG under `folder`; a file the SVG reader refuses is left out with a warning, and so is a
    /// pivot or palette file that cannot be read.
    static SpriteArt Load(const QString& folder);

    const std::map<std::string, Picture>& pictures() const { return pictures_; }
    const Picture* Find(const std::string& spriteId) const;
    /// The key colours a dye replaces; none when the art folder names none.
    const std::optional<DyePalette>& dyeKeys() const { return dyeKeys_; }

private:
    std::map<std::string, Picture> pictures_;
    std::optional<DyePalette> dyeKeys_;
};

} // namespace vellomir
