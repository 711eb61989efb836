/*
 * Runs the firefly events in a live game scene and checks three traces of each: the effect in the
 * shared inputs, the countdown in the record's eventTimers and the announcement in the collected
 * toasts. Events are either drawn by chance through Draw or started directly with AddActiveEvent,
 * which gets the event together with its index in the list; that index also picks the timer. A
 * test that draws or starts events plays one frame first, so that the scene has run before its
 * state is changed. After that Play moves time on by seconds, and effects switch on and off with
 * the timers.
 */
#include "FireflyFixture.h"
#include "core/RecordJson.h"
#include "engine/Random.h"
#include "progression/BuildingManager.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using Type = FireflyEventType;

class FireflyEventRules : public FireflyFixture {
protected:
    // Refers into the shared state instead of copying, so toast strings and durations are compared
    // with the values the game itself holds.
    FireflyEvent& Event(std::size_t index) { return FireflyEvents::state().events[index]; }
    FireflyEvent* Draw(bool rainbow = false) { return Events().GetRandomEvent(rainbow); }
    /// Draws on the scale as the research leaves it.
    void Unlock(bool fever, bool swarm, float bigModifier = 1) {
        Upgrade::state().upgrade.eventUnlockedGemstoneFever = fever;
        Upgrade::state().upgrade.eventUnlockedFireflySwarm = swarm;
        Upgrade::state().upgrade.bigEventChanceModifier = bigModifier;
        // The slots are derived from the flags and the modifier, so they must be summed again
        // after a change; otherwise a draw would still use the old scale.
        FireflyEvents::UpdateChanceValues();
    }
    /// The record written and read back, and the game scene built again on it, as after a restart.
    void SaveAndReload() {
        // Goes through the dumped text and not just the JSON object, so a value that does not
        // survive being written out and parsed fails here.
        const nlohmann::ordered_json saved = record_json::WriteRecord(Record());
        auto loaded = std::make_shared<PlayerData>();
        ASSERT_TRUE(record_json::ReadRecord(nlohmann::json::parse(saved.dump()), *loaded, "PlayerData"));
        RunInputs::state() = {}; // a restart begins without the running events' inputs
        // The loaded record has to be in place before the scene is built, because the scene
        // resumes its events from it.
        Data::data() = loaded;
        toasts.clear();
        runtime.LoadScene("game");
        StageEnemySpawner::instance()->waves = nullptr;
        // Subscribes before the first frame of the new scene, so that a resumed event announcing
        // itself would be caught.
        ListenToToasts();
        Play(kFrame);
    }
};

TEST_F(FireflyEventRules, TheChanceScaleSumsTheUnlockedEventsAndLeavesLockedSlotsEmpty) {
    Play(kFrame);
    Unlock(true, true);
    // Compared with the totals below, the two unlocks add 0.05: the fever 0.04 (0.25 with it
    // alone, 0.21 without) and the swarm the remaining 0.01.
    EXPECT_NEAR(FireflyEvents::state().totalChance, 0.26f, 1e-6f);
    Unlock(false, false);
    EXPECT_NEAR(FireflyEvents::state().totalChance, 0.21f, 1e-6f);
    // chanceEffective is a running sum, the upper end of the slot. An end equal to the one before
    // means a slot of no width, which no draw can land in.
    EXPECT_FLOAT_EQ(Event(7).chanceEffective, Event(6).chanceEffective) << "the locked fever's slot is empty";
    Unlock(true, false, 3);
    // The mega drop and the great blessing count three times.
    EXPECT_NEAR(FireflyEvents::state().totalChance, 0.25f + 2 * 0.01f, 1e-6f);
    // Mega drop and great blessing are 0.005 each. Counting them three times adds twice their sum
    // of 0.01 and brings the total to 0.27.
    EXPECT_EQ(FireflyEvents::state().eventSamuraiFrenzyIndex, 6);
}

