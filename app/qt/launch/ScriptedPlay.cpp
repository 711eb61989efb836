#include "launch/ScriptedPlay.h"

#include "host/GameHost.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtDebug>
#include <QtTest/QTest>
#include <array>

namespace vellomir {

namespace {
constexpr QSize kLandscape(1280, 720);
constexpr QSize kPortrait(720, 1280);
// Frames the choice stays on screen before it is photographed: its pictures are drawn by then.
constexpr double kChoiceSettleSeconds = 0.5;
// The second ninja, the third cloth, then the start.
constexpr std::array<const char*, 3> kChoiceClicks{"firstChoiceSkin1", "firstChoiceDye2",
                                                   "firstChoiceConfirm"};
} // namespace

ScriptedPlay::ScriptedPlay(GameHost& host, QQuickWindow& window, double landscapeSeconds,
                           QString screenshotFolder)
    : host_(host), window_(window), landscapeSeconds_(landscapeSeconds),
      screenshotFolder_(std::move(screenshotFolder)) {
    window_.resize(kLandscape);
    connect(&host_, &GameHost::frameRun, this, &ScriptedPlay::FrameRun);
}

void ScriptedPlay::FrameRun() {
    // Clicks, photographs and resizes wait until the game's frame is done.
    const double seconds = host_.secondsRun();
    const QQuickItem* choice = FindItem(QStringLiteral("firstChoiceMenu"));
    const bool choiceShown = choice != nullptr && choice->isVisible();
    const QQuickItem* startScreen = FindItem(QStringLiteral("startScreens"));
    if (phase_ == Phase::waitingForChoice && startScreen != nullptr && startScreen->isVisible()) {
        // A start screen first (the terms on a first start): photographed once, then accepted.
        startScreensGoneAt_ = seconds;
        if (!clickWaiting_) {
            if (!startScreenPhotographed_) {
                startScreenPhotographed_ = true;
                QTimer::singleShot(0, this, [this] { Photograph(QStringLiteral("start-screen.png")); });
            }
            ClickOnceDrawn("startScreenAccept", ClickTarget::mayHaveGone);
        }
        return;
    }
    switch (phase_) {
    case Phase::waitingForChoice:
        if (choiceShown && seconds - phaseFrom_ >= kChoiceSettleSeconds) {
            phase_ = Phase::choosing;
            QTimer::singleShot(0, this, [this] { Photograph(QStringLiteral("first-choice.png")); });
        } else if (!choiceShown && seconds - startScreensGoneAt_ >= kChoiceWaitSeconds) {
            StartPlaying(); // a game that was started before: no choice to make
        } else if (!choiceShown) {
            phaseFrom_ = seconds;
        }
        break;
    case Phase::choosing:
        if (!choiceShown) {
            StartPlaying();
        } else if (nextClick_ < kChoiceClicks.size() && !clickWaiting_) {
            // One click at a time: each press redraws the menu, which lays its buttons out anew.
            ClickOnceDrawn(kChoiceClicks[nextClick_++]);
        }
        break;
    case Phase::landscape:
        hand_.AfterFrame();
        if (seconds - phaseFrom_ >= landscapeSeconds_) {
            phase_ = Phase::portrait;
            phaseFrom_ = seconds;
            QTimer::singleShot(0, this, [this] {
                Photograph(QStringLiteral("stage-landscape.png"));
                window_.resize(kPortrait);
            });
        }
        break;
    case Phase::portrait:
        hand_.AfterFrame();
        if (seconds - phaseFrom_ >= kPortraitSeconds) {
            phase_ = Phase::done;
            QTimer::singleShot(0, this, [this] {
                Photograph(QStringLiteral("stage-portrait.png"));
                window_.close();
            });
        }
        break;
    case Phase::done:
        break;
    }
}

void ScriptedPlay::StartPlaying() {
    // Tests that stop the window from outside measure the play from this line on.
    qInfo().noquote() << "Scripted play: playing";
    phase_ = Phase::landscape;
    phaseFrom_ = host_.secondsRun();
}

QQuickItem* ScriptedPlay::FindItem(const QString& objectName) const {
    std::vector<QQuickItem*> open{window_.contentItem()};
    while (!open.empty()) {
        QQuickItem* item = open.back();
        open.pop_back();
        if (item->objectName() == objectName) {
            return item;
        }
        const QList<QQuickItem*> children = item->childItems();
        open.insert(open.end(), children.begin(), children.end());
    }
    return nullptr;
}

void ScriptedPlay::ClickOnceDrawn(const char* objectName, ClickTarget target) {
    clickWaiting_ = true;
    connect(
        &window_, &QQuickWindow::frameSwapped, this,
        [this, objectName, target] {
            clickWaiting_ = false;
            const QQuickItem* control = FindItem(QLatin1String(objectName));
            if (target == ClickTarget::mayHaveGone && (control == nullptr || !control->isVisible())) {
                return;
            }
            Click(QLatin1String(objectName));
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    window_.update();
}

void ScriptedPlay::Click(const QString& objectName) {
    QQuickItem* control = FindItem(objectName);
    if (control == nullptr || !control->isVisible()) {
        qCritical().noquote() << "Nothing to click:" << objectName;
        succeeded_ = false;
        return;
    }
    const QPointF at = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    // Through the window system's own queue, as a real click comes: a QMouseEvent sent straight to the
    // window skips the press bookkeeping the menu's buttons need.
    QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, at.toPoint());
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
