/*
 * Keeps the latest frame and an atlas that suits it, and hands both to the paint node. The atlas
 * depends on a scale, from view height, camera and device pixel ratio, and on the scenery drawn
 * recently. Missing scenery forces a rebuild at once, while a change of scale alone goes through a
 * timer that restarts with each change. An atlas scale of 0 means none has been built yet. Mouse
 * and touch input leave as signals, shifted by the lift.
 */
#include "stage/StageItem.h"

#include "stage/StageNode.h"

#include <QQuickWindow>
#include <QtDebug>
#include <algorithm>

namespace vellomir {

namespace {
// Waits for a window drag to settle before drawing the art again at the new size.
constexpr int kAtlasRebuildDelayMs = 150;
// The smallest scale the art is drawn at, for a view too small to play in.
constexpr double kSmallestAtlasScale = 16;
// A zone's scenery stays in the atlas this many frames after it was last drawn: through a cross-fade
// and a little beyond, so a zone is not rasterised again while it is still fading out.
constexpr long long kSceneryKeptFrames = 600;
} // namespace

StageItem::StageItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph does not call updatePaintNode for the item.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    atlasRebuild_.setSingleShot(true);
    atlasRebuild_.setInterval(kAtlasRebuildDelayMs);
    connect(&atlasRebuild_, &QTimer::timeout, this, &StageItem::RebuildAtlas);
}

void StageItem::SetArt(SpriteArt art) {
    art_ = std::move(art);
    // The empty atlas has scale 0, which no wanted scale equals, so the next rebuild cannot be
    // skipped as unnecessary.
    atlas_ = SpriteAtlas{};
    reportedMissing_.clear();
    if (!size().isEmpty()) {
        RebuildAtlas();
    }
}

void StageItem::ShowFrame(StageFrame frame) {
    // Unchanged frames count too, since scenery ages by frames shown, not by redraws.
    ++framesShown_;
    if (frame == frame_ && atlas_.pixelsPerUnit() != 0) {
        // A still scene must keep stamping its scenery, or its groups would age out while on
        // screen.
        NoteSceneryDrawn();
        return; // nothing moved: the picture on screen is still right
    }
    // Compared before the move below replaces the old camera. The scenery check comes after it,
    // because it reads the stored frame.
    const bool cameraZoomed = frame.camera.orthographicSize != frame_.camera.orthographicSize;
    frame_ = std::move(frame);
    const bool newScenery = NoteSceneryDrawn();
    if ((atlas_.pixelsPerUnit() == 0 || newScenery) && !size().isEmpty()) {
        // A zone appears (or the first frame): its pictures must be there before it is drawn.
        RebuildAtlas();
    } else if (cameraZoomed) {
        ScheduleAtlasRebuild();
    }
    update();
}

// The camera sees twice its half height: 1080 pixels at size 5 make 108 per unit, or 216 at a
// device ratio of 2. A view 100 high would give 10 and is raised to 16.
double StageItem::AtlasScaleFor(double viewHeight, double orthographicSize, double devicePixelRatio) {
    if (viewHeight <= 0 || orthographicSize <= 0) {
        return kSmallestAtlasScale;
    }
    return std::max(kSmallestAtlasScale,
                    viewHeight / (2 * orthographicSize) * std::max(1.0, devicePixelRatio));
}

double StageItem::WantedAtlasScale() const {
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    return AtlasScaleFor(height(), frame_.camera.orthographicSize, ratio);
}

// The loop runs on after finding a missing group, so that every group in the frame is stamped
// before a rebuild asks which are recent.
bool StageItem::NoteSceneryDrawn() {
    bool missing = false;
    for (const StageSprite& sprite : frame_.sprites) {
        const std::string group = SpriteAtlas::SceneryGroupOf(sprite.spriteId);
        if (!group.empty()) {
            sceneryLastDrawn_[group] = framesShown_;
            missing = missing || !atlas_.groups().contains(group);
        }
    }
    return missing;
}

