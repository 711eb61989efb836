/*
 * Checks the device settings, which live in one shared object behind DataLocal::dataLocal() and
 * are stored as a JSON object under "MySettings". Save writes that object and flushes the
 * preferences; Load replaces it with what was stored, or with fresh settings if nothing there is
 * readable. Unusable fields get their default and volumes out of range are clamped, both with a
 * line in ErrorLog. The tests therefore change the shared object first, then load and compare.
 */
#include "core/PlayerDataLocal.h"

#include "core/DataLocal.h"
#include "core/RecordFill.h"
#include "core/StoredRecordKeys.h"
#include "engine/Runtime.h"
#include "platform/MemoryStoredPreferences.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class PlayerDataLocalTest : public QuietLog {
protected:
    Runtime runtime; // every class's shared state, fresh for each test
    MemoryStoredPreferences preferences;
};

TEST_F(PlayerDataLocalTest, DefaultsOfANewDevice) {
    const PlayerDataLocal settings;
    EXPECT_EQ(settings.volumeSfx, 1);
    EXPECT_EQ(settings.volumeMusic, 1);
    EXPECT_EQ(settings.screenOrientation, ScreenOrientationNow::autoRotate);
    EXPECT_FALSE(settings.tosAccepted || settings.usingCloudSaving || settings.vsync);
    EXPECT_EQ(settings.vipAmberPackPrices, (std::array<std::string, 6>{}));
}

TEST_F(PlayerDataLocalTest, SavedUnderMySettingsAndLoadedBack) {
    PlayerDataLocal::VisitFields(DataLocal::dataLocal(), RecordFill());
    // Volumes live in 0..1; the filler's values outside that are brought back in on loading.
    DataLocal::dataLocal().volumeSfx = 0.25f;
    DataLocal::dataLocal().volumeMusic = 0.75f;
    const PlayerDataLocal saved = DataLocal::dataLocal();
    // Had the filler changed nothing, a load that merely reset the settings would pass the
    // comparison further down.
    ASSERT_NE(saved, PlayerDataLocal{});
    ASSERT_TRUE(PlayerDataLocal::Save(preferences));
    EXPECT_EQ(preferences.savesDone, 1);
    ASSERT_TRUE(preferences.HasKey("MySettings"));

    // Parsed as ordered_json because the check below is on the order of the keys too, which plain
    // json would sort.
    const nlohmann::ordered_json stored = nlohmann::ordered_json::parse(*preferences.GetString("MySettings"));
    std::vector<std::string> keys;
    for (const auto& member : stored.items()) {
        keys.push_back(member.key());
    }
    EXPECT_EQ(keys, std::vector<std::string>(kStoredSettingsKeys.begin(), kStoredSettingsKeys.end()));

    DataLocal::dataLocal() = PlayerDataLocal{};
    PlayerDataLocal::Load(preferences);
    EXPECT_EQ(DataLocal::dataLocal(), saved);
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

TEST_F(PlayerDataLocalTest, NothingStoredOrNothingReadableGivesFreshSettings) {
    // The null entry has to come first: the preferences last for the whole loop, so "nothing
    // stored" is true only before the first SetString.
    for (const char* stored : {static_cast<const char*>(nullptr), "", "not json", "[1]"}) {
        if (stored != nullptr) {
            preferences.SetString("MySettings", stored);
        }
        // Moves the settings off their defaults in each round, so that the fresh ones must come
        // from this load.
        DataLocal::dataLocal().volumeSfx = 0.25f;
        PlayerDataLocal::Load(preferences);
        EXPECT_EQ(DataLocal::dataLocal(), PlayerDataLocal{}) << (stored ? stored : "nothing stored");
    }
    EXPECT_TRUE(ErrorLog::Contains("Bad settings record"));
}

TEST_F(PlayerDataLocalTest, AnUnusableFieldKeepsItsDefaultAndTheRestIsKept) {
    // One field of the wrong type and one number past the last orientation stand around a sound
    // volume, which must still be read.
    preferences.SetString("MySettings",
                          R"({"volumeSfx": "loud", "volumeMusic": 0.5, "screenOrientation": 3})");
    PlayerDataLocal::Load(preferences);
    EXPECT_EQ(DataLocal::dataLocal().volumeSfx, 1);
    EXPECT_EQ(DataLocal::dataLocal().volumeMusic, 0.5f);
    EXPECT_EQ(DataLocal::dataLocal().screenOrientation, ScreenOrientationNow::autoRotate);
    EXPECT_TRUE(ErrorLog::Contains("Bad record field volumeSfx: finite number expected"));
    EXPECT_TRUE(ErrorLog::Contains("Bad record field screenOrientation: out of range (0 to 2)"));
}

TEST_F(PlayerDataLocalTest, AVolumeOutsideItsRangeIsBroughtInsideIt) {
    struct Case {
        const char* stored;
        float sfx;
        float music;
        int linesLogged;
    };
    // The limits themselves are in range, so 0 and 1 pass without a log line. Otherwise the nearer
    // limit is taken: 7.5 becomes 1 and -5 becomes 0, with one line for each volume.
    for (const Case& c : {Case{R"({"volumeSfx": 7.5, "volumeMusic": -5})", 1, 0, 2},
                          Case{R"({"volumeSfx": -0.01, "volumeMusic": 1.5})", 0, 1, 2},
                          Case{R"({"volumeSfx": 0, "volumeMusic": 1})", 0, 1, 0},
                          Case{R"({"volumeSfx": 0.4, "volumeMusic": 2})", 0.4f, 1, 1}}) {
        // The lines are counted per case, so those of the case before must go.
        ErrorLog::Clear();
        preferences.SetString("MySettings", c.stored);
        PlayerDataLocal::Load(preferences);
        EXPECT_EQ(DataLocal::dataLocal().volumeSfx, c.sfx) << c.stored;
        EXPECT_EQ(DataLocal::dataLocal().volumeMusic, c.music) << c.stored;
        EXPECT_EQ(ErrorLog::CountContaining("out of range (0 to 1)"), c.linesLogged) << c.stored;
    }
    // The log still holds the last case, where a music volume of 2 was set to 1.
    EXPECT_TRUE(ErrorLog::Contains("Bad record field volumeMusic: out of range (0 to 1), set to 1"));
}

TEST_F(PlayerDataLocalTest, AFailedFlushIsReported) {
    // Makes the flush fail, so that Save has to return false and leave a log line.
    preferences.failSaves = true;
    EXPECT_FALSE(PlayerDataLocal::Save(preferences));
    EXPECT_TRUE(ErrorLog::Contains("Settings could not be stored"));
}

} // namespace
} // namespace vellomir