TEST_F(FireflyEventRules, ADrawLandsInTheSlotThatHoldsItAndNeverOnALockedEvent) {
    Play(kFrame);
    Unlock(false, false);
    // Upper ends: big 0.01, mega 0.015, gps 0.115, great gps 0.12, coins 0.18, frenzy 0.21.
    struct Case {
        float r;
        std::size_t event;
    };
    // An upper end belongs to its own slot: 0.01 is still event 1, while 0.0125 is already event
    // 2. Zero falls to event 1, since the regular drop has no slot here, and 0.25, past the total
    // of 0.21, stays with the last open slot.
    for (const Case& c : {Case{0.005f, 1}, Case{0.01f, 1}, Case{0.0125f, 2}, Case{0.05f, 3}, Case{0.118f, 4},
                          Case{0.15f, 5}, Case{0.2f, 6}, Case{0.21f, 6}, Case{0.0f, 1}, Case{0.25f, 6}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(FireflyEvents::SlotOf(c.r), c.event);
    }
    Unlock(false, true);
    // Events 6 and 7 both end at 0.21 and the swarm at 0.22, so 0.215 passes over the locked
    // fever.
    EXPECT_EQ(FireflyEvents::SlotOf(0.215f), 8u) << "the swarm, past the empty fever slot";
    EXPECT_EQ(FireflyEvents::SlotOf(0.3f), 8u);
}

TEST_F(FireflyEventRules, TheFirstCatchDropsCoinsTheSecondStartsTheFrenzyAndEightRegularDropsForceASpecial) {
    Play(kFrame);
    // The count of catches steers the first two draws and overrides chance: none gives a regular
    // drop, one gives the frenzy as long as it has not been done.
    Record().fireflyDestroyedLifetime = 0;
    EXPECT_EQ(Draw()->eventType, Type::coinDropRegular);
    Record().fireflyDestroyedLifetime = 1;
    EXPECT_EQ(Draw()->eventType, Type::samuraiFrenzy);
    EXPECT_TRUE(Record().eventFirstSamuraiFrenzyDone);
    EXPECT_EQ(StageEnemySpawner::state().spawningMode, SpawningMode::samuraiHorde);

    Record().fireflyDestroyedLifetime = 1; // specials by chance need more than one catch
    // The draws above may have moved the counter, so the run of eight starts from a known zero.
    // Each regular drop adds one, and the special event that follows sets it back.
    Record().regularEventSafetyCountNow = 0;
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(Draw()->eventType, Type::coinDropRegular);
    }
    EXPECT_EQ(Record().regularEventSafetyCountNow, 8);
    EXPECT_NE(Draw()->eventType, Type::coinDropRegular) << "the ninth is sure to be special";
    EXPECT_EQ(Record().regularEventSafetyCountNow, 0);
}

TEST_F(FireflyEventRules, ARainbowFireflyAlwaysBringsASpecialEvent) {
    Play(kFrame);
    // With the one-time frenzy marked as done, it cannot stand in for the special events that the
    // rainbow must bring by itself.
    Record().eventFirstSamuraiFrenzyDone = true;
    // A fixed seed makes the fifty draws the same in every run.
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(Draw(true)->eventType, Type::coinDropRegular);
    }
}

TEST_F(FireflyEventRules, RepeatedBoostsStackTheirTimeAndEachIsAnnouncedOnceAndCountedOnce) {
    Play(kFrame);
    Events().AddActiveEvent(Event(3), 3);
    // The boost is added to a factor of 1, so an effective 4 is announced as 5x. A second start
    // lengthens the time and leaves the strength at 4.
    EXPECT_FLOAT_EQ(EconomyInputs::state().increaseMpSByEffective, 4);
    Play(30);
    Events().AddActiveEvent(Event(3), 3);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], Event(3).toastString + " 5x");
    EXPECT_EQ(Record().eventCountIncreaseGpsLifetime, 2);
    EXPECT_EQ(Record().eventsTriggeredLifetime, 2);
    // The second adds its full 90 s to the 60 s left.
    EXPECT_NEAR(Record().eventTimers[3], 150, 1.01f);
    Play(148);
    EXPECT_FLOAT_EQ(EconomyInputs::state().increaseMpSByEffective, 4) << "still running at 178 s";
    Play(3);
    EXPECT_FLOAT_EQ(EconomyInputs::state().increaseMpSByEffective, 0) << "ended after 180 s in all";
    EXPECT_EQ(Record().eventTimers[3], 0);
}

