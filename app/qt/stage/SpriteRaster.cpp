/*
 * Prepares single pictures outside the atlas, with no state kept between calls. Dyeing edits SVG
 * text and so comes before rasterising, while tinting edits pixels and so comes after it.
 */
#include "stage/SpriteRaster.h"

#include <QColor>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace vellomir {

// Joins the keys into one pattern, then builds the result from the untouched stretches between
// matches and the dye colours. Output is not searched again: if A is red dyed green and B is green
// dyed blue, red text ends green, not blue.
QByteArray DyedSvg(const QByteArray& svg, const DyePalette& keys, const DyePalette& dye) {
    QString pattern;
    for (QRgb key : keys) {
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("|")) +
                   QRegularExpression::escape(QColor(key).name());
    }
    const QRegularExpression anyKey(pattern, QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(svg);
    QString dyed;
    dyed.reserve(text.size());
    qsizetype copiedTo = 0;
    for (auto match = anyKey.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        dyed += QStringView(text).mid(copiedTo, found.capturedStart() - copiedTo);
        // Matches are compared as colours, not text, since the file may write the key in capitals.
        // If two keys are equal, the earlier letter wins.
        const QColor key = QColor::fromString(found.captured());
        for (std::size_t letter = 0; letter < keys.size(); ++letter) {
            if (key.rgb() == QColor(keys[letter]).rgb()) {
                dyed += QColor(dye[letter]).name();
                break;
            }
        }
        copiedTo = found.capturedEnd();
    }
    // Copies what follows the last match, or the whole text when nothing matched.
    dyed += QStringView(text).mid(copiedTo);
    return dyed.toUtf8();
}

QImage RasteriseSvg(const QByteArray& svg, QSize pixels) {
    QSvgRenderer renderer(svg);
    // Callers can test for the null image and fall back to another picture.
    if (!renderer.isValid() || pixels.isEmpty()) {
        return {};
    }
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), pixels));
    return picture;
}

void MultiplyColours(QImage& picture, QRgb tint) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) {
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Premultiplied channels scale like straight ones: (c × a) × t = (c × t) × a.
    const unsigned red = static_cast<unsigned>(qRed(tint));
    const unsigned green = static_cast<unsigned>(qGreen(tint));
    const unsigned blue = static_cast<unsigned>(qBlue(tint));
    // Adding 127 rounds to the nearest value: 200 by 128 gives 25727 / 255 = 100. A factor of 255
    // returns the channel unchanged, and no factor raises it, so colours stay within their alpha
    // as the premultiplied format requires.
    auto scaled = [](unsigned channel, unsigned by) { return (channel * by + 127) / 255; };
    for (int y = 0; y < picture.height(); ++y) {
        // Asking for a writable row detaches shared image data, so other copies of the picture
        // keep their colours.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] =
                qRgba(static_cast<int>(scaled(static_cast<unsigned>(qRed(pixel)), red)),
                      static_cast<int>(scaled(static_cast<unsigned>(qGreen(pixel)), green)),
                      static_cast<int>(scaled(static_cast<unsigned>(qBlue(pixel)), blue)), qAlpha(pixel));
        }
    }
}

} // namespace vellomir
