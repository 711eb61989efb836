/*
 * Serves character pictures to QML as images rasterised from SVG art. Source writes an address
 * holding the sprite's id and, optionally, its dye colours; requestImage takes that address apart,
 * recolours the SVG text when it can, and draws it at the size wanted. The two must agree on the
 * format.
 */
#include "menus/LookImageProvider.h"

#include "stage/SpriteRaster.h"

#include <QColor>
#include <QFile>
#include <QStringList>

namespace vellomir {

namespace {
// Without a size asked for, two art pixels for each of the picture's own.
constexpr double kDefaultScale = 2.0;
} // namespace

LookImageProvider::LookImageProvider(SpriteArt art)
    : QQuickImageProvider(QQuickImageProvider::Image), art_(std::move(art)) {}

QString LookImageProvider::Source(const std::string& spriteId, const DyePalette& dye) {
    QStringList colours;
    for (QRgb colour : dye) {
        // name() gives "#rrggbb"; the "#" is dropped because in a URL it would start the fragment,
        // and requestImage puts it back.
        colours << QColor(colour).name().mid(1);
    }
    return QStringLiteral("image://%1/%2?%3")
        .arg(QLatin1String(kName), QString::fromStdString(spriteId), colours.join(QLatin1Char(',')));
}

QString LookImageProvider::Source(const std::string& spriteId) {
    return QStringLiteral("image://%1/%2").arg(QLatin1String(kName), QString::fromStdString(spriteId));
}

QImage LookImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype query = id.indexOf(QLatin1Char('?'));
    // With no "?" the query position is -1, and left(-1) returns the whole id.
    const std::string spriteId = id.left(query).toStdString();
    const SpriteArt::Picture* picture = art_.Find(spriteId);
    if (picture == nullptr) {
        return {};
    }
    QFile file(picture->file);
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QStringList colours = query < 0 ? QStringList() : id.mid(query + 1).split(QLatin1Char(','));
    // Recoloured only with exactly four colours and known dye keys; otherwise the art keeps its
    // own.
    if (colours.size() == 4 && art_.dyeKeys()) {
        DyePalette dye{};
        for (std::size_t letter = 0; letter < dye.size(); ++letter) {
            dye[letter] = QColor(QLatin1Char('#') + colours[static_cast<qsizetype>(letter)]).rgb();
        }
        svg = DyedSvg(svg, *art_.dyeKeys(), dye);
    }
    const QSizeF natural = picture->worldSize * SpriteArt::kArtPixelsPerUnit * kDefaultScale;
    QSize pixels = natural.toSize();
    if (requestedSize.width() > 0 || requestedSize.height() > 0) {
        // Fit inside what was asked for, keeping the picture's shape.
        QSizeF bound(requestedSize.width() > 0 ? requestedSize.width() : natural.width() * 100,
                     requestedSize.height() > 0 ? requestedSize.height() : natural.height() * 100);
        // A side not asked for is bounded at 100 times its natural length, so the other decides:
        // 200x100 art asked for at width 50 comes out 50x25.
        pixels = natural.scaled(bound, Qt::KeepAspectRatio).toSize();
    }
    // At least one pixel each way, as rounding a very thin picture could give zero.
    QImage image = RasteriseSvg(svg, pixels.expandedTo(QSize(1, 1)));
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

} // namespace vellomir
