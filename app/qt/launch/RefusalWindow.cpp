#include "launch/RefusalWindow.h"

#include "hud/HudState.h"
#include "launch/GameWindow.h"
#include "platform/QuitSignals.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>
#include <QtDebug>

namespace vellomir {

namespace {
// Long enough for the message to be drawn before scripted play photographs it.
constexpr int kScriptedShowMs = 700;
} // namespace

QQuickWindow* LoadAlreadyRunningWindow(QQmlApplicationEngine& engine, HudState& idleHud,
                                       const QString& message, const QString& closeText) {
    idleHud.ServeTo(engine);
    engine.setInitialProperties(
        {{QStringLiteral("message"), message}, {QStringLiteral("closeText"), closeText}});
    engine.load(QUrl(QStringLiteral("qrc:/Vellomir/qml/AlreadyRunning.qml")));
    return engine.rootObjects().isEmpty() ? nullptr
                                          : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
}

int RunAlreadyRunningWindow(const QString& message, const QString& closeText,
                            const FrontEndOptions& options) {
    qWarning().noquote() << message;
    // No game runs behind this window: its button takes the default look from a HUD that never refreshes.
    HudState idleHud(IconFolderUrl(options.assetsFolder));
    QQmlApplicationEngine engine;
    QQuickWindow* window = LoadAlreadyRunningWindow(engine, idleHud, message, closeText);
    if (window == nullptr) {
        return kExitSaveFolderInUse; // the message went to the terminal at least
    }
    if (options.playSeconds) {
        QTimer::singleShot(kScriptedShowMs, window, [window, &options] {
            const QString path =
                QDir(options.screenshotFolder).filePath(QStringLiteral("already-running.png"));
            if (QDir().mkpath(options.screenshotFolder) && window->grabWindow().save(path)) {
                qInfo().noquote() << "Screenshot saved:" << QDir::cleanPath(QDir(path).absolutePath());
            }
            window->close();
        });
    }
    // A logout, a closed terminal or Ctrl+C closes it as its button does.
    QSocketNotifier quitSignal(QuitSignals::WakeDescriptor(), QSocketNotifier::Read);
    QObject::connect(&quitSignal, &QSocketNotifier::activated, window, [window, &quitSignal] {
        quitSignal.setEnabled(false);
        window->close();
    });
    QGuiApplication::exec();
    return kExitSaveFolderInUse;
}

} // namespace vellomir
