#include "stage/SpriteArt.h"

#include <QDir>
#include <QDirIterator>
#include <QSvgRenderer>
#include <QtDebug>

namespace vellomir {

SpriteArt SpriteArt::Load(const QString& folder) {
    SpriteArt art;
    const QDir root(QDir(folder).absolutePath()); // ids are relative to the folder however it was named
    QDirIterator files(root.path(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            qWarning().noquote() << "Sprite art not readable:" << file;
            continue;
        }
        QString id = root.relativeFilePath(file);
        id.chop(4); // ".svg"
        // The document's own width and height (its view box when it has none) say how big it is drawn.
        const QSizeF artPixels(renderer.defaultSize());
        if (artPixels.isEmpty()) {
            qWarning().noquote() << "Sprite art without a size:" << file;
            continue;
        }
        art.pictures_[id.toStdString()] = {file, artPixels / kArtPixelsPerUnit};
    }
    return art;
}

const SpriteArt::Picture* SpriteArt::Find(const std::string& spriteId) const {
    const auto found = pictures_.find(spriteId);
    return found == pictures_.end() ? nullptr : &found->second;
}

} // namespace vellomir
