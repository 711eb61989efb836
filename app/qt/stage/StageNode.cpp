#include "stage/StageNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {
// A look not drawn for this many frames (ten seconds at 60 a second) lets its picture go.
constexpr long long kVariantFramesKept = 600;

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
bool DrawnAtOwnSize(const QTransform& transform, QSizeF pictureSize, QSizeF sourcePixels) {
    // Upright and unmirrored only: a mirror or a turn needs the transform.
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) {
        return false;
    }
    // The atlas rounds every picture up to whole pixels, so its own size is within a pixel of the drawn one.
    return std::abs(pictureSize.width() * transform.m11() - sourcePixels.width()) < 1 &&
           std::abs(pictureSize.height() * transform.m22() - sourcePixels.height()) < 1;
}
} // namespace

StageNode::StageNode(QQuickWindow& window) : window_(window), background_(window.createRectangleNode()) {
    appendChildNode(background_);
}

StageNode::~StageNode() = default;

void StageNode::Update(const StageFrame& frame, const SpriteArt& art, const SpriteAtlas& atlas,
                       int atlasGeneration, const StageProjection& projection, QSizeF viewSize,
                       const std::function<void(const std::string&)>& reportMissing) {
    background_->setRect(QRectF(QPointF(0, 0), viewSize));
    background_->setColor(frame.camera.background);
    if (atlasGeneration != atlasGeneration_) {
        UploadAtlas(atlas, atlasGeneration);
    }
    ++updates_;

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
        const auto [texture, source] = PictureOf(sprite, art, atlas, *entry);
        Place(SpriteNodesAt(used), sprite, entry->pivot, texture, source, projection);
        ++used;
    }
    while (sprites_.size() > used) {
        delete sprites_.back().transform; // takes its opacity and tile nodes with it
        sprites_.pop_back();
    }
    drawnSprites_ = static_cast<int>(used);
    // Every quad left in the tree took its texture this frame, so an unused look can go.
    variants_.ForgetUnusedBefore(updates_ - kVariantFramesKept);
}

std::pair<QSGTexture*, QRectF> StageNode::PictureOf(const StageSprite& sprite, const SpriteArt& art,
                                                    const SpriteAtlas& atlas,
                                                    const SpriteAtlas::Entry& entry) {
    const SpriteArt::Picture* picture = art.Find(sprite.spriteId);
    const SpriteLook look = picture != nullptr ? SpriteLook::Of(sprite, *picture) : SpriteLook{};
    if (!look.IsPlain()) {
        if (SpriteVariants::Variant* variant = variants_.Get(sprite.spriteId, look, art, atlas, updates_)) {
            if (variant->texture == nullptr) {
                variant->texture.reset(
                    window_.createTextureFromImage(variant->picture, QQuickWindow::TextureHasAlphaChannel));
                variant->texture->setFiltering(QSGTexture::Linear);
            }
            return {variant->texture.get(), QRectF(QPointF(0, 0), variant->picture.size())};
        }
    }
    return {textures_[static_cast<std::size_t>(entry.page)].get(), entry.pixels};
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
    variants_.Clear();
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

void StageNode::Place(SpriteNodes& nodes, const StageSprite& sprite, QPointF pivot, QSGTexture* texture,
                      QRectF source, const StageProjection& projection) {
    const QTransform transform = projection.SpriteTransform(sprite);
    const bool atOwnSize = DrawnAtOwnSize(transform, sprite.size, source.size());
    // A picture drawn at its own size goes to whole device pixels with no transform: the renderer then
    // copies its rows instead of resampling them, and the copy is the picture exactly as rasterised.
    nodes.transform->setMatrix(atOwnSize ? QMatrix4x4() : QMatrix4x4(transform));
    nodes.opacity->setOpacity(std::min(1.0f, sprite.alpha));

    const QSizeF picture = sprite.size;
    const TileGrid grid = GridFor(sprite);
    // The pivot, where the sprite's position lies, is the same point of the whole area as of one picture.
    const QPointF areaTopLeft(-pivot.x() * grid.area.width(), -pivot.y() * grid.area.height());
    SetTileCount(nodes, static_cast<std::size_t>(grid.columns * grid.rows), texture);
    std::size_t tileIndex = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Tiles run from the area's top left; the last column and row are cut to fit.
            const double left = column * picture.width();
            const double top = row * picture.height();
            const double width = std::min(picture.width(), grid.area.width() - left);
            const double height = std::min(picture.height(), grid.area.height() - top);
            QRectF rect(areaTopLeft.x() + left, areaTopLeft.y() + top, width, height);
            QRectF cut(source.topLeft(), QSizeF(source.width() * width / picture.width(),
                                                source.height() * height / picture.height()));
            if (atOwnSize) {
                cut.setSize(QSizeF(std::round(cut.width()), std::round(cut.height())));
                const QPointF topLeft = transform.map(rect.topLeft());
                rect = QRectF(QPointF(std::round(topLeft.x()), std::round(topLeft.y())), cut.size());
            }
            QSGImageNode* tile = nodes.tiles[tileIndex++];
            tile->setTexture(texture);
            tile->setFiltering(atOwnSize ? QSGTexture::Nearest : QSGTexture::Linear);
            tile->setSourceRect(cut);
            tile->setRect(rect);
        }
    }
}

} // namespace vellomir
