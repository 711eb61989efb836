#pragma once

#include "engine/DateTime.h"

#include <string>
#include <vector>

namespace vellomir {

/// The device's local notifications: one channel, and notifications scheduled for a time and cancelled.
/// A device without the service takes the calls and shows nothing; nothing in the game waits for it.
class LocalNotifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 3;
    };
    struct Notification {
        std::string channelId;
        std::string title;
        std::string text;
        std::string smallIcon;
        DateTime fireTime; ///< local time
    };

    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Every pending notification of the game is dropped.
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notification& notification) = 0;

    /// The service the game uses: the front end's, otherwise `RecordingNotifications` (headless, tests).
    static LocalNotifications& Active();
    /// Replaces the service; nullptr restores the default. The caller keeps ownership.
    static void SetActive(LocalNotifications* notifications);
};

/// The headless service: keeps the channel and the pending notifications, and shows nothing.
class RecordingNotifications final : public LocalNotifications {
public:
    void RegisterChannel(const Channel& registered) override { channels.push_back(registered); }
    void CancelAll() override {
        pending.clear();
        ++cancels;
    }
    void Schedule(const Notification& notification) override { pending.push_back(notification); }

    std::vector<Channel> channels;
    std::vector<Notification> pending;
    int cancels = 0;
};

} // namespace vellomir
