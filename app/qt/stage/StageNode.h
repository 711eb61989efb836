#pragma once

#include "stage/SpriteArt.h"
#include "stage/SpriteAtlas.h"
#include "stage/SpriteVariants.h"
#include "stage/StageFrame.h"
#include "stage/StageProjection.h"

#include <QSGNode>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QQuickWindow;
class QSGImageNode;
class QSGOpacityNode;
class QSGRectangleNode;
class QSGTexture;
class QSGTransformNode;

namespace vellomir {

/// The scene-graph tree of the stage: a background and, per sprite, a transform, an opacity and the
/// textured quads that cut its picture out of the atlas. The nodes are kept from frame to frame and only
/// their values change, so a full stage costs no allocations while it runs. Sprites in a dye or a tint
/// draw from pictures of their own (`SpriteVariants`), which both the GPU and the software renderer show
/// the same way.
class StageNode : public QSGNode {
public:
    explicit StageNode(QQuickWindow& window);
    ~StageNode() override;

    /// Brings the tree to this frame. `atlasGeneration` tells when the atlas pages changed and the
    /// textures must be made again. Sprites whose art is missing are left out and reported.
    void Update(const StageFrame& frame, const SpriteArt& art, const SpriteAtlas& atlas, int atlasGeneration,
                const StageProjection& projection, QSizeF viewSize,
                const std::function<void(const std::string&)>& reportMissing);

    int drawnSpriteCount() const { return drawnSprites_; }

private:
    struct SpriteNodes {
        QSGTransformNode* transform = nullptr;
        QSGOpacityNode* opacity = nullptr;
        std::vector<QSGImageNode*> tiles;
    };

    void UploadAtlas(const SpriteAtlas& atlas, int atlasGeneration);
    SpriteNodes& SpriteNodesAt(std::size_t index);
    void SetTileCount(SpriteNodes& nodes, std::size_t count, QSGTexture* texture);
    /// The texture and the part of it that show the sprite in its look.
    std::pair<QSGTexture*, QRectF> PictureOf(const StageSprite& sprite, const SpriteArt& art,
                                             const SpriteAtlas& atlas, const SpriteAtlas::Entry& entry);
    void Place(SpriteNodes& nodes, const StageSprite& sprite, QPointF pivot, QSGTexture* texture,
               QRectF source, const StageProjection& projection);

    QQuickWindow& window_;
    QSGRectangleNode* background_;
    std::vector<std::unique_ptr<QSGTexture>> textures_;
    int atlasGeneration_ = -1;
    std::vector<SpriteNodes> sprites_;
    int drawnSprites_ = 0;
    SpriteVariants variants_;
    long long updates_ = 0;
};

} // namespace vellomir