std::set<std::string> StageItem::RecentScenery() const {
    std::set<std::string> groups;
    for (const auto& [group, lastDrawn] : sceneryLastDrawn_) {
        if (framesShown_ - lastDrawn <= kSceneryKeptFrames) {
            groups.insert(group);
        }
    }
    return groups;
}

void StageItem::RebuildAtlas() {
    const double scale = WantedAtlasScale();
    std::set<std::string> groups = RecentScenery();
    // A superset is enough: groups that have aged out do not cause a rebuild by themselves and
    // leave with the next one. `std::includes` needs sorted ranges, which the sets provide.
    if (scale == atlas_.pixelsPerUnit() &&
        std::includes(atlas_.groups().begin(), atlas_.groups().end(), groups.begin(), groups.end())) {
        return;
    }
    atlas_ = SpriteAtlas::Build(art_, scale, groups);
    // The paint node compares this number with its own to know when its textures must be uploaded
    // again.
    ++atlasGeneration_;
    update();
}

void StageItem::ScheduleAtlasRebuild() {
    if (WantedAtlasScale() != atlas_.pixelsPerUnit()) {
        atlasRebuild_.start();
    }
}

// Qt blocks the GUI thread during this call, so the frame and atlas can be read here without a
// lock. The scene graph owns the returned node and passes it back next time; null means a new one
// is needed.
QSGNode* StageItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<StageNode*>(oldNode);
    if (node == nullptr) {
        node = new StageNode(*window());
    }
    node->Update(frame_, art_, atlas_, atlasGeneration_, Projection(), size(),
                 [this](const std::string& spriteId) {
                     // Insertion succeeds once per id, so a missing sprite warns once, not every
                     // frame, until new art is set.
                     if (reportedMissing_.insert(spriteId).second) {
                         qWarning().noquote() << "No art for sprite" << QString::fromStdString(spriteId);
                     }
                 });
    return node;
}

void StageItem::SetLift(double lift) {
    if (lift == lift_) {
        return;
    }
    lift_ = lift;
    update();
    emit liftChanged();
}

void StageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        // With no atlas there is nothing to show, so the first size builds at once; later sizes
        // keep the old atlas until the timer fires.
        if (atlas_.pixelsPerUnit() == 0) {
            RebuildAtlas();
        } else {
            ScheduleAtlasRebuild();
        }
        update();
    }
}

void StageItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The ratio changes when the window moves to a screen of another density, which alters the
    // wanted scale though the item's size stays the same.
    if (change == ItemDevicePixelRatioHasChanged) {
        ScheduleAtlasRebuild();
    }
}

void StageItem::mousePressEvent(QMouseEvent* event) {
    // The stage is drawn `lift_` pixels higher, so adding it undoes the shift: with a lift of 40,
    // a press at y 300 is reported at 340.
    emit pointerPressed(0, event->position() + QPointF(0, lift_));
    event->accept();
}

void StageItem::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(0, event->position() + QPointF(0, lift_));
}

void StageItem::mouseReleaseEvent(QMouseEvent* event) {
    emit pointerReleased(0, event->position() + QPointF(0, lift_));
}

void StageItem::touchEvent(QTouchEvent* event) {
    for (const QEventPoint& point : event->points()) {
        // Touch ids are kept apart from the mouse's pointer 0.
        const int pointerId = point.id() + 1;
        switch (point.state()) {
        case QEventPoint::Pressed:
            emit pointerPressed(pointerId, point.position() + QPointF(0, lift_));
            break;
        case QEventPoint::Updated:
            emit pointerMoved(pointerId, point.position() + QPointF(0, lift_));
            break;
        case QEventPoint::Released:
            emit pointerReleased(pointerId, point.position() + QPointF(0, lift_));
            break;
        // A finger that rests while another moves arrives in the same event and sends no signal.
        default:
            break;
        }
    }
    // An unaccepted touch could come back as a synthesised mouse event and be reported a second
    // time as pointer 0.
    event->accept();
}

} // namespace vellomir
