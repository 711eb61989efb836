/*
 * Changes settings in a running game, partly by clicking named controls and partly through the
 * settings view's setters, and checks the result in the game's data, the HUD, the window and a
 * counting audio output. Several tests then call Stop and Start and look again, which shows that a
 * choice was stored and not just held in memory. Key presses and clicks may take effect some
 * frames later, so such checks come after Play or inside WaitFor. The audio output and the link
 * opener are process-wide pointers, which the tests set to local objects and clear before those
 * objects die.
 */
#include "HudWindow.h"
#include "audio/AudioManager.h"
#include "core/AbilityEnergy.h"
#include "core/DataLocal.h"
#include "core/NumberFormatting.h"
#include "core/PlayerControls.h"
#include "platform/CountingAudioOutput.h"
#include "platform/ExternalLinks.h"
#include "progression/Upgrade.h"
#include "ui/HUDManager.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

class SettingsWindow : public HudWindow {
protected:
    void SetUp() override {
        // The output is made active before the base class brings up the game, so the volumes set
        // during start-up arrive here too.
        AudioOutput::SetActive(&sound);
        HudWindow::SetUp();
    }
    void TearDown() override {
        // The reverse order of SetUp: the output stays in place while the game shuts down, and the
        // pointer is cleared before the member it points to is destroyed.
        HudWindow::TearDown();
        AudioOutput::SetActive(nullptr);
    }
    /// Scrolls the options until the named control is in view, then clicks it.
    void ClickSetting(const QString& name) { ClickInList(QStringLiteral("settingsOptions"), name); }
    CountingAudioOutput sound;
    SettingsView& settings() { return hud->settingsView(); }
    // Writes the unlock and the timer straight into the game's state, so RecheckUpgrades has to be
    // called for the HUD to notice. The frames played after it let the energy display appear
    // before the check.
    void UnlockEnergy() {
        Upgrade::state().upgrade.energyUnlocked = true;
        Data::data()->energyTimerNow = 45;
        HUDManager::instance()->RecheckUpgrades();
        Play(0.3);
        ASSERT_TRUE(hud->energyShown());
    }
};