TEST_F(FireflyEventRules, EveryTimedEffectSwitchesOnAndOffWithItsTimer) {
    Play(kFrame);
    Record().fireflyDestroyedLifetime = 5;
    struct Case {
        std::size_t index;
        std::function<bool()> on;
        std::string toast;
    };
    // Toasts do not always show the stored number. The blessings are additions (4 reads 5x, 50
    // reads 51x), the coin multiplier is a plain factor (4 reads 4x), the fever is a factor shown
    // as its gain (5 reads 400%), and the frenzy has no number.
    const std::vector<Case> cases{
        {3, [] { return EconomyInputs::state().increaseMpSByEffective == 4; }, " 5x"},
        {4, [] { return EconomyInputs::state().increaseGpsBIGByEffective == 50; }, " 51x"},
        {5, [] { return RunInputs::state().enemyCoinDropMultiplyEffective == 4; }, " 4x"},
        {6, [] { return StageEnemySpawner::state().spawningMode == SpawningMode::samuraiHorde; }, ""},
        {7, [] { return EconomyInputs::state().gemstoneFeverEffective == 5; }, " 400%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Event(c.index).name);
        toasts.clear();
        // The cases share one scene, so each has to find its effect off, which also shows that
        // nothing lingers from the case before.
        EXPECT_FALSE(c.on());
        Events().AddActiveEvent(Event(c.index), c.index);
        EXPECT_TRUE(c.on());
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0], Event(c.index).toastString + c.toast);
        // The extra 1.1 s leaves room for an effect that is switched off up to a second after its
        // duration has run out.
        Play(Event(c.index).durationMax + 1.1f);
        EXPECT_FALSE(c.on());
        EXPECT_TRUE(Events().TimerLines().empty());
    }
}

TEST_F(FireflyEventRules, TheGemstoneFeverHasTheGemstoneChancesDerivedAgainWhenItStartsAndEnds) {
    Play(kFrame);
    std::vector<float> feverAtRecheck;
    // The handler notes the fever's value at the moment of the recheck. The expected 5 and 1
    // therefore prove the order too: the value changes first, then the chances are derived, once
    // at the start and once at the end.
    UpgradeEvents::instance()->OnRecheckUpgradeManager.Subscribe(
        [&feverAtRecheck] { feverAtRecheck.push_back(EconomyInputs::state().gemstoneFeverEffective); });
    Events().AddActiveEvent(Event(7), 7);
    Play(72);
    EXPECT_EQ(feverAtRecheck, (std::vector<float>{5, 1}));
}

TEST_F(FireflyEventRules, LuckyCoinsMultiplyEveryKillsCoinsByFour) {
    Play(kFrame);
    Events().AddActiveEvent(Event(5), 5);
    EnemyController& samurai = Place("samurai", 30);
    samurai.TakeDamage(Ability::katanaSlash, false);
    // One coin from the samurai, counted as four.
    EXPECT_EQ(Record().coinCollectedLifetime, 4);
}

TEST_F(FireflyEventRules, ASwarmReleasesFiveFirefliesAndTheBigDropsAreCounted) {
    Play(kFrame);
    Events().AddActiveEvent(Event(8), 8);
    Events().AddActiveEvent(Event(1), 1);
    Events().AddActiveEvent(Event(2), 2);
    // Starting the swarm only sets the number of calls. The spawner works them off one a frame,
    // which is why fireflies are alive only after the short play below.
    EXPECT_EQ(FireflySpawner::state().fireflySwarmCallsLeft, 5);
    Play(0.2f);
    EXPECT_EQ(Alive().size(), 5u);
    EXPECT_EQ(Record().eventCountFireflySwarmLifetime, 1);
    EXPECT_EQ(Record().eventCountCoinDropBigLifetime, 1);
    EXPECT_EQ(Record().eventCountCoinDropMegaLifetime, 1);
    EXPECT_EQ(Record().eventsTriggeredLifetime, 3);
    ASSERT_EQ(toasts.size(), 1u) << "the drops are toasted with their gold at the kill";
    EXPECT_EQ(toasts[0], Event(8).toastString);
}

TEST_F(FireflyEventRules, TheDailyKeyComesWithARegularDropAtMostOnceADay) {
    Play(kFrame);
    Upgrade::state().upgrade.eventUnlockedKeyDrop = true;
    // Many drops give the key every opening to come again, so the count of one shows that the
    // daily flag holds the others back.
    for (int i = 0; i < 40; ++i) {
        Events().AddActiveEvent(Event(0), 0);
    }
    EXPECT_TRUE(Record().eventDailyKeyDropGot);
    EXPECT_EQ(Record().eventCountKeyDropLifetime, 1);
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "+1<sprite=11>"), 1);
    Upgrade::state().upgrade.eventUnlockedKeyDrop = false;
    // Clearing the flag leaves the missing unlock as the only thing that can stop the key in the
    // second round.
    Record().eventDailyKeyDropGot = false;
    for (int i = 0; i < 40; ++i) {
        Events().AddActiveEvent(Event(0), 0);
    }
    EXPECT_FALSE(Record().eventDailyKeyDropGot) << "not before research unlocks it";
}

