/*
 * Walks through the screens that can stand between starting the game and playing it: the terms,
 * the seasonal announcements and what's new. A test sets the clock, opens a session, looks at
 * which screen is up and presses its button, and a few frames later the HUD exists if nothing else
 * stands in the way. Sessions of one test share a folder and preferences, so changes saved with
 * SaveNow shape the next start.
 */
#include "session/StartupManager.h"

#include "core/DataLocal.h"
#include "core/SessionFixture.h"
#include "progression/EconomySeams.h"
#include "session/HolidayManager.h"
#include "ui/HUDManager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

// A game whose start screens wait for the player, as the window's do.
class StartScreens : public SessionFixture {
protected:
    // Starts no session, so that a test can set the date before its first Open.
    void SetUp() override {
        QuietLog::SetUp();
        Clock::SetDevice(&clock);
    }
    void Open() {
        // The old session goes before the new one is built, because the managers are reached
        // through single global instances.
        session.reset();
        GameSessionSetup setup{folder.Path(), VELLOMIR_DEFAULT_ASSETS_DIR, nullptr, &preferences, {}, false};
        setup.startScreens = true;
        session = std::make_unique<GameSession>(setup);
        session->Start();
        session->Frame(kFrame);
        session->Frame(kFrame);
    }
    static StartupManager& startup() { return *StartupManager::instance(); }
    // The HUD manager serves as the sign that the start screens are over.
    static bool InGame() { return HUDManager::instance() != nullptr; }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.AdvanceSeconds(kFrame);
            session->Frame(kFrame);
        }
    }
    /// Plays a record with a firefly caught and the terms accepted, then starts again on `date`.
    void ReturnOn(DateTime date) {
        // An ASSERT that fails in here leaves only this helper, not the test that called it.
        Open();
        startup().ButtonTermsOfServiceAccept();
        Frames(2);
        ASSERT_TRUE(InGame());
        Data::data()->fireflyDestroyedLifetime = 1;
        // The record has to be on disk before Open replaces the session, or the firefly would not
        // be found on the return.
        session->saves().SaveNow();
        clock.Set(date);
        Open();
    }
};

TEST_F(StartScreens, TheTermsStandUntilAcceptedAndOnlyOnTheFirstStart) {
    Open();
    ASSERT_NE(StartupManager::instance(), nullptr);
    EXPECT_EQ(startup().screen(), StartScreen::terms);
    Frames(30);
    EXPECT_FALSE(InGame()) << "nothing goes past the terms by itself";
    startup().ButtonTermsOfServiceAccept();
    Frames(2);
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(DataLocal::dataLocal().tosAccepted);
    session->saves().SaveNow();

    Open();
    EXPECT_TRUE(InGame()) << "accepted once, never asked again";
}

// A quit at this point counts as saved although no file is written.
TEST_F(StartScreens, ClosingAtTheTermsIsACleanQuitThatWritesNoSave) {
    Open();
    ASSERT_EQ(startup().screen(), StartScreen::terms);
    session->ApplicationQuit();
    EXPECT_TRUE(session->lastQuitSaved()) << "nothing was played, so nothing was lost";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vellomir.data"));
}

// Four starts share one record: without a firefly the holiday is active but unannounced, with one
// the screen appears, once seen it stays away, and in January the seen flag is cleared.
TEST_F(StartScreens, TheWinterAnnouncementShowsOnceASeasonAndOnlyToAPlayerWhoCaughtAFirefly) {
    clock.Set(DateTime::FromCivil(2026, 12, 22, 18));
    Open();
    startup().ButtonTermsOfServiceAccept();
    Frames(2);
    ASSERT_TRUE(InGame()) << "no firefly caught yet: no announcement";
    EXPECT_TRUE(HolidayManager::christmasActive());
    EXPECT_TRUE(EconomyInputs::state().christmasActive) << "the run has its holiday";
    Data::data()->fireflyDestroyedLifetime = 1;
    session->saves().SaveNow();

    Open();
    ASSERT_FALSE(InGame());
    EXPECT_EQ(startup().screen(), StartScreen::winterSolstice);
    startup().ButtonWinterSolsticeSeen();
    Frames(2);
    ASSERT_TRUE(InGame());
    session->saves().SaveNow();
    Open();
    EXPECT_TRUE(InGame()) << "seen this season";

    // Out of season the announcement is unseen again, for next year.
    clock.Set(DateTime::FromCivil(2027, 1, 5, 18));
    Open();
    EXPECT_TRUE(InGame());
    EXPECT_FALSE(HolidayManager::christmasActive());
    EXPECT_FALSE(Data::data()->winterSolsticeAnnouncmentSeen);
}

TEST_F(StartScreens, TheSpringFestivalAnnouncesItselfInItsWeek) {
    ReturnOn(DateTime::FromCivil(2027, 4, 6, 9));
    EXPECT_EQ(startup().screen(), StartScreen::springFestival);
    EXPECT_TRUE(HolidayManager::springFestivalActive());
    startup().ButtonSpringFestivalSeen();
    Frames(2);
    EXPECT_TRUE(InGame());
    EXPECT_TRUE(Data::data()->springFestivalAnnouncmentSeen);
}

// The skill limit is tried from both sides: 14 goes straight into the game and sets the seen flag,
// 15 shows the screen.
TEST_F(StartScreens, WhatsNewIsForEnglishPlayersWithFifteenSkillsAndFivePressesAlwaysOpenTheGame) {
    ReturnOn(DateTime::FromCivil(2026, 12, 22, 18));
    startup().ButtonWinterSolsticeSeen();
    Frames(2);
    ASSERT_TRUE(InGame());
    Data::data()->whatsNewSeen260 = false;
    Data::data()->skillsLifetime = 14;
    session->saves().SaveNow();
    Open();
    EXPECT_TRUE(InGame()) << "fewer than 15 skills: what's new is marked seen";
    EXPECT_TRUE(Data::data()->whatsNewSeen260);

    // Cleared again because the start above marked it as seen.
    Data::data()->whatsNewSeen260 = false;
    Data::data()->skillsLifetime = 15;
    // Now two announcements are due, and what's new comes first.
    Data::data()->winterSolsticeAnnouncmentSeen = false;
    session->saves().SaveNow();
    Open();
    ASSERT_EQ(startup().screen(), StartScreen::whatsNew);
    // A screen that would not go: the fifth press opens the game whatever still stands.
    for (int press = 1; press < StartupManager::safetyPresses; ++press) {
        // This button belongs to the terms, so it does not dismiss what's new, but the press still
        // counts. The loop stops one short of the limit, and startup must still be unfinished.
        startup().ButtonTermsOfServiceAccept();
    }
    EXPECT_FALSE(StartupManager::state().startupDone);
    startup().ButtonTermsOfServiceAccept();
    // The last press finishes startup within the call itself; the HUD follows a frame later.
    EXPECT_TRUE(StartupManager::state().startupDone);
    Frames(1);
    EXPECT_TRUE(InGame());
}

// Skipping the screens must not count as consent, so the terms stay unaccepted.
TEST_F(StartScreens, WithoutAFrontEndTheStartGoesStraightOnAndAcceptsNothing) {
    StartSession(); // the headless start
    EXPECT_TRUE(InGame());
    EXPECT_FALSE(DataLocal::dataLocal().tosAccepted);
}

} // namespace
} // namespace vellomir
