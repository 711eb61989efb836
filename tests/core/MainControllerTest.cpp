/*
 * Drives game sessions on a test clock and checks what the controller does with time, pauses,
 * saves and daily counts. Play runs frames, BeAway moves the clock without any, and StartSession
 * continues from what the last ApplicationQuit saved. The first character choice has to be made
 * before boot-up finishes and the play clocks run. Tests of the away income then call GiveIncome,
 * leave, and play on for more than two seconds, because the payout is delayed. Results are read
 * from the player record, the controller's static state, the HUD and the collected toasts.
 */
#include "session/MainController.h"

#include "SessionFixture.h"
#include "core/TextFormat.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "localization/LanguageManager.h"
#include "platform/Analytics.h"
#include "progression/BuildingManager.h"
#include "progression/Upgrade.h"
#include "progression/UpgradeManager.h"
#include "runner/PlayerController.h"
#include "runner/StageEnemySpawner.h"
#include "support/FaultyFileSystem.h"
#include "ui/HUDManager.h"
#include "ui/HUDSideMenu.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

// Main() and Record() look their objects up at each call instead of keeping a reference, so a test
// can go on using them after it has started another session.
class MainControllerTest : public SessionFixture {
protected:
    MainController& Main() { return *MainController::instance(); }
    PlayerData& Record() { return *Data::data(); }

    /// An income of 100 gold a second as the away income reads it (the building manager is stopped so
    /// that no gold flows during play), every kill drops one coin more than the first, and the runner
    /// reaches speed step 4.
    void GiveIncome() {
        BuildingManager::instance()->SetEnabled(false);
        Record().gpsRaw = 100.0;
        Upgrade::state().upgrade.enemySamuraiExtraCoinDropped = 1.0f;
        Upgrade::state().upgrade.Apply(UpgradeTypeSpeedStep::SpeedStepUnlocked);
        UpgradeManager::RecalculateModifiers();
    }
    /// What the away income pays for `seconds` with `GiveIncome`, at the share the research gives now.
    static double AwayPay(double seconds) {
        // The share is computed in float and widened afterwards. With awayIncomeMod at 0 it is
        // 0.0035, so 90 seconds pay 100 * 90 * 4 * 0.0035 = 126 gold.
        const float share = Upgrade::state().upgrade.awayIncomeMod * 0.0035f + 0.0035f;
        return 100.0 * 1.0 * seconds * 4.0 * static_cast<double>(share);
    }
    /// The device sleeps for `seconds`: no frames, the clock moves on.
    void BeAway(double seconds) { clock.AdvanceSeconds(seconds); }
};

TEST_F(MainControllerTest, NothingAdvancesBeforeTheFirstCharacterChoice) {
    Play(5.0);
    EXPECT_FALSE(MainController::state().bootupDone);
    EXPECT_TRUE(Main().firstSkinChoiceMenu->activeSelf());
    EXPECT_FLOAT_EQ(Record().timeActivePlay, 0.0f);
    EXPECT_FALSE(PlayerController::instance()->bodyShown());

    MakeFirstChoice();
    Play(2.0);
    EXPECT_TRUE(MainController::state().bootupDone);
    EXPECT_FALSE(Main().firstSkinChoiceMenu->activeSelf());
    EXPECT_TRUE(PlayerController::instance()->bodyShown());
    EXPECT_NEAR(Record().timeActivePlay, 2.0f, 0.05f);
    // The state holds whole seconds and the record holds fractions. Both sides are cut down, so a
    // record of 1.99 has to give 1 here, not 2.
    EXPECT_EQ(MainController::state().timeActivePlay.count(), static_cast<long>(Record().timeActivePlay));
}

