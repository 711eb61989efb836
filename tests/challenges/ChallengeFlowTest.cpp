/*
 * Drives challenge levels through a whole game, from the level button to the settled record, and
 * checks what each way in and out costs and pays. A test sets keys and cells in the player's
 * record, opens a level, plays frames until a condition holds, and reads the record again. The
 * stored cell ties the cases together: 0 means never played, 1 played without a star, and 2 to 4
 * one to three stars. A cell of 0 makes the next play a paid first play that needs a key; other
 * values make it a free replay.
 */
#include "ChallengeFixture.h"
#include "core/AbilityEnergy.h"
#include "core/ChallengeEvents.h"
#include "core/MainControllerState.h"
#include "core/PopoutMenu.h"
#include "engine/ErrorLog.h"
#include "engine/Time.h"
#include "platform/Analytics.h"
#include "progression/EconomySeams.h"
#include "session/MainController.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

class ChallengeFlow : public ChallengeFixture {
protected:
    void SetUp() override {
        ChallengeFixture::SetUp();
        // The recorder goes in after the base set-up and comes out before the base teardown, so it
        // holds only events sent in between.
        Analytics::SetActive(&analytics);
        HUDEvents::instance()->OnCallPopoutMenu.Subscribe(
            [this](PopoutMenu menu) { popouts.push_back(menu); });
    }
    void TearDown() override {
        Analytics::SetActive(nullptr);
        ChallengeFixture::TearDown();
    }
    const RecordingAnalytics::Sent* LastChallengeEvent() const {
        // Searched from the newest event back, because other events may follow the one wanted. The
        // pointer leads into the recorder's own list, so read it before playing on.
        for (auto it = analytics.sent.rbegin(); it != analytics.sent.rend(); ++it) {
            if (it->eventName == "Challenges") {
                return &*it;
            }
        }
        return nullptr;
    }
    /// The record as it stands in the main save file now.
    std::shared_ptr<PlayerData> Saved() { return session->saves().PeekRecord(); }

    RecordingAnalytics analytics;
    std::vector<PopoutMenu> popouts;
};

// A full clear grades 4, which serves both as the cell value and as the factor on the gold booked
// during the level. Stars are the grade less one, and each new star brings three amber: 4 - 1 = 3
// stars, 3 * 3 = 9 amber.
TEST_F(ChallengeFlow, AFirstPlayWithEveryKillTakesOneKeyAndPaysFourTimesItsGoldNineAmberAndThreeStars) {
    Record().key = 2;
    const double goldBefore = Record().gold;
    const int amberBefore = Record().amber;
    OpenLevel(1, 0);
    Play(0.5);
    ASSERT_EQ(MainControllerState::Live().gameMode, GameMode::challenge);
    EXPECT_EQ(Record().key, 2) << "the key is taken when the play is settled";
    EXPECT_EQ(PlayerController::state().speedStepNow, ChallengeManager::state().challengeActive->speedStep);

    ASSERT_TRUE(PlayLevel());
    const int total = ChallengeManager::state().enemiesTotal;
    ASSERT_GT(total, 0);
    EXPECT_EQ(RunOutputs::state().enemiesDestroyed, total);
    const ChallengeManager::Result& result = Challenges().lastResult;
    EXPECT_GT(result.goldBooked, 0.0);
    // With 50 gold booked the record must rise by exactly 200. Had the kills also paid as they
    // fell, the rise would be 250.
    EXPECT_DOUBLE_EQ(Record().gold - goldBefore, result.goldBooked * 4)
        << "no kill paid out during the level";
    EXPECT_EQ(Record().key, 1);
    EXPECT_EQ(Cell(1, 0), 4);
    EXPECT_EQ(Record().star, 3);
    EXPECT_EQ(Record().starMax, 3);
    EXPECT_EQ(Record().amber - amberBefore, 9);
    EXPECT_EQ(Record().challengeStars, 3);
    const RecordingAnalytics::Sent* sent = LastChallengeEvent();
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->parameters.size(), 1u);
    // The event names the level by its zero-based index, while the end splash shows the same level
    // as 1-1.
    EXPECT_EQ(sent->parameters[0].first, "Challenge 1-0");
    EXPECT_EQ(std::get<int>(sent->parameters[0].second), 4);
    // Saved at once, with the key, the gold and the stars together.
    const auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->key, 1);
    EXPECT_EQ(saved->challengeProgress[1][0], 4);
    EXPECT_DOUBLE_EQ(saved->gold, Record().gold);
}

