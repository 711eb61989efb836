#pragma once

#include <QQuickImageProvider>
#include <QString>

namespace vellomir {

/// The interface icons drawn at the size they are shown: "image://icon/<pixels>/<file>" is the icon file's
/// SVG rasterised to a square of that many pixels. A rich text's inline icon reads its picture at the
/// drawing's own size (a 512-pixel SVG), so without this every frame would shrink it again.
class IconImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* kName = "icon";

    /// `iconFolder` is the folder of the icon files.
    explicit IconImageProvider(QString iconFolder);

    /// The address of the icon file `file` drawn `pixels` across.
    static QString Source(int pixels, const QString& file);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage Draw(const QString& id, QSize requestedSize) const;

    QString iconFolder_;
};

} // namespace vellomir
