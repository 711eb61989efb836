#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

#include <string>

namespace vellomir {

class SaveLoadManager;

/// The away-income reminder: one local notification, due when the away income has filled up (one away cap
/// after the last save), scheduled anew after every save, the one on quit included. The player switches it
/// off in the settings (`PlayerData.notificationsOn`).
class Notifications : public Component, public SingleInstance<Notifications> {
public:
    static constexpr const char* notificationId = "default_channel";
    static constexpr const char* notificationName = "Default Channel";
    static constexpr const char* notificationDescription = "For Generic notifications";
    static constexpr const char* smallIcon = "app_icon_small";

    /// Schedules the reminder (nothing while notifications are off, nor for a player whose away income
    /// has no cap).
    static void SendNotifiaction();
    /// Flips `notificationsOn`; switching off removes the pending reminder.
    void ButtonToggleNotifications();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SaveLoadManager* saves_ = nullptr;
    SubscriptionToken savedToken_ = 0;
};

} // namespace vellomir
