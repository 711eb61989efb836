#include "engine/Runtime.h"
#include "platform/AudioOutput.h"
#include "platform/CountingAudioOutput.h"
#include "platform/ExternalLinks.h"
#include "platform/LocalNotifications.h"
#include "platform/StoredPreferences.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// With no device service installed a game plays, links, reminds and keeps preferences through stand-ins
// that note what they are given: what one game noted must not show in the next.
TEST(FallbackServices, ANewRuntimeStartsWithNothingNoted) {
    {
        Runtime earlier;
        AudioOutput::Active().PlayEffect("uiClick", 1);
        ExternalLinks::Active().Open("https://example.org");
        LocalNotifications::Active().Schedule({"reminders", "Come back", "", "", {}});
        StoredPreferences::Active().SetString("language", "French");
        ASSERT_EQ(dynamic_cast<CountingAudioOutput&>(AudioOutput::Active()).EffectsOf("uiClick"), 1);
    }
    Runtime fresh;
    EXPECT_EQ(dynamic_cast<CountingAudioOutput&>(AudioOutput::Active()).EffectsOf("uiClick"), 0);
    EXPECT_TRUE(dynamic_cast<RecordingLinks&>(ExternalLinks::Active()).opened.empty());
    EXPECT_TRUE(dynamic_cast<RecordingNotifications&>(LocalNotifications::Active()).pending.empty());
    EXPECT_FALSE(StoredPreferences::Active().HasKey("language"));
}

// A service the host installed outlives the games it serves.
TEST(FallbackServices, AnInstalledServiceServesEveryGame) {
    CountingAudioOutput speakers;
    AudioOutput::SetActive(&speakers);
    {
        Runtime earlier;
        AudioOutput::Active().PlayEffect("uiClick", 1);
    }
    Runtime fresh;
    EXPECT_EQ(&AudioOutput::Active(), &speakers);
    AudioOutput::Active().PlayEffect("uiClick", 1);
    EXPECT_EQ(speakers.EffectsOf("uiClick"), 2);
    AudioOutput::SetActive(nullptr);
}

} // namespace
} // namespace vellomir
