/*
 * Keeps the pending reminder in step with the saves: every finished save cancels what was
 * scheduled and, if the settings and upgrades allow, schedules one anew from the current time.
 * SendNotifiaction is static and reads global state, so the save event needs no pointer to this
 * component. The settings button cancels directly when switching off, but leaves scheduling to the
 * save it requests.
 */
#include "ui/Notifications.h"

#include "core/Data.h"
#include "engine/Clock.h"
#include "engine/ErrorLog.h"
#include "localization/LanguageManager.h"
#include "persistence/DebugLogger.h"
#include "persistence/SaveLoadManager.h"
#include "platform/LocalNotifications.h"
#include "progression/Upgrade.h"
#include "ui/HUDHooks.h"

namespace vellomir {

void Notifications::Start() {
    LocalNotifications& service = LocalNotifications::Active();
    service.RegisterChannel({notificationId, notificationName, notificationDescription, 3});
    // The game is running again, so a reminder left from before is dropped; the next finished save
    // can schedule another.
    service.CancelAll();
}

void Notifications::OnEnable() {
    saves_ = SaveLoadManager::instance();
    if (saves_ != nullptr) {
        savedToken_ = saves_->OnSaveDone.Subscribe([] { SendNotifiaction(); });
    }
}

void Notifications::OnDisable() {
    // The stored pointer is compared with the live instance before it is used, since the manager
    // may have gone or been replaced after OnEnable.
    if (saves_ != nullptr && SaveLoadManager::instance() == saves_) {
        saves_->OnSaveDone.Unsubscribe(savedToken_);
    }
    saves_ = nullptr;
}

void Notifications::SendNotifiaction() {
    if (Data::data() == nullptr || !Data::data()->notificationsOn) {
        return;
    }
    LocalNotifications& service = LocalNotifications::Active();
    // Cancelling comes before the pack check, so a player who has just unlocked the pack also
    // loses the reminder scheduled by an earlier save.
    service.CancelAll();
    const Upgrades& upgrades = Upgrade::state().upgrade;
    if (upgrades.vipOfflinePackUnlocked) {
        ErrorLog::Write("Notification - No notification for VIP Offline pakc");
        return;
    }
    LocalNotifications::Notification reminder;
    reminder.channelId = notificationId;
    reminder.title = LanguageManager::GetTranslation("GENERAL.NOTIFICATION.TITLE");
    reminder.text = LanguageManager::GetTranslation("GENERAL.NOTIFICATION.TEXT");
    reminder.smallIcon = smallIcon;
    // The cap is in minutes and the clock takes seconds: a cap of 120 puts the reminder 7200
    // seconds from now.
    reminder.fireTime = Clock::Device().Now().AddSeconds(60.0 * upgrades.awayIncomeMaxDurationMinutes);
    service.Schedule(reminder);
}

void Notifications::ButtonToggleNotifications() {
    DebugLogger::DebugLog("button 0", false);
    PlayerData& data = *Data::data();
    data.notificationsOn = !data.notificationsOn;
    DebugLogger::DebugLog("button 1", false);
    HUDHooks::PlaySound("buttonDown");
    DebugLogger::DebugLog("button 2", false);
    if (!data.notificationsOn) {
        LocalNotifications::Active().CancelAll();
    }
    DebugLogger::DebugLog("button 3", false);
    if (SaveLoadManager* saves = SaveLoadManager::instance()) {
        saves->RequestSave();
    }
    DebugLogger::DebugLog("button 4", false);
}

} // namespace vellomir
