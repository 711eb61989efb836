#include "launch/ScriptedPlay.h"

#include "host/GameHost.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <QtDebug>

namespace vellomir {

namespace {
constexpr QSize kLandscape(1280, 720);
constexpr QSize kPortrait(720, 1280);
} // namespace

ScriptedPlay::ScriptedPlay(GameHost& host, QQuickWindow& window, double landscapeSeconds,
                           QString screenshotFolder)
    : host_(host), window_(window), landscapeSeconds_(landscapeSeconds),
      screenshotFolder_(std::move(screenshotFolder)) {
    window_.resize(kLandscape);
    connect(&host_, &GameHost::frameRun, this, &ScriptedPlay::FrameRun);
}

void ScriptedPlay::FrameRun() {
    // The frame runs inside the window's frame preparation: photographs and resizes wait until it is done.
    if (phase_ == Phase::landscape && host_.secondsRun() >= landscapeSeconds_) {
        phase_ = Phase::portrait;
        portraitFrom_ = host_.secondsRun();
        QTimer::singleShot(0, this, [this] {
            Photograph(QStringLiteral("stage-landscape.png"));
            window_.resize(kPortrait);
        });
    } else if (phase_ == Phase::portrait && host_.secondsRun() - portraitFrom_ >= kPortraitSeconds) {
        phase_ = Phase::done;
        QTimer::singleShot(0, this, [this] {
            Photograph(QStringLiteral("stage-portrait.png"));
            window_.close();
        });
    }
}

void ScriptedPlay::Photograph(const QString& fileName) {
    const QImage image = window_.grabWindow();
    const QString path = QDir(screenshotFolder_).filePath(fileName);
    if (image.isNull() || !QDir().mkpath(screenshotFolder_) || !image.save(path)) {
        qCritical().noquote() << "Screenshot not saved:" << path;
        succeeded_ = false;
        return;
    }
    qInfo().noquote() << "Screenshot saved:" << QDir::cleanPath(QDir(path).absolutePath()) << image.size();
}

} // namespace vellomir
