#pragma once

#include "platform/LocalNotifications.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace vellomir {

/// The reminder on a Linux desktop: the freedesktop notification service on the session bus shows it when
/// its time comes. The service has no schedule of its own, so the game keeps the time and hands the
/// reminder over while it runs (minimised or in the background). Without a session bus or a notification
/// service nothing is shown and nothing fails.
class DesktopNotifications final : public QObject, public LocalNotifications {
public:
    explicit DesktopNotifications(QObject* parent = nullptr);

    void RegisterChannel(const Channel& channel) override;
    void CancelAll() override;
    void Schedule(const Notification& notification) override;

    /// The reminder waiting for its time, if any.
    const std::optional<Notification>& pending() const { return pending_; }
    /// Hands the waiting reminder to the service now; false when no service took it.
    bool ShowPending();

private:
    QTimer timer_;
    std::optional<Notification> pending_;
    /// The service's number of the reminder on screen, to take it away when a new one replaces it.
    unsigned shownId_ = 0;
};

} // namespace vellomir
