#pragma once

#include "stage/SpriteArt.h"

#include <QQuickImageProvider>

namespace vellomir {

/// Pictures of the runner's looks for the choice menus: "image://look/<sprite id>?<A>,<B>,<C>,<D>" is the
/// sprite in the dye whose four colours are written as "rrggbb", drawn at the size the image asks for.
class LookImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* kName = "look";

    explicit LookImageProvider(SpriteArt art);

    /// The address of a sprite in a dye, for an Image's source.
    static QString Source(const std::string& spriteId, const DyePalette& dye);
    /// The address of a sprite in its own colours.
    static QString Source(const std::string& spriteId);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    SpriteArt art_;
};

} // namespace vellomir