TEST_F(FireflyEventRules, RunningEventsSurviveASaveAndReloadWithoutBeingAnnouncedOrCountedAgain) {
    Play(kFrame);
    Events().AddActiveEvent(Event(3), 3);
    Events().AddActiveEvent(Event(6), 6);
    Play(4);
    const float left = Record().eventTimers[3];
    SaveAndReload();
    EXPECT_FLOAT_EQ(EconomyInputs::state().increaseMpSByEffective, 4);
    EXPECT_EQ(StageEnemySpawner::state().spawningMode, SpawningMode::samuraiHorde);
    EXPECT_TRUE(toasts.empty()) << "neither the blessing nor the frenzy is announced again";
    EXPECT_EQ(Record().eventsTriggeredLifetime, 2);
    EXPECT_EQ(Record().eventCountSamuraiFrenzyLifetime, 1);
    EXPECT_EQ(Record().eventCountIncreaseGpsLifetime, 1);
    EXPECT_FLOAT_EQ(Record().eventTimers[3], left);
    // Two events are running, but the frenzy has no timer line of its own.
    ASSERT_EQ(Events().TimerLines().size(), 1u);
    EXPECT_EQ(Events().TimerLines()[0], "5x <sprite=10> | " + FireflyEvents::TimerText(left));
    Play(left + 1.1f);
    EXPECT_FLOAT_EQ(EconomyInputs::state().increaseMpSByEffective, 0);
}

TEST_F(FireflyEventRules, DuringAChallengeTimersFreezeAndEffectsAreOffUntilItEnds) {
    Play(kFrame);
    Events().AddActiveEvent(Event(5), 5);
    Play(2);
    MainController::state().gameMode = MainController::GameMode::challenge;
    // The change of mode takes effect in a frame, so the frozen time is read only after one has
    // passed.
    Play(kFrame);
    const float frozen = Record().eventTimers[5];
    // A multiplier is neutral at 1, not at 0.
    EXPECT_FLOAT_EQ(RunInputs::state().enemyCoinDropMultiplyEffective, 1);
    EXPECT_TRUE(Events().TimerLines().empty());
    Play(100);
    EXPECT_FLOAT_EQ(Record().eventTimers[5], frozen);
    MainController::state().gameMode = MainController::GameMode::normal;
    toasts.clear();
    Play(kFrame);
    // The effect comes back from the timer that was kept, without a new start; hence no toast and
    // no further count.
    EXPECT_FLOAT_EQ(RunInputs::state().enemyCoinDropMultiplyEffective, 4);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Record().eventsTriggeredLifetime, 1) << "resuming is not a new event";
    EXPECT_EQ(Events().TimerLines().size(), 1u);
}

TEST_F(FireflyEventRules, TimerLinesShowWholeMinutesAndSeconds) {
    EXPECT_EQ(FireflyEvents::TimerText(0), "00:00");
    // Fractions are cut off, not rounded, so 59.9 does not become a minute. 4510 s are 75 minutes
    // and 10 seconds, and a negative time shows as zero.
    EXPECT_EQ(FireflyEvents::TimerText(59.9f), "00:59");
    EXPECT_EQ(FireflyEvents::TimerText(90), "01:30");
    EXPECT_EQ(FireflyEvents::TimerText(4510), "75:10") << "an hour or more shows all its minutes";
    EXPECT_EQ(FireflyEvents::TimerText(-3), "00:00");
}

TEST_F(FireflyEventRules, TheHolidayWeatherShowsItsLineAndBoostsGoldPerSecond) {
    Play(kFrame);
    EconomyInputs::state().springFestivalActive = true;
    Record().weatherTimerNow = 65;
    StageGenerator::state().weatherIsActive = true;
    Play(kFrame);
    EXPECT_FLOAT_EQ(EconomyInputs::state().snowStormGpsBoostByEffective, 0.2f);
    ASSERT_EQ(Events().TimerLines().size(), 1u);
    // Position 0 means that the line starts with this text. The last digit is left out because a
    // frame has already run off the 65 s, so it may read 01:05 or 01:04.
    EXPECT_EQ(Events().TimerLines()[0].rfind("<color=#FFB7C5>1.2x <sprite=10> | 01:0", 0), 0u);
    EconomyInputs::state().springFestivalActive = false;
    StageGenerator::state().weatherIsActive = false;
    Play(kFrame);
    EXPECT_FLOAT_EQ(EconomyInputs::state().snowStormGpsBoostByEffective, 0);
    EXPECT_TRUE(Events().TimerLines().empty());
}

} // namespace
} // namespace vellomir
