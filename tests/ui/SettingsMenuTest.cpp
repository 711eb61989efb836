/*
 * Tests the settings menu: that choices take effect, stay within their limits and come back at the
 * next start. The buttons are static functions that write to player controls, device settings or
 * the game data, and the tests read those stores directly. Calling StartSession again stands for a
 * restart of the game and shows what was really stored. The tests on resolutions work on plain
 * lists and sizes, with no real display needed.
 */
#include "ui/SettingsMenu.h"

#include "core/DataLocal.h"
#include "core/NumberFormatting.h"
#include "core/SessionFixture.h"
#include "engine/Screen.h"
#include "localization/LanguageManager.h"
#include "localization/SettingsManager.h"
#include "ui/HUDScaler.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class PlayerControlsAcrossRestarts : public SessionFixture {};

TEST_F(PlayerControlsAcrossRestarts, EveryControlIsStoredAtOnceAndComesBackAtTheNextStart) {
    // The test starts from default controls, so what is found later comes from the changes below.
    EXPECT_EQ(PlayerControls::Live(), PlayerControls{});
    SettingsMenu::ButtonChangeUiScale(150);
    SettingsMenu::ToggleColourBlindPalette(true);
    SettingsMenu::ToggleReducedMotion(true);
    SettingsMenu::ToggleLowPower(true);
    SettingsMenu::ToggleConfirmation(ConfirmedAction::restore, false);
    SettingsMenu::ButtonBindHotkey(HotkeyAction::energy, "R");
    // A copy taken before the restart, to compare with the controls read back afterwards.
    const PlayerControls changed = PlayerControls::Live();
    const int flushes = preferences.savesDone;
    // Six controls were changed above, so six flushes are the least that storing each one at once
    // can give.
    EXPECT_GE(flushes, 6); // each change flushed by itself, with no game save in between

    StartSession();
    EXPECT_EQ(PlayerControls::Live(), changed);
    EXPECT_EQ(PlayerControls::Live().uiScalePercent, 150);
    EXPECT_TRUE(PlayerControls::Live().colourBlindPalette && PlayerControls::Live().reducedMotion &&
                PlayerControls::Live().lowPower);
    EXPECT_FALSE(PlayerControls::Live().Confirms(ConfirmedAction::restore));
    // Confirmations are switched per action: turning off the one for restore leaves the one for
    // ascending on.
    EXPECT_TRUE(PlayerControls::Live().Confirms(ConfirmedAction::ascend));
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::energy), "R");

    SettingsMenu::ButtonResetHotkeys();
    StartSession();
    EXPECT_EQ(PlayerControls::Live().hotkeys, PlayerControls{}.hotkeys);
    // Resetting the keys must leave the other controls alone.
    EXPECT_EQ(PlayerControls::Live().uiScalePercent, 150);
}

TEST_F(PlayerControlsAcrossRestarts, TheScaleStaysBetween75And200Percent) {
    // Pairs of the scale asked for and the scale kept. Values just outside the limits, such as 74
    // and 201, and a negative one are moved to the nearest limit.
    const std::pair<int, int> cases[] = {{74, 75}, {75, 75}, {125, 125}, {200, 200}, {201, 200}, {-5, 75}};
    for (const auto& [asked, kept] : cases) {
        SettingsMenu::ButtonChangeUiScale(asked);
        EXPECT_EQ(PlayerControls::Live().uiScalePercent, kept) << asked;
    }
}

