#include "launch/RefusalWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>
#include <QtDebug>

namespace vellomir {

namespace {
// Long enough for the message to be drawn before scripted play photographs it.
constexpr int kScriptedShowMs = 700;
} // namespace

int RunAlreadyRunningWindow(const QString& message, const QString& closeText,
                            const FrontEndOptions& options) {
    qWarning().noquote() << message;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("alreadyRunningMessage"), message);
    engine.rootContext()->setContextProperty(QStringLiteral("alreadyRunningClose"), closeText);
    engine.load(QUrl(QStringLiteral("qrc:/Vellomir/qml/AlreadyRunning.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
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
    QGuiApplication::exec();
    return kExitSaveFolderInUse;
}

} // namespace vellomir
