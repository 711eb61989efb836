#include "stage/StageItem.h"

#include "stage/StageNode.h"

#include <QQuickWindow>
#include <QtDebug>
#include <cmath>

namespace vellomir {

namespace {
// Waits for a window drag to settle before drawing the art again at the new size.
constexpr int kAtlasRebuildDelayMs = 150;
// The atlas scale moves in steps of a half octave.
constexpr double kSmallestAtlasScale = 16;
} // namespace

StageItem::StageItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    atlasRebuild_.setSingleShot(true);
    atlasRebuild_.setInterval(kAtlasRebuildDelayMs);
    connect(&atlasRebuild_, &QTimer::timeout, this, &StageItem::RebuildAtlas);
}

void StageItem::SetArt(SpriteArt art) {
    art_ = std::move(art);
    atlas_ = SpriteAtlas{};
    reportedMissing_.clear();
    if (!size().isEmpty()) {
        RebuildAtlas();
    }
}

void StageItem::ShowFrame(StageFrame frame) {
    const bool cameraZoomed = frame.camera.orthographicSize != frame_.camera.orthographicSize;
    frame_ = std::move(frame);
    if (atlas_.pixelsPerUnit() == 0 && !size().isEmpty()) {
        RebuildAtlas();
    } else if (cameraZoomed) {
        ScheduleAtlasRebuild();
    }
    update();
}

double StageItem::AtlasScaleFor(double viewHeight, double orthographicSize, double devicePixelRatio) {
    if (viewHeight <= 0 || orthographicSize <= 0) {
        return kSmallestAtlasScale;
    }
    const double wanted = viewHeight / (2 * orthographicSize) * std::max(1.0, devicePixelRatio);
    const double halfOctaves = std::ceil(std::log2(wanted / kSmallestAtlasScale) * 2 - 1e-9);
    return kSmallestAtlasScale * std::exp2(std::max(0.0, halfOctaves) / 2);
}

double StageItem::WantedAtlasScale() const {
    const double ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    return AtlasScaleFor(height(), frame_.camera.orthographicSize, ratio);
}

void StageItem::RebuildAtlas() {
    const double scale = WantedAtlasScale();
    if (scale == atlas_.pixelsPerUnit()) {
        return;
    }
    atlas_ = SpriteAtlas::Build(art_, scale);
    ++atlasGeneration_;
    update();
}

void StageItem::ScheduleAtlasRebuild() {
    if (WantedAtlasScale() != atlas_.pixelsPerUnit()) {
        atlasRebuild_.start();
    }
}

QSGNode* StageItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
    auto* node = static_cast<StageNode*>(oldNode);
    if (node == nullptr) {
        node = new StageNode(*window());
    }
    node->Update(frame_, art_, atlas_, atlasGeneration_, Projection(), size(),
                 [this](const std::string& spriteId) {
                     if (reportedMissing_.insert(spriteId).second) {
                         qWarning().noquote() << "No art for sprite" << QString::fromStdString(spriteId);
                     }
                 });
    return node;
}

void StageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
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
    if (change == ItemDevicePixelRatioHasChanged) {
        ScheduleAtlasRebuild();
    }
}

void StageItem::mousePressEvent(QMouseEvent* event) {
    emit pointerPressed(0, event->position());
    event->accept();
}

void StageItem::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved(0, event->position());
}

void StageItem::mouseReleaseEvent(QMouseEvent* event) {
    emit pointerReleased(0, event->position());
}

void StageItem::touchEvent(QTouchEvent* event) {
    for (const QEventPoint& point : event->points()) {
        // Touch ids are kept apart from the mouse's pointer 0.
        const int pointerId = point.id() + 1;
        switch (point.state()) {
        case QEventPoint::Pressed:
            emit pointerPressed(pointerId, point.position());
            break;
        case QEventPoint::Updated:
            emit pointerMoved(pointerId, point.position());
            break;
        case QEventPoint::Released:
            emit pointerReleased(pointerId, point.position());
            break;
        default:
            break;
        }
    }
    event->accept();
}

} // namespace vellomir