TEST_F(PlayerControlsAcrossRestarts, AKeyTakenFromAnotherActionGivesItTheOldKeyInExchange) {
    // Pause starts on P and the vortex on Q. Binding Q to pause swaps the two and returns the
    // action that lost its key, so the menu can tell the player.
    EXPECT_EQ(SettingsMenu::ButtonBindHotkey(HotkeyAction::pause, "Q"), HotkeyAction::shurikenVortex);
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::pause), "Q");
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::shurikenVortex), "P");
    EXPECT_EQ(PlayerControls::Live().ActionOfKey("Q"), HotkeyAction::pause);
    EXPECT_EQ(PlayerControls::Live().ActionOfKey("P"), HotkeyAction::shurikenVortex);
    EXPECT_EQ(PlayerControls::Live().ActionOfKey(""), std::nullopt);
    // Binding an action its own key again changes nothing.
    EXPECT_EQ(SettingsMenu::ButtonBindHotkey(HotkeyAction::pause, "Q"), std::nullopt);
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::pause), "Q");
    // A free key leaves every other action as it was.
    EXPECT_EQ(SettingsMenu::ButtonBindHotkey(HotkeyAction::pause, "K"), std::nullopt);
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::shurikenVortex), "P");
    // Pause moved from Q to K and nobody took Q over, so Q now belongs to no action.
    EXPECT_EQ(PlayerControls::Live().ActionOfKey("Q"), std::nullopt);
}

class SettingsTab : public SessionFixture {
protected:
    void TearDown() override {
        // The separator belongs to the number formatting as a whole, so it is put back to a point
        // for the tests that follow.
        NumberFormatting::SetDecimalSeparator(".");
        SessionFixture::TearDown();
    }
};

TEST_F(SettingsTab, TheFirstOrientationChoiceTakesEffectAndIsStored) {
    MakeFirstChoice();
    Play(1.0);
    // The very first choice is tested against this default; the request below must change although
    // nothing was chosen before.
    ASSERT_EQ(DataLocal::dataLocal().screenOrientation, ScreenOrientationNow::autoRotate);
    SettingsMenu::ButtonChangeScreenOrientation(ScreenOrientationNow::Portrait);
    EXPECT_EQ(Screen::state().orientationRequest, ScreenOrientation::portrait)
        << "the very first choice counts";
    EXPECT_EQ(DataLocal::dataLocal().screenOrientation, ScreenOrientationNow::Portrait);
    SettingsMenu::ButtonChangeScreenOrientation(ScreenOrientationNow::autoRotate);
    EXPECT_EQ(Screen::state().orientationRequest, ScreenOrientation::autoRotation);
    SettingsMenu::ButtonChangeScreenOrientation(ScreenOrientationNow::landscape);
    session->saves().SaveNow(); // a true first start (no save yet) begins with fresh device settings
    StartSession();
    EXPECT_EQ(DataLocal::dataLocal().screenOrientation, ScreenOrientationNow::landscape);
}

TEST_F(SettingsTab, ChoosingTheNotationInUseStillCountsForItsAchievement) {
    const int before = SettingsManager::state().achNotationChangedTimes;
    // Choosing the notation already in use counts too, which is why the counter rises by two for
    // these two calls.
    SettingsMenu::ButtonChangeNumberNotation(Data::data()->numberNotationActive);
    SettingsMenu::ButtonChangeNumberNotation(3);
    EXPECT_EQ(SettingsManager::state().achNotationChangedTimes, before + 2);
    EXPECT_EQ(Data::data()->numberNotationActive, 3);
    // 4 is the last notation, so 9 is cut to 4 instead of being refused.
    SettingsMenu::ButtonChangeNumberNotation(9);
    EXPECT_EQ(Data::data()->numberNotationActive, 4) << "no notation past the last";
}

TEST_F(SettingsTab, TheChosenSeparatorWritesTheNumbersAndAnUnknownOneIsRefused) {
    struct Case {
        const char* chosen;
        const char* stored;
        const char* written; // 1234.5 in the first notation
    };
    // 1234.5 is written as thousands with two decimals, 1.23 K. A comma changes the sign between
    // the digits, while the semicolon is not accepted and a point is stored.
    const Case cases[] = {
        {",", ",", "1,23 K"}, {".", ".", "1.23 K"}, {";", ".", "1.23 K"}, {"", "", "1.23 K"}};
    for (const Case& c : cases) {
        SettingsMenu::ButtonChangeDecimalSeparator(c.chosen);
        EXPECT_EQ(PlayerControls::Live().decimalSeparator, c.stored) << c.chosen;
        EXPECT_EQ(NumberFormatting::ReturnNumberFormatted(1234.5, NumberFormatting::nrMathematical),
                  c.written)
            << c.chosen;
    }
    SettingsMenu::ButtonChangeDecimalSeparator(",");
    // Sets the formatter back without touching the stored choice, so the comma found after the
    // restart can only come from the start applying it.
    NumberFormatting::SetDecimalSeparator(".");
    StartSession();
    EXPECT_EQ(NumberFormatting::DecimalSeparator(), ",") << "the start applies the stored choice";
}

