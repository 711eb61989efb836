/*
 * Looks for a display before Qt starts, then takes over Qt's messages while QGuiApplication is
 * being built. MissingDesktop judges the environment alone; DesktopStartGuard covers a display
 * that is named but does not answer. Its handler and held messages are file-level state, so the
 * code serves one guard at a time.
 */
#include "launch/DesktopSession.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTextStream>
#include <QtGlobal>
#include <cstdlib>
#include <utility>

namespace vellomir {

namespace {

const QString kNoDesktop = QStringLiteral(
    "vellomir: no desktop session to open the window in (DISPLAY and WAYLAND_DISPLAY are not set); start it "
    "from a desktop, or set QT_QPA_PLATFORM=offscreen to play without a window.");

// Set by the guard's constructor and called by Release; a second guard alive at the same time
// would store ReportFailedStart itself here.
QtMessageHandler previousHandler = nullptr;

// The window system's complaints while it starts: shown once it has started, replaced by one line when
// it cannot.
struct HeldMessage {
    QtMsgType type;
    // A copy, because the log context holds a bare pointer that need not outlive the handler call.
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

void ReportFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), message});
        return;
    }
    QTextStream(stderr)
        << "vellomir: the window system did not start (DISPLAY=" << qEnvironmentVariable("DISPLAY")
        << ", WAYLAND_DISPLAY=" << qEnvironmentVariable("WAYLAND_DISPLAY")
        << "); start the game from a desktop session, or set QT_QPA_PLATFORM=offscreen to play "
           "without a window.\n";
    // Returning would let Qt abort after the fatal message. _Exit also skips destructors and
    // atexit handlers; the text stream has already flushed at the end of its statement.
    std::_Exit(kExitNoDesktop);
}

} // namespace

QString MissingDesktop(const EnvironmentLookup& environment) {
    const bool x11 = !environment("DISPLAY").isEmpty();
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty();
    // QT_QPA_PLATFORM may list several platforms ("wayland;xcb"), each with options after a colon.
    const QStringList platforms = environment("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    if (platforms.isEmpty()) {
        return x11 || wayland ? QString() : kNoDesktop;
    }
    for (const QString& platform : platforms) {
        const QString name = platform.section(u':', 0, 0);
        const bool needsX11 = name == QStringLiteral("xcb");
        const bool needsWayland = name.startsWith(QStringLiteral("wayland"));
        // One usable entry is enough: with only DISPLAY set, "wayland;xcb" passes on its second
        // entry. A platform such as "offscreen" needs neither display and passes at once.
        if ((!needsX11 && !needsWayland) || (needsX11 && x11) || (needsWayland && wayland)) {
            return {};
        }
    }
    return kNoDesktop;
}

QString MissingDesktop() {
    return MissingDesktop([](const char* name) { return qEnvironmentVariable(name); });
}

DesktopStartGuard::DesktopStartGuard() {
    previousHandler = qInstallMessageHandler(ReportFailedStart);
}

DesktopStartGuard::~DesktopStartGuard() {
    Release();
}

void DesktopStartGuard::Release() {
    // Makes a repeated call harmless, as when the destructor runs after an explicit Release.
    if (!installed_) {
        return;
    }
    qInstallMessageHandler(previousHandler);
    installed_ = false;
    // The old handler is back before the replay, so messages logged meanwhile reach it directly.
    // The exchange leaves the shared list empty for a later guard.
    for (const HeldMessage& held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        previousHandler(held.type, context, held.text);
    }
}

} // namespace vellomir
