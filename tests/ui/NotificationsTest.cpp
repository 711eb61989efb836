#include "ui/Notifications.h"

#include "core/GameSettings.h"
#include "core/SessionFixture.h"
#include "platform/ExternalLinks.h"
#include "platform/LocalNotifications.h"
#include "progression/Upgrade.h"
#include "ui/SocialSharing.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class AwayReminder : public SessionFixture {
protected:
    void SetUp() override {
        // Installed before the session starts, because the start itself already sets up the
        // channel and cancels old reminders.
        LocalNotifications::SetActive(&service);
        SessionFixture::SetUp();
    }
    void TearDown() override {
        // The session goes first, while the service it may still call is in place; then the
        // pointer to this fixture's member is taken away.
        SessionFixture::TearDown();
        LocalNotifications::SetActive(nullptr);
    }
    DateTime DueAfter(DateTime saved) const {
        // The cap is kept in minutes, so it is multiplied by 60 to give seconds.
        return saved.AddSeconds(60.0 * Upgrade::state().upgrade.awayIncomeMaxDurationMinutes);
    }
    RecordingNotifications service;
};

TEST_F(AwayReminder, TheStartClearsOldRemindersAndEverySaveLeavesOneDueOneAwayCapLater) {
    ASSERT_EQ(service.channels.size(), 1U);
    EXPECT_EQ(service.channels.front().id, "default_channel");
    EXPECT_TRUE(service.pending.empty());
    EXPECT_GE(service.cancels, 1);
    session->saves().SaveNow();
    Play(60);
    session->saves().SaveNow();
    // Two saves leave one reminder, and its time counts from the second: the clock has moved 60
    // seconds since the first.
    ASSERT_EQ(service.pending.size(), 1U);
    EXPECT_EQ(service.pending.front().fireTime, DueAfter(clock.Now()));
    EXPECT_FALSE(service.pending.front().title.empty());
    EXPECT_FALSE(service.pending.front().text.empty());

    // The save on quit schedules it too: the reminder counts from the moment the player left.
    Play(30);
    // Read before quitting, so the expected time is the moment the player left.
    const DateTime leaving = clock.Now();
    session->ApplicationQuit();
    ASSERT_EQ(service.pending.size(), 1U);
    EXPECT_EQ(service.pending.front().fireTime, DueAfter(leaving));
}

TEST_F(AwayReminder, SwitchedOffNothingIsScheduledAndThePendingOneGoes) {
    session->saves().SaveNow();
    ASSERT_EQ(service.pending.size(), 1U);
    Notifications::instance()->ButtonToggleNotifications();
    EXPECT_FALSE(Data::data()->notificationsOn);
    // Switching off cancels at once, without waiting for the next save; the save after it must not
    // schedule a new one.
    EXPECT_TRUE(service.pending.empty());
    session->saves().SaveNow();
    EXPECT_TRUE(service.pending.empty());
    Notifications::instance()->ButtonToggleNotifications();
    // Switching on again is followed by a save here, as it is the save that schedules the
    // reminder.
    session->saves().SaveNow();
    EXPECT_EQ(service.pending.size(), 1U);
}

TEST_F(AwayReminder, AnAwayIncomeWithoutCapHasNoReminder) {
    // With this pack the away income has no cap, so there is no moment at which to remind the
    // player.
    Upgrade::state().upgrade.vipOfflinePackUnlocked = true;
    session->saves().SaveNow();
    EXPECT_TRUE(service.pending.empty());
}

class Links : public SessionFixture {
protected:
    void SetUp() override {
        ExternalLinks::SetActive(&opener);
        SessionFixture::SetUp();
    }
    void TearDown() override {
        SessionFixture::TearDown();
        ExternalLinks::SetActive(nullptr);
    }
    RecordingLinks opener;
};

TEST_F(Links, TheChatAndForumLinksSetTheirFlagsAndAnUnsetLinkOpensNothing) {
    GameSettings settings = GameSettings::Active();
    settings.links.forum = "https://forum.example.org/vellomir";
    settings.links.chat = "";
    // Editing the local copy changes nothing until it is made active.
    GameSettings::SetActive(settings);
    EXPECT_FALSE(SocialSharing::ButtonDiscord());
    EXPECT_FALSE(SocialSharing::state().discordOpened);
    EXPECT_TRUE(SocialSharing::ButtonReddit());
    EXPECT_TRUE(SocialSharing::state().redditOpened);
    // The refused chat link must not reach the opener, so the forum link is the one entry.
    ASSERT_EQ(opener.opened.size(), 1U);
    EXPECT_EQ(opener.opened.front(), "https://forum.example.org/vellomir");
    settings.links.chat = "https://chat.example.org/invite";
    GameSettings::SetActive(settings);
    EXPECT_TRUE(SocialSharing::ButtonDiscord());
    EXPECT_TRUE(SocialSharing::state().discordOpened);
}

TEST_F(Links, TheDocumentsThatComeWithTheGameOpenFromTheContentFolder) {
    ASSERT_TRUE(SocialSharing::ButtonPrivacyPolicy());
    ASSERT_TRUE(SocialSharing::ButtonTermsAndConditions());
    ASSERT_EQ(opener.opened.size(), 2U);
    for (const std::string& opened : opener.opened) {
        ASSERT_EQ(opened.rfind("file://", 0), 0U) << opened;
        EXPECT_TRUE(std::filesystem::is_regular_file(opened.substr(7))) << opened;
    }
}

TEST_F(Links, TheSupportMailHasItsSubjectWithSpacesAsPercentTwenty) {
    EXPECT_TRUE(SocialSharing::SupportMailAddress().empty()) << "no address configured, no form";
    EXPECT_FALSE(SocialSharing::ButtonSendSupportMail());
    GameSettings settings = GameSettings::Active();
    settings.links.supportMail = "support@example.org";
    GameSettings::SetActive(settings);
    // A plus sign stands for a space in web forms but not in mail links, so spaces have to be
    // written as %20.
    EXPECT_EQ(SocialSharing::SupportMailAddress(),
              "mailto:support@example.org?subject=Vellomir%20support&body=");
    EXPECT_TRUE(SocialSharing::ButtonSendSupportMail());
    // A real plus becomes %2B, and the accented letter is escaped as its two UTF-8 bytes, C3 and
    // A9.
    EXPECT_EQ(SocialSharing::EscapeURLFunction("a+b c&d/é"), "a%2Bb%20c%26d%2F%C3%A9");
}

} // namespace
} // namespace vellomir