TEST_F(SettingsTab, ALanguageChangeSavesAndRebuildsTheScreensAndTheSameLanguageDoesNothing) {
    // The number of saves so far; choosing the current language must leave it alone, and a real
    // change must add exactly one.
    const int saves = session->saves().savesThisSession;
    SettingsMenu::ButtonChangeLanguage(Languages::English);
    EXPECT_EQ(LanguageManager::state().achMultilingualTimes, 0);
    EXPECT_EQ(session->saves().savesThisSession, saves);

    // A language without tables is stored as English, but the change still counts and reloads.
    SettingsMenu::ButtonChangeLanguage(Languages::Latvian);
    EXPECT_EQ(LanguageManager::state().achMultilingualTimes, 1);
    EXPECT_EQ(Data::data()->languageActive, Languages::English);
    EXPECT_EQ(LanguageManager::state().table.CurrentLanguage(), "English");
    EXPECT_EQ(session->saves().savesThisSession, saves + 1);
    // Gives the reload some frames to finish before the rebuilt scene is looked at.
    Play(0.1);
    EXPECT_NE(HUDScaler::runState().helpers.size(), 0U) << "the game scene is back";
    EXPECT_EQ(LanguageManager::OfferedLanguages(), std::vector<Languages>{Languages::English});
}

TEST(DesktopResolutions, OfferedSizesFitTheScreenAndAStoredSizeIsCutToIt) {
    // The screen's own size comes first and appears once, even if the list of usual sizes holds it
    // too.
    const std::vector<Resolution> full = OfferedResolutions(1920, 1080, 60);
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(full.front(), (Resolution{1920, 1080, 60}));
    for (const Resolution& size : full) {
        EXPECT_LE(size.width, 1920);
        EXPECT_LE(size.height, 1080);
    }
    EXPECT_EQ(std::count(full.begin(), full.end(), Resolution{1920, 1080, 60}), 1);
    // A small screen still gets its own size as its one choice, while a screen of size zero gets
    // none.
    EXPECT_EQ(OfferedResolutions(800, 600, 0), (std::vector<Resolution>{{800, 600, 0}}));
    EXPECT_TRUE(OfferedResolutions(0, 0, 0).empty());

    EXPECT_EQ(WindowSizeOnScreen(4000, 3000, 1920, 1080, 60), (Resolution{1920, 1080, 60}));
    // Too small a window is raised to a fifth of the screen: 1920 / 5 = 384 and 1080 / 5 = 216.
    // Too large a one is cut to the screen, and 1280 x 720 lies between and is kept.
    EXPECT_EQ(WindowSizeOnScreen(100, 50, 1920, 1080, 60), (Resolution{384, 216, 60}));
    EXPECT_EQ(WindowSizeOnScreen(1280, 720, 1920, 1080, 60), (Resolution{1280, 720, 60}));
}

TEST_F(SettingsTab, AWindowSizeOutsideTheListChangesNothing) {
    const std::vector<Resolution> offered{{1920, 1080, 60}, {1280, 720, 60}};
    SettingsMenu::ButtonChangePcResolution(1, offered);
    EXPECT_EQ(DataLocal::dataLocal().pcResolutionWidth, 1280);
    // One below the first index, one past the last, and far outside. After each, the choice of
    // index 1 must still stand.
    for (int index : {-1, 2, 99}) {
        SettingsMenu::ButtonChangePcResolution(index, offered);
        EXPECT_EQ(DataLocal::dataLocal().pcResolutionOption, 1) << index;
        EXPECT_EQ(DataLocal::dataLocal().pcResolutionHeight, 720) << index;
    }
    // With an empty list even index 0 is out of range.
    SettingsMenu::ButtonChangePcResolution(0, {});
    EXPECT_EQ(DataLocal::dataLocal().pcResolutionOption, 1);
}

} // namespace
} // namespace vellomir