// A limit of 0 kills keeps the hand still, whereas leaving the limit out means slashing without
// end. Finishing is enough to settle the play: the cell goes from 0 to 1, and that alone opens the
// next level but not the one after it.
TEST_F(ChallengeFlow, AFirstPlayWithNoKillStillTakesTheKeyAndOpensTheNextLevel) {
    Record().key = 1;
    EXPECT_TRUE(ChallengeRules::LevelLocked(Record(), 1, 1));
    OpenLevel(1, 0);
    ASSERT_TRUE(PlayLevel(0));
    EXPECT_EQ(RunOutputs::state().enemiesDestroyed, 0);
    EXPECT_EQ(Record().key, 0);
    EXPECT_EQ(Cell(1, 0), 1);
    EXPECT_EQ(Record().star, 0);
    EXPECT_FALSE(ChallengeRules::LevelLocked(Record(), 1, 1));
    EXPECT_TRUE(ChallengeRules::LevelLocked(Record(), 1, 2));
}

TEST_F(ChallengeFlow, PlayAgainAfterAPaidFirstPlayIsAFreeReplayThatPaysNoGoldAgain) {
    Record().key = 1;
    OpenLevel(1, 0);
    // The hand stops once two enemies are down, which leaves stars for the replay to win.
    ASSERT_TRUE(PlayLevel(2));
    const double goldAfterFirst = Record().gold;
    const int starsAfterFirst = Record().star;

    Challenges().ButtonRestartChallenge();
    Play(0.5);
    ASSERT_FALSE(Challenges().LevelFinished());
    // The first play has already raised the cell above 0, so the restarted level must book no
    // gold.
    EXPECT_FALSE(RunInputs::state().challengeGoldEnabled);
    ASSERT_TRUE(PlayLevel());
    EXPECT_DOUBLE_EQ(Record().gold, goldAfterFirst);
    EXPECT_EQ(Record().key, 0) << "no second key";
    EXPECT_EQ(Cell(1, 0), 4);
    EXPECT_EQ(Record().star, 3) << "the replay still raises the best result";
    EXPECT_GT(Record().star, starsAfterFirst);
}

// A replay pays the difference between the new result and the best one. From cell 3, which is two
// stars, a full clear adds one star and three amber; with no kill the grade is 1, and the cell
// stays at 3 instead of falling.
TEST_F(ChallengeFlow, ReplaysGrantOnlyTheStarsAboveTheBestResultAndTheirAmber) {
    struct Case {
        int bestCell;
        bool killAll;
        int starsGained;
        int amberGained;
        int cellAfter;
    };
    for (const Case c :
         {Case{4, true, 0, 0, 4}, Case{3, true, 1, 3, 4}, Case{3, false, 0, 0, 3}, Case{1, true, 3, 9, 4}}) {
        SCOPED_TRACE(::testing::Message()
                     << "best cell " << c.bestCell << (c.killAll ? ", every kill" : ", no kill"));
        ChallengeRules::SetCell(Record(), 1, 0, c.bestCell);
        // The balances are read after the cell is set and in every round, because stars and amber
        // carry over from one case to the next.
        const int stars = Record().star;
        const int amber = Record().amber;
        const double gold = Record().gold;
        const int keys = Record().key;
        OpenLevel(1, 0);
        // The explicit optional is needed: a plain 0 and std::nullopt have no common type for the
        // conditional.
        ASSERT_TRUE(PlayLevel(c.killAll ? std::nullopt : std::optional<int>(0)));
        EXPECT_EQ(Record().star - stars, c.starsGained);
        EXPECT_EQ(Record().amber - amber, c.amberGained);
        EXPECT_EQ(Cell(1, 0), c.cellAfter);
        EXPECT_DOUBLE_EQ(Record().gold, gold) << "replays pay no gold";
        EXPECT_EQ(Record().key, keys);
        LeaveLevel();
    }
}

