#pragma once

#include "stage/SpriteArt.h"
#include "stage/SpriteAtlas.h"
#include "stage/StageFrame.h"
#include "stage/StageProjection.h"

#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <set>
#include <string>

namespace vellomir {

/// The stage: draws the game's sprites through its camera with the scene graph, from one texture atlas
/// rasterised at the display's scale. It holds no game state; it shows the last frame it was given, and
/// reports presses on the stage (not on the menus above it) in its own coordinates.
class StageItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Pixels the run is drawn higher than the camera frames it (the portrait menu sheet lifts it into
    /// sight); presses are reported where the camera sees them.
    Q_PROPERTY(double lift READ lift WRITE SetLift NOTIFY liftChanged)

public:
    explicit StageItem(QQuickItem* parent = nullptr);

    /// The pictures to draw from; the atlas is rasterised from them for the current scale.
    void SetArt(SpriteArt art);
    /// Shows this frame at the next redraw; a frame like the one on screen draws nothing.
    void ShowFrame(StageFrame frame);
    const StageFrame& frame() const { return frame_; }
    StageProjection Projection() const { return StageProjection(frame_.camera, size(), lift_); }
    double lift() const { return lift_; }
    void SetLift(double lift);
    /// The rasterised atlas in use (empty before the first frame at a known size).
    const SpriteAtlas& atlas() const { return atlas_; }

    /// Device pixels per world unit for a view of this height: exactly the view's, so that pictures are
    /// drawn at their own size. Scaling every full-screen layer each frame costs the software renderer
    /// most of its time (18 ms a frame against 11); a resize rasterises the art again once it settles.
    static double AtlasScaleFor(double viewHeight, double orthographicSize, double devicePixelRatio);

signals:
    void liftChanged();
    void pointerPressed(int pointerId, QPointF viewPosition);
    void pointerMoved(int pointerId, QPointF viewPosition);
    void pointerReleased(int pointerId, QPointF viewPosition);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    double WantedAtlasScale() const;
    void RebuildAtlas();
    /// Notes the scenery this frame draws; true when the atlas lacks some of it.
    bool NoteSceneryDrawn();
    /// The scenery groups drawn within the last `kSceneryKeptFrames` frames.
    std::set<std::string> RecentScenery() const;
    void ScheduleAtlasRebuild();

    SpriteArt art_;
    SpriteAtlas atlas_;
    int atlasGeneration_ = 0;
    StageFrame frame_;
    QTimer atlasRebuild_;
    std::set<std::string> reportedMissing_;
    /// The frame each scenery group (a zone, a weather) was last drawn in.
    std::map<std::string, long long> sceneryLastDrawn_;
    long long framesShown_ = 0;
    double lift_ = 0;
};

} // namespace vellomir
