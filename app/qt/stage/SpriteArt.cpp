#include "stage/SpriteArt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>
#include <QtDebug>

namespace vellomir {

namespace {

std::map<std::string, QPointF> ReadPivots(const QDir& root) {
    std::map<std::string, QPointF> pivots;
    QFile file(root.filePath(QString::fromLatin1(SpriteArt::kPivotFile)));
    if (!file.exists()) {
        return pivots;
    }
    QJsonParseError error{};
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    if (!document.isObject()) {
        qWarning().noquote() << "Sprite pivots not readable:" << file.fileName() << error.errorString();
        return pivots;
    }
    const QJsonObject entries = document.object();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const QJsonArray point = entry.value().toArray();
        if (point.size() != 2 || !point[0].isDouble() || !point[1].isDouble()) {
            qWarning().noquote() << "Sprite pivot of" << entry.key() << "is not [x, y]; centred";
            continue;
        }
        pivots[entry.key().toStdString()] = QPointF(point[0].toDouble(), point[1].toDouble());
    }
    return pivots;
}

QPointF PivotOf(const std::string& id, const std::map<std::string, QPointF>& pivots) {
    QPointF pivot(0.5, 0.5);
    std::size_t longest = 0;
    for (const auto& [prefix, point] : pivots) {
        if (id.starts_with(prefix) && prefix.size() >= longest) {
            longest = prefix.size();
            pivot = point;
        }
    }
    return pivot;
}

} // namespace

SpriteArt SpriteArt::Load(const QString& folder) {
    SpriteArt art;
    const QDir root(QDir(folder).absolutePath()); // ids are relative to the folder however it was named
    const std::map<std::string, QPointF> pivots = ReadPivots(root);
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
        const std::string spriteId = id.toStdString();
        art.pictures_[spriteId] = {file, artPixels / kArtPixelsPerUnit, PivotOf(spriteId, pivots)};
    }
    return art;
}

const SpriteArt::Picture* SpriteArt::Find(const std::string& spriteId) const {
    const auto found = pictures_.find(spriteId);
    return found == pictures_.end() ? nullptr : &found->second;
}

} // namespace vellomir