TEST_F(ChallengeFlow, TheKeyWarningStandsBeforeAFirstPlayAndItsToggleSilencesItFromTheNextStart) {
    Record().key = 1;
    OpenLevel(1, 0, false);
    Play(0.5);
    ASSERT_EQ(popouts, std::vector<PopoutMenu>{PopoutMenu::challengeKeyWarning});
    EXPECT_FALSE(Challenges().InLevel());
    EXPECT_EQ(MainControllerState::Live().gameMode, GameMode::normal);

    // The toggle only writes the setting and the confirm button starts the level, so ticking the
    // box must not swallow the start that is already waiting.
    Challenges().ToggleKeyWarning(true);
    Challenges().ButtonConfirmKeyWarning();
    Play(0.5);
    EXPECT_TRUE(Challenges().InLevel());
    EXPECT_EQ(MainControllerState::Live().gameMode, GameMode::challenge);
    EXPECT_TRUE(Record().challengeWarningDisabledNew);
}

TEST_F(ChallengeFlow, WithoutAKeyAFirstPlayOpensTheNoKeyPopoutAndSpendsNothingButAReplayStarts) {
    Record().key = 0;
    OpenLevel(1, 0);
    Play(0.5);
    EXPECT_EQ(popouts, std::vector<PopoutMenu>{PopoutMenu::challengeNoKey});
    EXPECT_FALSE(Challenges().InLevel());
    EXPECT_EQ(Record().key, 0);
    EXPECT_EQ(Cell(1, 0), 0);

    // Cell 2 is a level played before with one star, so the same button with the same empty purse
    // of keys now starts a replay.
    ChallengeRules::SetCell(Record(), 1, 0, 2);
    OpenLevel(1, 0);
    Play(0.5);
    EXPECT_TRUE(Challenges().InLevel());
    EXPECT_EQ(Record().key, 0);
}

// Level index 2 needs index 1 to have been started, and its cell is still 0. Keys do not help, and
// the press is refused before either key popout is called.
TEST_F(ChallengeFlow, ALockedLevelButtonDoesNothing) {
    Record().key = 3;
    OpenLevel(1, 2);
    Play(0.5);
    EXPECT_FALSE(Challenges().InLevel());
    EXPECT_TRUE(popouts.empty());
    EXPECT_EQ(Record().key, 3);
}

TEST_F(ChallengeFlow, TheLevelRunsAtItsOwnStepWithEnergyRestingAndGivesTheRunnersStepBack) {
    Record().key = 1;
    // The three values differ from what the level imposes, so the checks can tell a saved value
    // from an overwritten one: 9 is the top step, 7 the runner's present step.
    SpeedStepMax::state().speedStepMaxEffective = 9;
    PlayerController::state().speedStepNow = 7;
    AbilityEnergy::state().energyOn = true;
    OpenLevel(1, 0);
    Play(0.5);
    const int levelStep = ChallengeManager::state().challengeActive->speedStep;
    EXPECT_EQ(PlayerController::state().speedStepNow, levelStep);
    EXPECT_EQ(SpeedStepMax::state().speedStepMaxEffective, levelStep);
    EXPECT_EQ(RunInputs::state().challengeSpeedStepMaxEffectiveSave, 9)
        << "its gold is valued at the top step";
    EXPECT_FALSE(AbilityEnergy::state().energyOn);
    ASSERT_TRUE(PlayLevel());
    Challenges().ButtonRestartChallenge();
    Play(0.5);
    // At the restart the runner is still on the level's step. Saving the step again there would
    // replace the 7, and the runner would come back to the normal run at the wrong speed.
    EXPECT_EQ(ChallengeManager::state().speedStepNowSave, 7) << "playing again keeps the run's own step";

    ASSERT_TRUE(PlayLevel());
    LeaveLevel();
    EXPECT_EQ(MainControllerState::Live().gameMode, GameMode::normal);
    EXPECT_EQ(PlayerController::state().speedStepNow, 7);
    // The saved step goes back to 1 once it has been handed back to the runner.
    EXPECT_EQ(ChallengeManager::state().speedStepNowSave, 1);
    EXPECT_FALSE(RunInputs::state().challengeGoldEnabled);
    Play(0.1);
    EXPECT_TRUE(AbilityEnergy::state().energyOn);
}

