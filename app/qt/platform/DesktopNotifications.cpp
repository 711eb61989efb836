/*
 * Holds one reminder at a time and passes it to the session bus when a single-shot timer runs out.
 * Schedule fills pending_ and starts the timer, whose timeout calls ShowPending; that empties
 * pending_ and keeps the number the service answers with in shownId_. CancelAll undoes both
 * stages, the waiting reminder and the shown one.
 */
#include "platform/DesktopNotifications.h"

#include "engine/Clock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>
#include <algorithm>

namespace vellomir {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// The session bus with a notification service on it, or nothing.
std::optional<QDBusConnection> NotificationBus() {
    // Looked up afresh for every call, so a notification service that starts or quits while the
    // game runs is noticed.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr || !bus.interface()->isServiceRegistered(kService)) {
        return std::nullopt;
    }
    return bus;
}

} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { ShowPending(); });
}

void DesktopNotifications::RegisterChannel(const Channel& /*channel*/) {
    // The desktop service has no channels: every reminder goes out under the game's name.
}

void DesktopNotifications::CancelAll() {
    timer_.stop();
    pending_.reset();
    if (shownId_ != 0) {
        if (std::optional<QDBusConnection> bus = NotificationBus()) {
            QDBusMessage close = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                                QStringLiteral("CloseNotification"));
            close << shownId_;
            bus->call(close, QDBus::NoBlock);
        }
        // Forgotten even when no bus was found, so the next reminder goes out as a new one.
        shownId_ = 0;
    }
}

void DesktopNotifications::Schedule(const Notification& notification) {
    // A second call replaces the waiting reminder, and start() restarts a running timer.
    pending_ = notification;
    const double seconds = notification.fireTime.SecondsSince(Clock::Device().Now());
    // A timer counts milliseconds in an int: a time further off than about 24 days waits that long.
    const double milliseconds = std::clamp(seconds * 1000.0, 0.0, 2'000'000'000.0);
    // A time already past is clamped to 0 and fires once control returns to the event loop; the
    // upper bound still fits a 32-bit int.
    timer_.start(static_cast<int>(milliseconds));
}

bool DesktopNotifications::ShowPending() {
    if (!pending_) {
        return false;
    }
    const Notification reminder = *pending_;
    // Emptied before the bus is tried: a reminder that fails to go out is dropped, not tried
    // again.
    pending_.reset();
    std::optional<QDBusConnection> bus = NotificationBus();
    if (!bus) {
        return false;
    }
    QDBusMessage notify = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Order and C++ types of these arguments form the call's D-Bus signature. shownId_ names the
    // notification to replace, 0 asking for a new one; the final -1 leaves the display time to the
    // service.
    notify << QStringLiteral("Vellomir") << shownId_ << QStringLiteral("org.vellomir.Vellomir")
           << QString::fromStdString(reminder.title) << QString::fromStdString(reminder.text) << QStringList()
           << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("org.vellomir.Vellomir")}} << -1;
    // Waits for the answer, at most two seconds, because the number in it is needed to replace or
    // close the reminder later.
    const QDBusReply<unsigned> reply = bus->call(notify, QDBus::Block, 2000);
    if (!reply.isValid()) {
        return false;
    }
    shownId_ = reply.value();
    return true;
}

} // namespace vellomir