TEST_F(MainControllerTest, AnAbsenceOfNinetySecondsPaysAwayIncomeAfterTwoSeconds) {
    MakeFirstChoice();
    GiveIncome();
    Play(1.0);
    BeAway(89.0);
    Play(3.0);
    EXPECT_DOUBLE_EQ(Record().gold, 0.0) << "89 seconds is not an absence";

    // One second more than the absence above, which paid nothing: the two calls close in on the
    // limit from both sides. The frames played in between keep the two absences from adding up.
    BeAway(90.0);
    Play(1.0);
    EXPECT_DOUBLE_EQ(Record().gold, 0.0) << "the payout waits for its toast";
    Play(1.5);
    const double paid = Record().gold;
    // The frames around the absence add a little to the measured time, so the pay may differ by
    // what a tenth of a second is worth.
    EXPECT_NEAR(paid, AwayPay(90.0), AwayPay(0.1));
    EXPECT_DOUBLE_EQ(Record().awayIncomeBanked, paid);
    EXPECT_DOUBLE_EQ(Record().awayIncomeEarnedLifetime, paid);
    // The welcome back tells the time away and the pay, instead of a toast.
    const HUDManager::WelcomeBack& welcome = HUDManager::instance()->welcomeBack;
    EXPECT_TRUE(welcome.open);
    EXPECT_EQ(welcome.timeAway, "<color=green>00:01:30</color>");
    EXPECT_DOUBLE_EQ(welcome.goldEarned, paid);
    EXPECT_TRUE(toasts.empty());
    HUDManager::instance()->ButtonCloseWelcomeBack();
    EXPECT_FALSE(HUDManager::instance()->welcomeBack.open);
}

