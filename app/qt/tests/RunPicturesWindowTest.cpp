#include "HudWindow.h"

#include <QQuickItem>
#include <cmath>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

/// Every picture on screen drawn larger or smaller than the picture it was made as: the software renderer
/// resamples those every frame, where a picture at its own size is a plain copy.
void ExpectPicturesAtTheirOwnSize(QQuickItem* item, QRectF window, const QString& where) {
    if (!item->isVisible() || item->opacity() == 0) {
        return;
    }
    if (item->inherits("QQuickImage") && !item->property("source").toString().isEmpty()) {
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const double drawnWidth = item->property("paintedWidth").toDouble();
        const double drawnHeight = item->property("paintedHeight").toDouble();
        if (window.intersects(shown)) {
            EXPECT_NEAR(drawnWidth, item->implicitWidth(), 0.01)
                << where.toStdString() << ": " << item->property("source").toString().toStdString();
            EXPECT_NEAR(drawnHeight, item->implicitHeight(), 0.01)
                << where.toStdString() << ": " << item->property("source").toString().toStdString();
        }
    }
    for (QQuickItem* child : item->childItems()) {
        ExpectPicturesAtTheirOwnSize(child, window, where);
    }
}

TEST_F(HudWindow, TheRunsPicturesAreDrawnAtTheirOwnSizeInEveryWindow) {
    for (const QSize size : {QSize(1280, 720), QSize(720, 1280), QSize(400, 800), QSize(1000, 700)}) {
        const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(where.toStdString());
        Turn(size);
        Play(0.5);
        ExpectPicturesAtTheirOwnSize(window->contentItem(), QRectF(QPointF(0, 0), size), where);
    }
}

} // namespace
} // namespace vellomir
