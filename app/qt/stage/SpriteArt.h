#pragma once

#include <QSizeF>
#include <QString>
#include <map>
#include <string>

namespace vellomir {

/// The sprite pictures on disk: every SVG under the art folder, known by its path relative to that folder
/// without the ".svg" ("ninja/run-1"). This is the id a sprite renderer names.
class SpriteArt {
public:
    /// Drawn sizes in the SVG files are in art pixels; this many make one world unit on the stage.
    static constexpr double kArtPixelsPerUnit = 100.0;

    struct Picture {
        QString file;
        QSizeF worldSize; ///< in world units, from the picture's own size
    };

    /// Reads every SVG under `folder`; a file the SVG reader refuses is left out with a warning.
    static SpriteArt Load(const QString& folder);

    const std::map<std::string, Picture>& pictures() const { return pictures_; }
    const Picture* Find(const std::string& spriteId) const;

private:
    std::map<std::string, Picture> pictures_;
};

} // namespace vellomir
