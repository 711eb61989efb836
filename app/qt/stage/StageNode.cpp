#include "stage/StageNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {
struct TileGrid {
    int columns = 1;
    int rows = 1;
    QSizeF area; ///< the sprite's whole drawn area in its own units
};

TileGrid GridFor(const StageSprite& sprite) {
    if (sprite.tiledSize.isEmpty()) {
        return {1, 1, sprite.size};
    }
    // A sliver below a thousandth of a picture is rounding, not another tile.
    auto count = [](double area, double picture) {
        return std::max(1, static_cast<int>(std::ceil(area / picture - 1e-3)));
    };
    return {count(sprite.tiledSize.width(), sprite.size.width()),
            count(sprite.tiledSize.height(), sprite.size.height()), sprite.tiledSize};
}
} // namespace

StageNode::StageNode(QQuickWindow& window) : window_(window), background_(window.createRectangleNode()) {
    appendChildNode(background_);
}

StageNode::~StageNode() = default;

void StageNode::Update(const StageFrame& frame, const SpriteAtlas& atlas, int atlasGeneration,
                       const StageProjection& projection, QSizeF viewSize,
                       const std::function<void(const std::string&)>& reportMissing) {
    background_->setRect(QRectF(QPointF(0, 0), viewSize));
    background_->setColor(frame.camera.background);
    if (atlasGeneration != atlasGeneration_) {
        UploadAtlas(atlas, atlasGeneration);
    }

    std::size_t used = 0;
    for (const StageSprite& sprite : frame.sprites) {
        if (sprite.alpha <= 0 || sprite.size.isEmpty() || sprite.scale.width() == 0 ||
            sprite.scale.height() == 0) {
            continue;
        }
        const SpriteAtlas::Entry* entry = atlas.Find(sprite.spriteId);
        if (entry == nullptr) {
            reportMissing(sprite.spriteId);
            continue;
        }
        Place(SpriteNodesAt(used), sprite, *entry, projection);
        ++used;
    }
    while (sprites_.size() > used) {
        delete sprites_.back().transform; // takes its opacity and tile nodes with it
        sprites_.pop_back();
    }
    drawnSprites_ = static_cast<int>(used);
}

void StageNode::UploadAtlas(const SpriteAtlas& atlas, int atlasGeneration) {
    std::vector<std::unique_ptr<QSGTexture>> textures;
    for (const QImage& page : atlas.pages()) {
        std::unique_ptr<QSGTexture> texture(
            window_.createTextureFromImage(page, QQuickWindow::TextureHasAlphaChannel));
        texture->setFiltering(QSGTexture::Linear);
        textures.push_back(std::move(texture));
    }
    // Every sprite is placed again below, so no quad keeps a texture of the old atlas.
    for (SpriteNodes& nodes : sprites_) {
        delete nodes.transform;
    }
    sprites_.clear();
    textures_ = std::move(textures);
    atlasGeneration_ = atlasGeneration;
}

StageNode::SpriteNodes& StageNode::SpriteNodesAt(std::size_t index) {
    if (index < sprites_.size()) {
        return sprites_[index];
    }
    SpriteNodes nodes;
    nodes.transform = new QSGTransformNode;
    nodes.opacity = new QSGOpacityNode;
    nodes.transform->appendChildNode(nodes.opacity);
    appendChildNode(nodes.transform);
    sprites_.push_back(nodes);
    return sprites_.back();
}

void StageNode::SetTileCount(SpriteNodes& nodes, std::size_t count, QSGTexture* texture) {
    while (nodes.tiles.size() < count) {
        QSGImageNode* tile = window_.createImageNode();
        tile->setFiltering(QSGTexture::Linear);
        tile->setTexture(texture); // the software renderer reads it the moment the node joins the tree
        nodes.opacity->appendChildNode(tile);
        nodes.tiles.push_back(tile);
    }
    while (nodes.tiles.size() > count) {
        delete nodes.tiles.back();
        nodes.tiles.pop_back();
    }
}

void StageNode::Place(SpriteNodes& nodes, const StageSprite& sprite, const SpriteAtlas::Entry& entry,
                      const StageProjection& projection) {
    nodes.transform->setMatrix(QMatrix4x4(projection.SpriteTransform(sprite)));
    nodes.opacity->setOpacity(std::min(1.0f, sprite.alpha));

    const QSizeF picture = sprite.size;
    const TileGrid grid = GridFor(sprite);
    // The pivot, where the sprite's position lies, is the same point of the whole area as of one picture.
    const QPointF areaTopLeft(-entry.pivot.x() * grid.area.width(), -entry.pivot.y() * grid.area.height());
    QSGTexture* texture = textures_[static_cast<std::size_t>(entry.page)].get();
    SetTileCount(nodes, static_cast<std::size_t>(grid.columns * grid.rows), texture);
    std::size_t tileIndex = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Tiles run from the area's top left; the last column and row are cut to fit.
            const double left = column * picture.width();
            const double top = row * picture.height();
            const double width = std::min(picture.width(), grid.area.width() - left);
            const double height = std::min(picture.height(), grid.area.height() - top);
            const QRectF rect(areaTopLeft.x() + left, areaTopLeft.y() + top, width, height);
            const QRectF source(entry.pixels.topLeft(),
                                QSizeF(entry.pixels.width() * width / picture.width(),
                                       entry.pixels.height() * height / picture.height()));
            QSGImageNode* tile = nodes.tiles[tileIndex++];
            tile->setTexture(texture);
            tile->setSourceRect(source);
            tile->setRect(rect);
        }
    }
}

} // namespace vellomir
