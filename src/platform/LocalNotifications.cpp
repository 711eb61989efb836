#include "platform/LocalNotifications.h"

namespace vellomir {

namespace {
LocalNotifications* activeNotifications = nullptr;
} // namespace

LocalNotifications& LocalNotifications::Active() {
    static RecordingNotifications recording;
    return activeNotifications != nullptr ? *activeNotifications : recording;
}

void LocalNotifications::SetActive(LocalNotifications* notifications) {
    activeNotifications = notifications;
}

} // namespace vellomir
