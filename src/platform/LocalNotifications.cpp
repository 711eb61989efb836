#include "platform/LocalNotifications.h"

#include "engine/Runtime.h"

namespace vellomir {

namespace {
LocalNotifications* activeNotifications = nullptr;

// Without a desktop's notifications a game's reminders are only noted; a fresh game has noted none.
struct NotedReminders {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    RecordingNotifications recording;
};
} // namespace

LocalNotifications& LocalNotifications::Active() {
    return activeNotifications != nullptr ? *activeNotifications : Runtime::State<NotedReminders>().recording;
}

void LocalNotifications::SetActive(LocalNotifications* notifications) {
    activeNotifications = notifications;
}

} // namespace vellomir