TEST_F(ChallengeFlow, QuittingAFirstPlayAfterTwoKillsPaysTheGradeTimesTheGoldAndKeepsTheKeySpent) {
    Record().key = 1;
    const double goldBefore = Record().gold;
    OpenLevel(1, 0);
    ASSERT_TRUE(PlayUntil([] { return RunOutputs::state().enemiesDestroyed >= 2; }));
    ASSERT_FALSE(Challenges().LevelFinished());
    MainController::instance()->ButtonOpenPauseMenu();
    EXPECT_TRUE(MainControllerState::Live().gamePaused);
    EXPECT_FLOAT_EQ(Time::state().timeScale, 0.0f);
    // Kills, booked gold and grade are copied while the level still stands, so the expected payout
    // does not rest on what these fields hold after the return to the normal run.
    const int kills = RunOutputs::state().enemiesDestroyed;
    const double booked = RunOutputs::state().goldGotInChallenge;
    const int grade = ChallengeRules::Grade(kills, ChallengeManager::state().enemiesTotal);
    Challenges().ButtonPausedChallenge(true);
    Play(0.5);
    EXPECT_EQ(MainControllerState::Live().gameMode, GameMode::normal);
    EXPECT_FALSE(MainControllerState::Live().gamePaused);
    EXPECT_FLOAT_EQ(Time::state().timeScale, 1.0f);
    // The cell of 1 below shows that two kills grade as 1 here, so the gold booked is paid once.
    EXPECT_DOUBLE_EQ(Record().gold - goldBefore, grade * booked);
    EXPECT_EQ(Record().key, 0);
    EXPECT_EQ(Cell(1, 0), 1);
    EXPECT_EQ(Record().star, 0);
}

// Without a kill, quitting leaves the cell at 0 and the key in hand, so the level remains a first
// play. Running to the finish without a kill is different: that takes the key.
TEST_F(ChallengeFlow, QuittingAFirstPlayBeforeAnyKillSpendsNothing) {
    Record().key = 1;
    OpenLevel(1, 0);
    Play(0.5);
    MainController::instance()->ButtonOpenPauseMenu();
    Challenges().ButtonPausedChallenge(true);
    Play(0.5);
    EXPECT_EQ(MainControllerState::Live().gameMode, GameMode::normal);
    EXPECT_EQ(Record().key, 1);
    EXPECT_EQ(Cell(1, 0), 0);
}

// Three ways to settle again are tried on the splash: the pause menu, the quit button behind it
// and a second ChallengeDone. Each has to leave gold and stars as they were.
TEST_F(ChallengeFlow, TheEndSplashCannotBePausedSoAFinishedLevelIsNeverPaidTwice) {
    Record().key = 1;
    OpenLevel(1, 0);
    ASSERT_TRUE(PlayLevel());
    const double gold = Record().gold;
    const int stars = Record().star;
    MainController::instance()->ButtonOpenPauseMenu();
    EXPECT_FALSE(MainControllerState::Live().gamePaused);
    EXPECT_FALSE(ChallengeManager::state().paused);
    Challenges().ButtonPausedChallenge(true);
    Challenges().ChallengeDone();
    Play(0.5);
    EXPECT_DOUBLE_EQ(Record().gold, gold);
    EXPECT_EQ(Record().star, stars);
    EXPECT_TRUE(Challenges().LevelFinished()) << "still on the splash";
}

