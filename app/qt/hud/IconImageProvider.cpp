#include "hud/IconImageProvider.h"

#include "stage/SpriteRaster.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace vellomir {

namespace {
// A picture no larger than a window is ever asked for; a damaged address must not allocate gigabytes.
constexpr int kLargestPixels = 4096;
} // namespace

IconImageProvider::IconImageProvider(QString iconFolder)
    : QQuickImageProvider(QQuickImageProvider::Image), iconFolder_(std::move(iconFolder)) {}

QString IconImageProvider::Source(int pixels, const QString& file) {
    return QStringLiteral("image://%1/%2/%3").arg(QLatin1String(kName)).arg(std::max(1, pixels)).arg(file);
}

QImage IconImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage image = Draw(id, requestedSize);
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

QImage IconImageProvider::Draw(const QString& id, QSize requestedSize) const {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    bool ok = false;
    int pixels = slash > 0 ? id.left(slash).toInt(&ok) : 0;
    const QString file = id.mid(slash + 1);
    // Only a file of the icon folder itself, never a path out of it.
    if (!ok || pixels <= 0 || file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(u'\\')) {
        return {};
    }
    if (requestedSize.width() > 0) {
        pixels = requestedSize.width();
    }
    QFile svg(QDir(iconFolder_).filePath(file));
    if (!svg.open(QIODevice::ReadOnly)) {
        return {};
    }
    return RasteriseSvg(svg.readAll(),
                        QSize(std::min(pixels, kLargestPixels), std::min(pixels, kLargestPixels)));
}

} // namespace vellomir