TEST_F(SettingsWindow, AReboundKeyWorksInPlaceOfTheOldOneAndStaysBoundAfterARestart) {
    UnlockEnergy();
    settings().bindHotkey(QStringLiteral("energy"), Qt::Key_R, Qt::NoModifier);
    EXPECT_EQ(settings().hotkeys().at(static_cast<int>(HotkeyAction::energy)), QStringLiteral("R"));
    // The old key is pressed while the ability is still off. If it were still bound, energyOn
    // would turn true and the check below would fail, so the later success can only come from the
    // new key.
    QTest::keyClick(window, Qt::Key_E);
    Play(0.3);
    EXPECT_FALSE(AbilityEnergy::state().energyOn) << "the old key does nothing now";
    QTest::keyClick(window, Qt::Key_R);
    ASSERT_TRUE(WaitFor([] { return AbilityEnergy::state().energyOn; }, 5'000));

    Stop();
    Start();
    // The stored binding has to reach three places after the restart: the live controls that act
    // on it, the list the settings show, and the lookup from key to action.
    EXPECT_EQ(PlayerControls::Live().Hotkey(HotkeyAction::energy), "R");
    EXPECT_EQ(settings().hotkeys().at(static_cast<int>(HotkeyAction::energy)), QStringLiteral("R"));
    EXPECT_EQ(settings().actionOfKey(Qt::Key_R, Qt::NoModifier), QStringLiteral("energy"));
}

TEST_F(SettingsWindow, TheMenuAndPauseKeysWorkAsTheirButtonsDo) {
    // Each key is a toggle, so it is pressed twice. The wait between the presses makes sure the
    // first one has taken effect, or the second could be judged against the wrong state.
    QTest::keyClick(window, Qt::Key_M);
    ASSERT_TRUE(WaitFor([this] { return hud->menuOpen(); }, 5'000));
    QTest::keyClick(window, Qt::Key_M);
    ASSERT_TRUE(WaitFor([this] { return !hud->menuOpen(); }, 5'000));
    QTest::keyClick(window, Qt::Key_P);
    ASSERT_TRUE(WaitFor([this] { return hud->paused(); }, 5'000));
    QTest::keyClick(window, Qt::Key_P);
    ASSERT_TRUE(WaitFor([this] { return !hud->paused(); }, 5'000));
}

TEST_F(SettingsWindow, TheControlsChangedInTheWindowAreReadBackAfterARestart) {
    // The setter takes a percentage and the getter returns a factor, so 180 is read back as 1.8.
    settings().setUiScale(180);
    settings().setColourBlindPalette(true);
    settings().setReducedMotion(true);
    settings().setLowPower(true);
    settings().setConfirmation(QStringLiteral("ascend"), false);
    EXPECT_FALSE(settings().confirms(QStringLiteral("ascend")));
    Stop();
    Start();
    EXPECT_DOUBLE_EQ(settings().uiScale(), 1.8);
    EXPECT_TRUE(settings().colourBlindPalette());
    EXPECT_TRUE(settings().reducedMotion());
    EXPECT_TRUE(settings().lowPower());
    EXPECT_FALSE(settings().confirms(QStringLiteral("ascend")));
    // This confirmation was not touched, so it shows that switching one off leaves the others on.
    EXPECT_TRUE(settings().confirms(QStringLiteral("import")));
}

TEST_F(SettingsWindow, TheSettingsTabInBothOrientations) {
    OpenSettings();
    ASSERT_TRUE(Item(QStringLiteral("settingsPage"))->isVisible());
    Photograph(QStringLiteral("settings-landscape.png"));
    // The first click expects the switch to go off, so the test relies on reminders being on in a
    // new game. The second click puts it back.
    ClickSetting(QStringLiteral("notificationsOn"));
    EXPECT_FALSE(Data::data()->notificationsOn) << "the reminder switch";
    ClickSetting(QStringLiteral("notificationsOn"));
    EXPECT_TRUE(Data::data()->notificationsOn);
    ASSERT_NE(Item(QStringLiteral("link0")), nullptr)
        << "the privacy policy and the terms come with the game";
    Photograph(QStringLiteral("settings-lower-landscape.png"));
    Turn(QSize(720, 1280));
    Play(0.3);
    Photograph(QStringLiteral("settings-lower-portrait.png"));
    auto* list = Item(QStringLiteral("settingsOptions"));
    // The clicks above scrolled the list down to their control. Setting contentY to 0 returns it
    // to the top, so the last picture shows the upper options in portrait.
    list->setProperty("contentY", 0);
    Play(0.2);
    Photograph(QStringLiteral("settings-portrait.png"));
}

TEST_F(SettingsWindow, NotationAndSeparatorChangeTheNumbersAtOnceAndAfterARestart) {
    Data::data()->GoldIncrease(1234567);
    OpenSettings();
    ClickSetting(QStringLiteral("notation2"));
    EXPECT_EQ(Data::data()->numberNotationActive, 2);
    ClickSetting(QStringLiteral("separator2"));
    EXPECT_EQ(NumberFormatting::DecimalSeparator(), ",");
    Play(0.3);
    // 1234567 is 1.234567 times ten to the sixth. Notation 2 keeps two decimals and a two-digit
    // exponent, and separator 2 puts in the comma, which gives 1,23e06.
    EXPECT_TRUE(hud->gold().contains(QStringLiteral("1,23e06"))) << hud->gold().toStdString();

    Stop();
    Start(); // a new game, which starts from the point until the record's choice is applied
    EXPECT_EQ(Data::data()->numberNotationActive, 2);
    EXPECT_EQ(NumberFormatting::DecimalSeparator(), ",");
    OpenSettings();
    ClickSetting(QStringLiteral("separator1"));
    EXPECT_EQ(NumberFormatting::DecimalSeparator(), ".");
    ClickSetting(QStringLiteral("separator0"));
    EXPECT_EQ(PlayerControls::Live().decimalSeparator, "");
}

// A desktop with no browser or document viewer set up.
class RefusingLinks final : public ExternalLinks {
public:
    // Returning false is how an opener reports that nothing could show the document.
    bool Open(const std::string& /*url*/) override { return false; }
};

TEST_F(SettingsWindow, ADocumentNothingCouldOpenSaysWhereItIs) {
    OpenSettings();
    ClickSetting(QStringLiteral("link0"));
    // The working opener is tried first and must leave no message, so the toast seen later can
    // only come from the refusal.
    Play(0.5);
    EXPECT_FALSE(hud->toastShown()) << "opened: nothing to say";

    RefusingLinks refusing;
    ExternalLinks::SetActive(&refusing);
    ClickSetting(QStringLiteral("link0"));
    // The outcome is kept in a variable so that the opener can be cleared before the ASSERT. A
    // failing ASSERT leaves the test at once, and the global pointer would then still refer to the
    // destroyed local object.
    const bool told = WaitFor([this] { return hud->toastShown(); });
    ExternalLinks::SetActive(nullptr);
    ASSERT_TRUE(told) << "the click did nothing the player could see";
    EXPECT_TRUE(hud->toastError()) << "it stays until the player has read the path";
    EXPECT_TRUE(hud->toastText().contains(QStringLiteral("/docs/privacy-policy.html")))
        << hud->toastText().toStdString();
    EXPECT_FALSE(hud->toastText().contains(QStringLiteral("file://")));
}

TEST_F(SettingsWindow, SoundSwitchesAndVolumesReachTheSpeakersAndAreKept) {
    OpenSettings();
    ClickSetting(QStringLiteral("sfxOn"));
    EXPECT_EQ(DataLocal::dataLocal().volumeSfx, 0);
    EXPECT_EQ(sound.effectsVolume, 0);
    ClickSetting(QStringLiteral("sfxOn"));
    EXPECT_EQ(DataLocal::dataLocal().volumeSfx, 1) << "back to the volume it had";
    settings().setVolumeMusic(0.4);
    // What reaches the speakers is a product: the chosen 0.4 times the fixed limiter times the
    // current dip. The small tolerance covers float rounding.
    EXPECT_NEAR(sound.musicVolume,
                0.4 * AudioManager::musicVolumeLimiter * AudioManager::instance()->volumeMusicDip, 1e-4);
    ClickSetting(QStringLiteral("musicOn"));
    EXPECT_EQ(DataLocal::dataLocal().volumeMusic, 0);
    EXPECT_EQ(sound.musicVolume, 0);
    ClickSetting(QStringLiteral("audioInBg"));
    EXPECT_TRUE(DataLocal::dataLocal().audioInBg);

    Stop();
    Start();
    // Muting is stored as volume 0. The volume from before the mute has to be stored separately,
    // or the click below could not bring 0.4 back.
    EXPECT_EQ(DataLocal::dataLocal().volumeMusic, 0);
    EXPECT_TRUE(DataLocal::dataLocal().audioInBg);
    OpenSettings();
    ClickSetting(QStringLiteral("musicOn"));
    EXPECT_FLOAT_EQ(DataLocal::dataLocal().volumeMusic, 0.4f)
        << "the volume before the mute survived the restart";
    // Sound in the background: the game loses the focus and keeps its effects.
    game->ApplicationFocus(false);
    Play(0.1);
    EXPECT_GT(sound.effectsVolume, 0);
    EXPECT_FALSE(sound.musicPaused);
    ClickSetting(QStringLiteral("audioInBg"));
    // The game is already without focus. Losing it again makes the game apply the setting that was
    // just switched off.
    game->ApplicationFocus(false);
    Play(0.1);
    EXPECT_EQ(sound.effectsVolume, 0);
    EXPECT_TRUE(sound.musicPaused);
    game->ApplicationFocus(true);
}

TEST_F(SettingsWindow, FullScreenAndAWindowSizeAreTakenAtOnceAndTheModeAfterARestart) {
    OpenSettings();
    ClickSetting(QStringLiteral("windowMode0"));
    ASSERT_TRUE(WaitFor([this] { return window->visibility() == QWindow::FullScreen; }, 5'000));
    Stop();
    Start();
    ASSERT_TRUE(WaitFor([this] { return window->visibility() == QWindow::FullScreen; }, 5'000))
        << "the window opens full screen again";
    OpenSettings();
    ClickSetting(QStringLiteral("windowMode1"));
    ASSERT_TRUE(WaitFor([this] { return window->visibility() != QWindow::FullScreen; }, 5'000));
    // The number in the control's name is not the stored value: windowMode1 stores 2.
    EXPECT_EQ(DataLocal::dataLocal().pcFullscreenOption, 2);
    // Without at least one resolution, the index computed next would be -1 and name no control.
    ASSERT_GE(settings().resolutions().size(), 1);
    const int last = static_cast<int>(settings().resolutions().size()) - 1;
    ClickSetting(QStringLiteral("resolution%1").arg(last));
    EXPECT_EQ(settings().resolution(), last);
    // The window system may resize the window some time after the request, so the size is waited
    // for.
    ASSERT_TRUE(WaitFor([this] { return window->size() == settings().windowSize(); }, 5'000))
        << window->width() << "x" << window->height();
}

} // namespace
} // namespace vellomir