TEST_F(ChallengeFlow, AGameThatStopsInTheMiddleOfAPaidFirstPlayKeepsItsKeyAndTheLevelUnplayed) {
    Record().key = 1;
    const double gold = Record().gold;
    OpenLevel(1, 0);
    ASSERT_TRUE(PlayUntil([] { return RunOutputs::state().enemiesDestroyed >= 2; }));
    // There must be booked gold at stake, or the gold check at the end would prove nothing.
    ASSERT_GT(RunOutputs::state().goldGotInChallenge, 0.0);
    ASSERT_TRUE(session->saves().SaveNow()); // a timed save during the level
    StartSession();                          // the process died: no quit, no settling
    EXPECT_EQ(MainControllerState::Live().gameMode, GameMode::normal);
    EXPECT_EQ(Record().key, 1);
    EXPECT_EQ(Cell(1, 0), 0) << "the level can be played for its gold again";
    // Gold booked in a level reaches the record only when the play is settled, so the save made
    // half-way holds none of it. The small margin allows for rounding.
    EXPECT_LE(Record().gold, gold + 1e-9);
}

TEST_F(ChallengeFlow, ARecordFromBeforeStarsCouldBeSpentGetsItsChallengeStarsOnce) {
    Record().oldChallengeStarsConverted = false;
    ChallengeRules::SetCell(Record(), 1, 0, 4);
    ChallengeRules::SetCell(Record(), 1, 1, 2);
    ChallengeRules::SetCell(Record(), 2, 0, 3);
    // Starting from zero, the stars can only come from the cells: 4, 2 and 3 give 3 + 1 + 2 = 6.
    // The second restart shows that the saved flag stops them being granted again.
    Record().star = 0;
    Record().starMax = 0;
    ASSERT_TRUE(session->saves().SaveNow());
    StartSession();
    EXPECT_EQ(Record().star, 6);
    EXPECT_EQ(Record().starMax, 6);
    EXPECT_TRUE(Record().oldChallengeStarsConverted);
    ASSERT_TRUE(session->saves().SaveNow());
    StartSession();
    EXPECT_EQ(Record().star, 6);
}

TEST_F(ChallengeFlow, ALevelThatDoesNotExistIsRefusedWithItsNameBeforeAKeyIsSpent) {
    Record().key = 1;
    struct Case {
        int pack;
        int level;
        const char* logged;
    };
    for (const Case c :
         {Case{7, 0, "Bad active Challenge Pack (7/0)"}, Case{1, 25, "Bad active Challenge Level (1/25)"}}) {
        ChallengeManager::state().packActive = c.pack;
        ChallengeManager::state().levelActive = c.level;
        // The start event is raised directly, because the level button would be a check in front
        // of the one tested here. Pack 7 lies past the six shipped packs, and level 25 is one past
        // the last index of 24.
        ChallengeEvents::instance()->ChallengeStart(true);
        Play(0.5);
        EXPECT_TRUE(ErrorLog::Contains(c.logged)) << c.logged;
        EXPECT_FALSE(Challenges().InLevel());
        EXPECT_EQ(MainControllerState::Live().gameMode, GameMode::normal);
        EXPECT_EQ(Record().key, 1);
    }
}

TEST_F(ChallengeFlow, LeavingTheQuestsTabClosesThePackAndLevelWindows) {
    Challenges().ButtonOpenChallenges(true);
    Challenges().ButtonOpenPackTile(1);
    EXPECT_TRUE(ChallengeManager::state().levelWindowOpen);
    HUDEvents::instance()->TabChangedEvent(MenuTabs::quests);
    EXPECT_TRUE(ChallengeManager::state().levelWindowOpen);
    HUDEvents::instance()->TabChangedEvent(MenuTabs::buildings);
    EXPECT_FALSE(ChallengeManager::state().levelWindowOpen);
    EXPECT_FALSE(ChallengeManager::state().packWindowOpen);
}

TEST_F(ChallengeFlow, TheKeyTextsShowTheKeysAndTheTimeToMidnight) {
    Record().key = 4;
    EXPECT_EQ(Challenges().KeyDisplayText(), "<sprite=11> 4");
    // The fixture's clock stands at 18:00:30 or so: the next key is under six hours away.
    EXPECT_EQ(Challenges().KeyForFreeTimerText().rfind("Next free key in 05:59:", 0), 0u)
        << Challenges().KeyForFreeTimerText();
    EXPECT_NE(Challenges().NoKeysWarningText().find("05:59:"), std::string::npos);
}

} // namespace
} // namespace vellomir
