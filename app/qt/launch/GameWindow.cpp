/*
 * Opens the QML window on the HUD and first-choice models, then ties the HUD's settings to the
 * game host.
 */
#include "launch/GameWindow.h"

#include "host/GameHost.h"
#include "hud/HudState.h"
#include "menus/FirstChoiceModel.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

namespace vellomir {

QString IconFolderUrl(const QString& assetsFolder) {
    // filePath adds no trailing slash; with it, a file name can be appended directly.
    return QUrl::fromLocalFile(QDir(assetsFolder).filePath(QStringLiteral("icons"))).toString() + u'/';
}

QQuickWindow* LoadGameWindow(QQmlApplicationEngine& engine, HudState& hud, FirstChoiceModel& firstChoice) {
    hud.ServeTo(engine);
    // Must precede load, because initial properties are applied while the root object is created.
    engine.setInitialProperties({{QStringLiteral("firstChoice"), QVariant::fromValue(&firstChoice)}});
    engine.load(QUrl(QStringLiteral("qrc:/Vellomir/qml/Main.qml")));
    // A failed load leaves no root object, and a root that is not a window casts to null.
    return engine.rootObjects().isEmpty() ? nullptr
                                          : qobject_cast<QQuickWindow*>(engine.rootObjects().front());
}

void FollowPlayerControls(GameHost& host, HudState& hud) {
    const SettingsView& settings = hud.settingsView();
    // The signal only tells of later changes, so the current setting is applied once first.
    host.SetLowPower(settings.lowPower());
    QObject::connect(&settings, &SettingsView::changed, &host,
                     [&host, &settings] { host.SetLowPower(settings.lowPower()); });
    QObject::connect(&settings, &SettingsView::keysHeldChanged, &host, &GameHost::SetKeysHeldByWindow);
}

} // namespace vellomir
