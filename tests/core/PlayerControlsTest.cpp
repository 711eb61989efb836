/*
 * Checks how the shared player controls are stored under one preferences key and read back. Both
 * tests put a wrong value in the object behind Live() before calling Load, so a load that changed
 * nothing would be noticed. One feeds damaged texts in and looks at the mended values, the other
 * saves changed controls, wipes them and compares the whole reloaded object.
 */
#include "core/PlayerControls.h"

#include "engine/Runtime.h"
#include "platform/MemoryStoredPreferences.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class StoredPlayerControls : public QuietLog {
protected:
    Runtime runtime;
    MemoryStoredPreferences preferences;
};

TEST_F(StoredPlayerControls, DamagedOrImpossibleValuesAreMendedOnLoad) {
    struct Case {
        const char* stored;
        int scale;
        float sfxBeforeMute;
        std::string vortexKey;
        std::string pauseKey;
    };
    // A scale beyond the limits goes to the nearer one (20 gives 75, 900 gives 200), while text in
    // its place gives 100. A before-mute volume of 0 or 7 becomes 1, but 0.4 is kept.
    const Case cases[] = {
        {R"({"uiScalePercent":20})", 75, 1, "Q", "P"},
        {R"({"uiScalePercent":900,"volumeSfxBeforeMute":0.4})", 200, 0.4f, "Q", "P"},
        {R"({"uiScalePercent":"big","volumeSfxBeforeMute":0})", 100, 1, "Q", "P"},
        {R"({"volumeSfxBeforeMute":7})", 100, 1, "Q", "P"},
        // A key stored for two actions keeps only the first.
        {R"({"hotkeys":["Space","Q","W","E","M","Q","D","F1"]})", 100, 1, "Q", ""},
        // A short list keeps the game's own keys for the rest.
        {R"({"hotkeys":["Space"]})", 100, 1, "Q", "P"},
        {"not json", 100, 1, "Q", "P"},
        {"[1,2]", 100, 1, "Q", "P"},
    };
    for (const Case& c : cases) {
        preferences.SetString(PlayerControls::kPreferencesKey, c.stored);
        // No row expects 140, so a scale left over from before the load fails the check below.
        PlayerControls::Live().uiScalePercent = 140;
        PlayerControls::Load(preferences);
        const PlayerControls& loaded = PlayerControls::Live();
        EXPECT_EQ(loaded.uiScalePercent, c.scale) << c.stored;
        EXPECT_FLOAT_EQ(loaded.volumeSfxBeforeMute, c.sfxBeforeMute) << c.stored;
        EXPECT_EQ(loaded.Hotkey(HotkeyAction::shurikenVortex), c.vortexKey) << c.stored;
        EXPECT_EQ(loaded.Hotkey(HotkeyAction::pause), c.pauseKey) << c.stored;
    }
}

TEST_F(StoredPlayerControls, NothingStoredGivesTheDefaultsAndSavingFlushes) {
    PlayerControls::Live().lowPower = true;
    PlayerControls::Load(preferences);
    EXPECT_EQ(PlayerControls::Live(), PlayerControls{});

    PlayerControls::Live().reducedMotion = true;
    PlayerControls::Live().confirmations[static_cast<std::size_t>(ConfirmedAction::reset)] = false;
    ASSERT_TRUE(PlayerControls::Save(preferences));
    EXPECT_EQ(preferences.savesDone, 1);
    const PlayerControls saved = PlayerControls::Live();
    // With the live copy wiped, equality with the saved one can come only from the stored text.
    PlayerControls::Live() = PlayerControls{};
    PlayerControls::Load(preferences);
    EXPECT_EQ(PlayerControls::Live(), saved);
    EXPECT_FALSE(PlayerControls::Live().Confirms(ConfirmedAction::reset));
}

} // namespace
} // namespace vellomir
