/*
 * Builds a table of sprites from the SVG files under a folder, keyed by relative path without the
 * extension. Load first reads two optional JSON files, the pivots and the dye key colours, then
 * visits each SVG and records its path, its size in units, its pivot and whether it contains a key
 * colour. A bad file or entry costs a warning and is passed over, so loading carries on with the
 * rest. Find looks sprites up in the finished table.
 */
#include "stage/SpriteArt.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>
#include <QtDebug>
#include <algorithm>

namespace vellomir {

namespace {

constexpr const char* kRigFile = "rig.svg";

// The JSON object of a file in the art folder; empty when it is missing, with a warning when unreadable.
QJsonObject ReadJsonObject(const QDir& root, const char* name, const char* what) {
    QFile file(root.filePath(QString::fromLatin1(name)));
    if (!file.exists()) {
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    // Also turns away valid JSON whose top level is an array, since the callers look values up by
    // name.
    if (!document.isObject()) {
        qWarning().noquote() << what << "not readable:" << file.fileName() << error.errorString();
        return {};
    }
    return document.object();
}

std::map<std::string, QPointF> ReadPivots(const QDir& root) {
    std::map<std::string, QPointF> pivots;
    const QJsonObject entries = ReadJsonObject(root, SpriteArt::kPivotFile, "Sprite pivots");
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const QJsonArray point = entry.value().toArray();
        if (point.size() != 2 || !point[0].isDouble() || !point[1].isDouble()) {
            qWarning().noquote() << "Sprite pivot of" << entry.key() << "is not [x, y]; centred";
            // Without an entry of its own, the sprite takes the pivot of a shorter matching
            // prefix, or the centre when there is none.
            continue;
        }
        pivots[entry.key().toStdString()] = QPointF(point[0].toDouble(), point[1].toDouble());
    }
    return pivots;
}

std::optional<DyePalette> ReadDyeKeys(const QDir& root) {
    const QJsonObject palette = ReadJsonObject(root, SpriteArt::kPaletteFile, "Art palette");
    // A missing, unreadable or empty palette all arrive here as an empty object and mean no
    // dyeing.
    if (palette.isEmpty()) {
        return std::nullopt;
    }
    const QJsonArray keys = palette.value(QStringLiteral("dyeKeys")).toArray();
    DyePalette colours{};
    for (std::size_t index = 0; index < colours.size(); ++index) {
        // Past the end, at() gives an undefined value, whose empty text is no valid colour, so a
        // short list fails here; the size test is what catches a list that is too long.
        const QColor colour = QColor::fromString(keys.at(static_cast<qsizetype>(index)).toString());
        if (keys.size() != static_cast<qsizetype>(colours.size()) || !colour.isValid()) {
            qWarning().noquote() << "The art palette's dyeKeys are not four colours: dyes draw undyed";
            return std::nullopt;
        }
        colours[index] = colour.rgb();
    }
    return colours;
}

// Searches the SVG source for a key written as "#rrggbb", in either letter case. Art that spells
// the colour another way, such as rgb(...), does not count as holding it.
bool HoldsAKey(const QByteArray& svg, const std::optional<DyePalette>& keys) {
    if (!keys) {
        return false;
    }
    const QString text = QString::fromUtf8(svg);
    return std::any_of(keys->begin(), keys->end(),
                       [&text](QRgb key) { return text.contains(QColor(key).name(), Qt::CaseInsensitive); });
}

// The longest matching prefix wins: with entries "hat" and "hat/tall", the id "hat/tall_red" takes
// the second. Letting equal lengths through matters for an empty prefix, which matches every id
// and so replaces the centre as the default.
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
    // Must come before the loop, where HoldsAKey compares each file with these colours.
    art.dyeKeys_ = ReadDyeKeys(root);
    QDirIterator files(root.path(), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (files.fileName() == QLatin1String(kRigFile)) {
            continue;
        }
        QFile source(file);
        // A file that cannot be opened becomes empty bytes, which the renderer rejects, so both
        // failures end in the same warning.
        const QByteArray svg = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            qWarning().noquote() << "Sprite art not readable:" << file;
            continue;
        }
        QString id = root.relativeFilePath(file);
        // "hats/cap.svg" becomes "hats/cap"; subfolders stay part of the id, which is what pivot
        // prefixes match against.
        id.chop(4); // ".svg"
        // The document's own width and height (its view box when it has none) say how big it is drawn.
        const QSizeF artPixels(renderer.defaultSize());
        // True when either side is zero or less, so each stored size has a positive width and
        // height.
        if (artPixels.isEmpty()) {
            qWarning().noquote() << "Sprite art without a size:" << file;
            continue;
        }
        const std::string spriteId = id.toStdString();
        art.pictures_[spriteId] = {file, artPixels / kArtPixelsPerUnit, PivotOf(spriteId, pivots),
                                   HoldsAKey(svg, art.dyeKeys_)};
    }
    return art;
}

// The result points into pictures_, so it must not outlive this SpriteArt; an unknown id gives
// null.
const SpriteArt::Picture* SpriteArt::Find(const std::string& spriteId) const {
    const auto found = pictures_.find(spriteId);
    return found == pictures_.end() ? nullptr : &found->second;
}

} // namespace vellomir