TEST_F(MainControllerTest, AbsencesThatPayNothing) {
    MakeFirstChoice();
    GiveIncome();
    Play(1.0);

    // A negative step turns the clock back, so the time away comes out below zero. It must neither
    // pay nor take gold.
    BeAway(-86'400.0); // the player set the device clock a day back
    Play(3.0);
    BeAway(3'600.0);
    // The income has to be gone before the next frames run, since those measure the hour and work
    // out the pay.
    Record().gpsRaw = 0.0; // no buildings yet
    Play(3.0);

    EXPECT_DOUBLE_EQ(Record().gold, 0.0);
    EXPECT_DOUBLE_EQ(Record().awayIncomeBanked, 0.0);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(HUDManager::instance()->welcomeBack.open) << "nothing to welcome back to";
    // The mark moves up to the present even when nothing was paid. If it stayed behind, the same
    // unpaid hour could be claimed later, once there is an income.
    EXPECT_EQ(Record().lastTimeBeforeAway, clock.Now());
}

TEST_F(MainControllerTest, AStartWithTheClockSetBackWelcomesNobodyBack) {
    MakeFirstChoice();
    GiveIncome();
    Record().upgrades[0][3] = 1; // research that adds a chance of a coin more, for the next runs
    Play(1.0);
    session->ApplicationQuit();

    BeAway(-86'400.0);
    StartSession();
    GiveIncome();
    Play(3.0);
    EXPECT_FALSE(HUDManager::instance()->welcomeBack.open)
        << "the moments the start itself took are no time away: "
        << HUDManager::instance()->welcomeBack.timeAway;
    EXPECT_DOUBLE_EQ(Record().awayIncomeBanked, 0.0);
    session->ApplicationQuit();

    // Put right again, the clock pays the ten minutes it was really away, and nothing for the day it
    // stood behind.
    BeAway(86'400.0 + 600.0);
    StartSession();
    Play(2.5);
    const std::string& timeAway = HUDManager::instance()->welcomeBack.timeAway;
    EXPECT_TRUE(HUDManager::instance()->welcomeBack.open);
    // Since the last save the clock has moved by 87,000 seconds, a day and ten minutes, so a plain
    // difference would pay far too much. Fractions of a second around the restart decide whether
    // ten minutes or one second less is shown.
    EXPECT_TRUE(timeAway == "<color=green>00:10:00</color>" || timeAway == "<color=green>00:09:59</color>")
        << timeAway;
    EXPECT_GT(Record().awayIncomeBanked, 0.0);
}

TEST_F(MainControllerTest, AnAbsenceBeyondTheCapPaysTheCapAndEndsThePerfectAwayHours) {
    MakeFirstChoice();
    GiveIncome();
    Upgrade::state().upgrade.awayIncomeMaxDurationMinutes = 60;
    Record().achPerfectAwayBonusHoursTimer = 5.0;
    Play(1.0);
    BeAway(5 * 3'600.0);
    Play(2.5);
    // The five hours are cut to the 60 minutes of the cap, so the extra moments of the frames drop
    // out. That is why the tolerance can be much tighter here than for an absence below the cap.
    EXPECT_NEAR(Record().gold, AwayPay(3'600.0), 1e-6);
    EXPECT_LT(Record().achPerfectAwayBonusHoursTimer, 0.01);
    // At the cap the text turns red and gains a plus sign, because the real absence was longer
    // than the time that is paid.
    EXPECT_EQ(HUDManager::instance()->welcomeBack.timeAway, "<color=red>+01:00:00</color>");
}

TEST_F(MainControllerTest, TheBankPaysTheAwayIncomeASecondTimeAndSaves) {
    MakeFirstChoice();
    GiveIncome();
    Play(1.0);
    BeAway(600.0);
    Play(2.5);
    // Paying an absence also puts the same amount in the bank, which stays there until it is
    // opened. Opening it therefore doubles the gold and leaves the bank at zero.
    const double firstPay = Record().gold;
    const int savesBefore = session->saves().savesThisSession;

    Main().IdleIncomeBankOpen();
    EXPECT_DOUBLE_EQ(Record().gold, 2 * firstPay);
    EXPECT_DOUBLE_EQ(Record().awayIncomeBanked, 0.0);
    EXPECT_EQ(Record().awayIncomeBankOpened, 1);
    EXPECT_EQ(session->saves().savesThisSession, savesBefore + 1);
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix. The amount that follows is left open.
    EXPECT_EQ(toasts.back().text.rfind("<color=yellow>+", 0), 0u);
}

TEST_F(MainControllerTest, AChallengeIsNeverPaidAwayIncome) {
    MakeFirstChoice();
    GiveIncome();
    Play(1.0);
    Main().ChangeGameMode(MainController::GameMode::challenge);
    // The mode is checked after some frames have run, not straight after the call that asks for
    // the change.
    Play(0.5);
    // An assertion that ends the test, because the missing pay below would prove nothing if the
    // challenge had not begun.
    ASSERT_EQ(MainController::state().gameMode, MainController::GameMode::challenge);
    EXPECT_FALSE(Main().mainMenuButton->activeSelf());
    EXPECT_TRUE(Main().challengeMenuButton->activeSelf());

    BeAway(10'000.0);
    Play(3.0);
    EXPECT_DOUBLE_EQ(Record().gold, 0.0);

    Main().ChangeGameMode(MainController::GameMode::normal);
    Play(0.5);
    EXPECT_EQ(MainController::state().gameMode, MainController::GameMode::normal);
    EXPECT_TRUE(Main().mainMenuButton->activeSelf());
}

TEST_F(MainControllerTest, APauseOfTwentySecondsIsPaidAsAwayTimeButNineteenIsNot) {
    MakeFirstChoice();
    GiveIncome();
    Play(1.0);
    const int savesBefore = session->saves().savesThisSession;
    // Opening the menu stops scaled time, yet the frames that Play runs still move the clock. The
    // pause can therefore be measured as time away while the play clocks stand still.
    Main().ButtonOpenPauseMenu();
    EXPECT_TRUE(MainController::state().gamePaused);
    EXPECT_FLOAT_EQ(Time::state().timeScale, 0.0f);
    EXPECT_FLOAT_EQ(MainController::state().timeValue, 0.0f);
    EXPECT_TRUE(Main().pauseMenu->activeSelf());
    EXPECT_EQ(session->saves().savesThisSession, savesBefore + 1) << "opening the pause menu saves";
    const float activeBefore = Record().timeActivePlay;
    Play(19.0);
    EXPECT_FLOAT_EQ(Record().timeActivePlay, activeBefore) << "play clocks stand still in the pause";
    Main().ButtonOpenPauseMenu(); // the same control closes it again
    EXPECT_FALSE(MainController::state().gamePaused);
    Play(3.0);
    EXPECT_DOUBLE_EQ(Record().gold, 0.0);

    Main().ButtonOpenPauseMenu();
    // A pause has its own limit, far below the one for an absence without frames: 20.1 seconds are
    // paid here, while 89 seconds of sleep are not.
    Play(20.1);
    Main().ButtonPauseMenu(false);
    EXPECT_FLOAT_EQ(Time::state().timeScale, 1.0f);
    Play(2.5);
    EXPECT_NEAR(Record().gold, AwayPay(20.1), AwayPay(0.1));
}

TEST_F(MainControllerTest, EscapeOpensAndClosesThePauseMenuOnceBootUpIsDone) {
    Input::QueueKeyDown(KeyCode::escape);
    Play(0.1);
    EXPECT_FALSE(MainController::state().gamePaused) << "nothing to pause before the character choice";
    // Each press is followed by a release before the next one, so that every key down counts as a
    // fresh press and not as a key still held.
    Input::QueueKeyUp(KeyCode::escape);

    MakeFirstChoice();
    Play(0.1);
    Input::QueueKeyDown(KeyCode::escape);
    Play(0.1);
    EXPECT_TRUE(MainController::state().gamePaused);
    Input::QueueKeyUp(KeyCode::escape);
    Play(0.1);
    Input::QueueKeyDown(KeyCode::escape);
    Play(0.1);
    EXPECT_FALSE(MainController::state().gamePaused);
}

TEST_F(MainControllerTest, ExitFromThePauseMenuSavesAndAsksToQuit) {
    MakeFirstChoice();
    Play(1.0);
    const int savesBefore = session->saves().savesThisSession;
    Main().ButtonPauseMenu(true);
    EXPECT_TRUE(Application::state().quitRequested);
    // Exactly one more save: leaving through the menu must write the progress before the quit,
    // without saving twice.
    EXPECT_EQ(session->saves().savesThisSession, savesBefore + 1);
}

TEST_F(MainControllerTest, LosingFocusSuspendingAndQuittingEachSave) {
    MakeFirstChoice();
    Play(1.0);
    int saves = session->saves().savesThisSession;
    session->ApplicationFocus(false);
    // The expected count is raised inside the comparison, so each event must add exactly one save
    // to those before it. An event that saved twice would fail its own line.
    EXPECT_EQ(session->saves().savesThisSession, ++saves);
    session->ApplicationFocus(true);
    EXPECT_EQ(session->saves().savesThisSession, saves) << "regaining focus does nothing";
    session->ApplicationPause(true);
    EXPECT_EQ(session->saves().savesThisSession, ++saves);
    session->ApplicationQuit();
    EXPECT_EQ(session->saves().savesThisSession, ++saves);
}

TEST_F(MainControllerTest, DaysPlayedCountNewDatesAndTheStreakBreaksOnASkippedDay) {
    RecordingAnalytics analytics;
    Analytics::SetActive(&analytics);
    MakeFirstChoice();
    Play(1.0);
    EXPECT_EQ(Record().daysPlayedDifferent, 1) << "a new game's first day counts";
    EXPECT_EQ(Record().lastDailyDate, DateTime::FromCivil(2026, 12, 22));

    Record().vipDailyKeyAdWatchedToday = 2;
    clock.Set(DateTime::FromCivil(2026, 12, 23, 0, 0, 5));
    Record().lastTimeBeforeAway = clock.Now(); // played through midnight
    // The change of date is not looked for in every frame, so the test plays on for more than ten
    // seconds before it reads the counters.
    Play(10.5);
    EXPECT_EQ(Record().daysPlayedDifferent, 2);
    // The 23rd follows the 22nd directly, so the streak stands at 1. The 25th comes two days after
    // the 23rd, so the streak falls to 0, not to 1, while daysPlayedDifferent still rises.
    EXPECT_EQ(Record().daysPlayedConsecutive, 1);
    EXPECT_EQ(Record().vipDailyKeyAdWatchedToday, 0);

    clock.Set(DateTime::FromCivil(2026, 12, 25, 9, 0, 0)); // skipped the 24th
    // Without this the jump of the clock would be measured as an absence of more than two days.
    Record().lastTimeBeforeAway = clock.Now();
    Play(10.5);
    EXPECT_EQ(Record().daysPlayedDifferent, 3);
    EXPECT_EQ(Record().daysPlayedConsecutive, 0);

    // The last and the second to last event are read below, so the test stops here if too few were
    // sent.
    ASSERT_GE(analytics.sent.size(), 4u);
    const auto& enemies = analytics.sent.back();
    EXPECT_EQ(enemies.eventName, "Enemies");
    EXPECT_EQ(enemies.parameters.size(), 4u);
    EXPECT_EQ(analytics.sent[analytics.sent.size() - 2].eventName, "Language active: English");
    // The recorder is a local variable, so it is taken out before it goes out of scope.
    Analytics::SetActive(nullptr);
}

TEST_F(MainControllerTest, TheDailyResetGivesAKeyOnceChallengesAreUnlocked) {
    MakeFirstChoice();
    Play(1.0);
    const double keys = Record().KeysNow();
    // Unlocked after the first day was counted and before the date changes, so the one key comes
    // from the reset on the 23rd.
    Upgrade::state().upgrade.challengesUnlocked = true;
    clock.Set(DateTime::FromCivil(2026, 12, 23, 8, 0, 0));
    Record().lastTimeBeforeAway = clock.Now();
    Play(10.5);
    EXPECT_DOUBLE_EQ(Record().KeysNow(), keys + 1);
}

TEST_F(MainControllerTest, CoinValueFollowsTheModifiersTheIncomeAndTheInfiniteBonus) {
    Upgrade::state().upgrade.coinBaseValue = 2.0f;
    Upgrade::state().upgrade.coinValueAsGpsValuePercent = 0.5f;
    Record().gpsFull = 10.0;
    Record().infiniteBonusCoinLevel = 10;
    // Each infinite bonus level adds one percent. The expected factor is built in float and then
    // widened, because 1.1 in float is not 1.1 in double: times 12 the gap is about 3e-7, well
    // over the tolerance of 1e-9.
    MainController::UpdateCoinValue();
    // 2 + 2 * (10 * 0.5) = 12, then 10 % more.
    EXPECT_NEAR(MainController::state().coinValueEffective, 12.0 * static_cast<double>(1.0f + 0.01f * 10.0f),
                1e-9);
}

TEST_F(MainControllerTest, AQuickRestartCountsButALaterOneStartsTheWindowAgain) {
    // The session that the fixture started counts as the first one and opens the window. A start
    // 30 seconds later falls inside it and keeps its beginning; one an hour later falls outside,
    // so the count goes back to 1 and the window begins anew.
    EXPECT_EQ(Record().achGameRestartsDone, 1);
    const DateTime windowStart = Record().achGameRestartsStartTime;
    session->ApplicationQuit();

    clock.AdvanceSeconds(30.0);
    StartSession();
    EXPECT_EQ(Record().achGameRestartsDone, 2);
    EXPECT_EQ(Record().achGameRestartsStartTime, windowStart);
    session->ApplicationQuit();

    clock.AdvanceSeconds(3'600.0);
    StartSession();
    EXPECT_EQ(Record().achGameRestartsDone, 1);
    EXPECT_EQ(Record().achGameRestartsStartTime, clock.Now());
}

TEST_F(MainControllerTest, AnotherRunContinuesWithTheSavedProgress) {
    MakeFirstChoice();
    Play(30.0);
    Record().GoldIncrease(1'234.0);
    const float played = Record().timeActivePlay;
    session->ApplicationQuit();

    BeAway(600.0);
    StartSession();
    EXPECT_TRUE(Record().skinFirstChoiceDoneNew);
    // Read before any further play, since pay for an absence arrives about two seconds later. At
    // this point the gold must be exactly what was saved.
    EXPECT_DOUBLE_EQ(Record().gold, 1'234.0);
    EXPECT_NEAR(Record().timeActivePlay, played, 0.05f);
    EXPECT_EQ(Record().lastTimeBeforeAway, clock.Now()) << "the ten minutes closed were measured and paid";
    Play(1.0);
    EXPECT_TRUE(MainController::state().bootupDone) << "the choice is made once, not at every start";
}

TEST_F(MainControllerTest, StartUpOpensTheBuildingsPageAndLocksItsTab) {
    const HUDSideMenu& menu = *HUDSideMenu::instance();
    for (const MenuTab& page : menu.tabs) {
        EXPECT_TRUE(page.shown);
        // Every page counts as shown, but just one canvas is enabled. What the player sees is
        // decided by the canvas, so both flags are checked for each page.
        EXPECT_EQ(page.canvasEnabled, page.menuTab == MenuTabs::buildings) << static_cast<int>(page.menuTab);
    }
    for (const MenuTabButton& tab : menu.tabButtons) {
        EXPECT_EQ(tab.button.locked, tab.menuTabButton == MenuTabs::buildings)
            << static_cast<int>(tab.menuTabButton);
    }
}

TEST_F(MainControllerTest, ARestartOfASaveWithBuildingsMeetsNoTutorialWave) {
    EXPECT_EQ(StageEnemySpawner::state().spawningMode, SpawningMode::tutorialWave) << "a brand-new save";
    MakeFirstChoice();
    Play(1.0);
    // The building is added to the record before quitting, because the spawner picks its mode at
    // the start from the saved record.
    Record().buildingLevel[0] = 3;
    session->ApplicationQuit();

    StartSession();
    EXPECT_NE(StageEnemySpawner::state().spawningMode, SpawningMode::tutorialWave);
    Play(1.0);
    // The mode alone does not prove that nothing was spawned, so the names of all live objects are
    // searched after a second of play.
    for (const auto& object : session->runtime().objects()) {
        EXPECT_EQ(object->name.find("tutorial"), std::string::npos) << object->name;
    }
}

TEST_F(MainControllerTest, DailyResetTimerCountsToLocalMidnight) {
    clock.Set(DateTime::FromCivil(2026, 12, 22, 21, 15, 0));
    // From 21:15:00 to midnight are 2 hours and 45 minutes. The timer counts to the last second of
    // the day, 23:59:59, and so shows one second less.
    EXPECT_EQ(MainController::ReturnDailyResetTimer(), "02:44:59");
}

} // namespace
} // namespace vellomir

namespace vellomir {
namespace {

TEST_F(MainControllerTest, ADamagedSaveIsToldAtStartAndProgressComesFromTheBackup) {
    MakeFirstChoice();
    Play(1.0);
    Record().GoldIncrease(500.0);
    // The backup is written when the number of saves reaches this constant. Fewer saves would
    // leave no backup with the 500 gold to fall back on.
    for (int save = 0; save < SaveFileWriter::kBackupAtSave; ++save) {
        session->saves().SaveNow();
    }
    session->ApplicationQuit();
    testing::WriteWholeFile(session->saves().localSaveFileDirectory, "{ torn");

    StartSession();
    EXPECT_TRUE(session->saves().saveMainBroken);
    EXPECT_DOUBLE_EQ(Record().gold, 500.0);
    // Stops the test before toasts[0] is read from an empty list, and also rules out a second
    // message about the same damage.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts[0].error);
    EXPECT_EQ(toasts[0].text, LanguageManager::GetTranslation("GENERAL.SAVECORRUPTED.REGULAR"));
}

// What the player is told at start for each way the save files can have come to harm.
TEST_F(MainControllerTest, TheStartToastSaysWhatHappenedToTheSaveFiles) {
    struct Case {
        const char* name;
        bool removeMain;
        bool tearMain;
        bool tearBackup;
        const char* key;
        double gold;
        // Rows that leave this out get false, and their snapshots are deleted before the restart.
        // With snapshots in place the 500 gold could come back from there and the toast would be a
        // different one.
        bool keepSnapshots = false;
    };
    const Case cases[] = {
        {"main torn, backup read", false, true, false, "GENERAL.SAVECORRUPTED.REGULAR", 500.0},
        {"both torn", false, true, true, "GENERAL.SAVECORRUPTED.BACKUP", 0.0},
        {"main missing, backup torn", true, false, true, "GENERAL.SAVECORRUPTED.BACKUPONLY", 0.0},
        {"main torn, no backup", false, true, false, "GENERAL.SAVECORRUPTED.NOBACKUP", 0.0},
        {"both torn, a snapshot kept", false, true, true, "GENERAL.SAVECORRUPTED.SNAPSHOT", 500.0, true},
        {"main torn, no backup, a snapshot kept", false, true, false, "GENERAL.SAVECORRUPTED.SNAPSHOT", 500.0,
         true},
    };
    for (const Case& harm : cases) {
        // The text of the name decides how the row is set up: a row containing "no backup" saves
        // once instead of often enough for a backup. Rewording a name can therefore change what is
        // tested.
        const bool noBackup = std::string(harm.name).find("no backup") != std::string::npos;
        // Each row starts from an empty folder, so no save, backup or snapshot of the row before
        // can be loaded.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        StartSession();
        MakeFirstChoice();
        Play(0.1);
        Record().GoldIncrease(500.0);
        for (int save = 0; save < (noBackup ? 1 : SaveFileWriter::kBackupAtSave); ++save) {
            session->saves().SaveNow();
        }
        session->ApplicationQuit();
        const std::filesystem::path main = session->saves().localSaveFileDirectory;
        const std::filesystem::path backup = session->saves().localSaveFileDirectoryBackup;
        // Checks the starting point before any harm is done. If one save already made a backup, or
        // the full count made none, the row would test another situation than its name says.
        ASSERT_EQ(std::filesystem::exists(backup), !noBackup) << harm.name;
        if (harm.removeMain) {
            std::filesystem::remove(main);
        }
        if (harm.tearMain) {
            testing::WriteWholeFile(main, "{ torn");
        }
        if (harm.tearBackup) {
            testing::WriteWholeFile(backup, "{ torn");
        }
        // Read before the snapshots may be deleted, since the expected toast names this time when
        // progress comes from a snapshot.
        const DateTime snapshotTime = session->saves().Snapshots().List().at(0).time;
        if (!harm.keepSnapshots) {
            std::filesystem::remove_all(session->saves().Paths().snapshots);
        }
        // The list outlives the sessions, so messages from the setup and from earlier rows must go
        // before the one toast is counted.
        toasts.clear();
        StartSession();
        EXPECT_DOUBLE_EQ(Record().gold, harm.gold) << harm.name;
        ASSERT_EQ(toasts.size(), 1u) << harm.name;
        EXPECT_TRUE(toasts[0].error);
        const std::string expected =
            harm.keepSnapshots
                ? FilledOrAsWritten(LanguageManager::GetTranslation(harm.key), {snapshotTime.ToReadable()})
                : LanguageManager::GetTranslation(harm.key);
        EXPECT_EQ(toasts[0].text, expected) << harm.name;
        session->ApplicationQuit();
    }
}

TEST_F(MainControllerTest, SavesThatKeepFailingAreToldAsAnError) {
    testing::FaultyFileSystem disk;
    // The old session is destroyed first. Assigning directly would build the new one while the old
    // one still existed, and both would share the class-wide instances.
    session.reset();
    session = std::make_unique<GameSession>(
        GameSessionSetup{folder.Path(), VELLOMIR_DEFAULT_ASSETS_DIR, &disk, &preferences, {}, false});
    session->Start();
    session->Frame(kFrame);
    // This session is built by hand to get the failing disk, so the test has to connect the toast
    // list itself.
    HUDEvents::instance()->OnToastEvent.Subscribe([this](const std::string& text, bool error) {
        toasts.push_back({text, error});
    });
    session->Frame(kFrame);
    MakeFirstChoice();
    Play(1.0);

    // Writing starts to fail after start-up, so the session begins normally and the failures
    // counted are those of the loop below.
    disk.FailAt(testing::FileStep::write);
    for (int attempt = 0; attempt < SaveLoadManager::kFailuresBeforeTelling; ++attempt) {
        EXPECT_FALSE(session->saves().SaveNow());
    }
    // One toast for the whole row of failures: the player is told when the limit is reached, not
    // at each failed save.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts[0].error);
    EXPECT_EQ(toasts[0].text, LanguageManager::GetTranslation("GENERAL.SAVEFAILED"));
}

TEST_F(MainControllerTest, OnlyALaterDateCountsADay) {
    MakeFirstChoice();
    Upgrade::state().upgrade.challengesUnlocked = true;
    Play(1.0);
    const int days = Record().daysPlayedDifferent;
    const double keys = Record().KeysNow();
    const DateTime today = clock.Now();
    // Switching the clock between two dates eight times in two minutes.
    for (int change = 0; change < 8; ++change) {
        // Even steps go to tomorrow and odd steps back to today. The first step counts a day;
        // after that today is earlier than lastDailyDate and tomorrow equals it, so the other
        // seven change nothing. Comparing for a different date instead of a later one would count
        // all eight.
        clock.Set(change % 2 == 0 ? today.AddDays(1) : today);
        Play(15.0);
    }
    EXPECT_EQ(Record().daysPlayedDifferent, days + 1) << "tomorrow counts once";
    EXPECT_DOUBLE_EQ(Record().KeysNow(), keys + 1);
    EXPECT_EQ(Record().lastDailyDate, today.AddDays(1).Date());
}

} // namespace
} // namespace vellomir
